// The demo house's own tutorial, played on the device alone.
#include <gtest/gtest.h>

#include "app/game.h"
#include "engine/io/prefs.h"
#include "engine/render/camera.h"
#include "house/cat_house.h"
#include "house/demo/cat_house_demo_helper.h"
#include "house/demo/scene_house_demo.h"
#include "house/dragging.h"
#include "house/room_view.h"
#include "tests/support/journey/journey.h"
#include "tutorial/runner/tutorial_runner.h"
#include "tutorial/steps/wait_handles.h"

namespace qf {
namespace {

/// Game time within which each step of the house tutorial moves on.
constexpr float STEP_SECONDS = 60;
constexpr float PAUSE_SECONDS = 0.2F;
/// The cells a piece in hand is tried on, along the rows from the front.
constexpr int ROW_CELLS = 10;

class HouseDemoTutorial : public testing::Test {
protected:
    void GoToHouseDemo() {
        journey.GetGame().GoToHouseDemo();
        journey->StepUntil([] { return World::Current().ActiveScene()->Name() == "HouseDemo"; });
        journey->StepUntil([] {
            const Handle<CatHouse> house = World::Current().FindComponent<CatHouse>();
            return house && house->IsReady();
        });
    }

    static Handle<TutorialStep::ForceClickEventHandle> Armed() {
        return World::Current().FindComponent<TutorialStep::ForceClickEventHandle>();
    }

    /// The step of the house tutorial that a runner stands at, or none.
    static std::optional<uint32_t> HouseStep() {
        for (const Handle<TutorialRunner>& runner : World::Current().FindComponents<TutorialRunner>()) {
            if (runner->GetCurrentStep().Id == SceneHouseDemo::CatRoomTutorial) {
                return runner->GetCurrentStep().CurrentStep;
            }
        }
        return std::nullopt;
    }

    static Vec2 OnScreen(Vec3 world) {
        const Vec3 pixel = Camera::Main()->WorldToScreenPoint(world);
        return {pixel.x, pixel.y};
    }

    /// Presses what the tutorial leaves open, or moves the piece in hand to another cell until it may stay
    /// there; false when there is nothing to do.
    bool PlayOn() {
        for (const char* next : {"NovelRunner/NextNovel", "NovelScreen(Clone)/NextNovel"}) {
            if (journey->CanTouch(next)) {
                journey->Click(next);
                return true;
            }
        }
        if (const auto armed = Armed()) {
            journey->Click(armed->GetNode());
            return true;
        }
        if (journey->CanTouch("FurnitureOverlay/Accept")) {
            journey->Click("FurnitureOverlay/Accept");
            return true;
        }
        // The way back to the main menu is shown, not forced.
        const bool leave = journey->Find("SelectCatInHouseWindow") ||
                           (journey->Find("Block(Clone)") && journey->Find("FurnitureInventory"));
        if (leave && journey->CanTouch("HeaderBackBtn")) {
            journey->Click("HeaderBackBtn");
            return true;
        }
        const Handle<CatHouse> house = World::Current().FindComponent<CatHouse>();
        const Handle<Node> piece =
            house && house->GetDragging() ? house->GetDragging()->draggingObject : nullptr;
        if (piece) {
            const int cell = tries++;
            const Vec3 to = house->GetRoomModel()->groundParent->TransformPoint(
                {static_cast<float>(cell % ROW_CELLS) + 0.5F, 0, -static_cast<float>(cell / ROW_CELLS) - 1});
            journey->DragBetween(OnScreen(piece->Position()), OnScreen(to));
            return true;
        }
        return false;
    }

    Journey journey;
    int tries = 0;
};

TEST_F(HouseDemoTutorial, APlayerWhoDoesWhatItAsksGetsToItsEndAndMayLeaveThen) {
    journey.StartAsNewGuest();
    journey.WaitForLobby();
    GoToHouseDemo();
    float still = 0;
    while (Prefs::GetString(CatHouseDemoHelper::TUTORIAL_KEY) != CatHouseDemoHelper::TUTORIAL_COMPLETE) {
        if (PlayOn()) {
            journey->StepSeconds(0.5F);
            still = 0;
        } else {
            journey->StepSeconds(PAUSE_SECONDS);
            still += PAUSE_SECONDS;
            if (still > STEP_SECONDS) {
                journey->Picture("stuck");
                FAIL() << "the house tutorial stands at " << HouseStep().value_or(0);
            }
        }
    }
    journey->StepSeconds(1);
    journey->Picture("done");
    EXPECT_FALSE(journey->Find("Block(Clone)"));
    // Once it is done, the menu has its way back to the lobby again.
    journey->Click("HeaderBackBtn");
    journey.WaitForLobby();
}

TEST_F(HouseDemoTutorial, AFirstVisitLeadsIntoTheRoomAndARestartBeginsTheTutorialAgain) {
    journey.StartAsNewGuest();
    journey.WaitForLobby();
    GoToHouseDemo();

    // Its first lines are read on the house's own story layer, and then the room is to be edited.
    journey->StepUntil([this] { return journey->CanTouch("NovelRunner/NextNovel"); });
    journey->StepSeconds(1);
    journey->Picture("first line");
    while (!Armed()) {
        if (journey->CanTouch("NovelRunner/NextNovel")) {
            journey->Click("NovelRunner/NextNovel");
        }
        journey->StepSeconds(0.5F);
    }
    journey->StepSeconds(0.5F);
    journey->Picture("edit the room");
    ASSERT_TRUE(HouseStep());
    EXPECT_EQ(*HouseStep(), 3U);

    // The back button waits while the room is to be edited; a restart in the middle plays it from its start.
    EXPECT_FALSE(journey->CanTouch("HeaderBackBtn"));
    journey.Start();
    journey.WaitForLobby();
    EXPECT_NE(Prefs::GetString(CatHouseDemoHelper::TUTORIAL_KEY), CatHouseDemoHelper::TUTORIAL_COMPLETE);
    GoToHouseDemo();
    journey->StepUntil([this] { return journey->CanTouch("NovelRunner/NextNovel"); });
    // Its two first lines are one story, which waits at the second.
    EXPECT_EQ(HouseStep(), std::optional<uint32_t>(2));
}

TEST_F(HouseDemoTutorial, OnceDoneItIsNotPlayedAgain) {
    journey.StartAsNewGuest();
    journey.WaitForLobby();
    Prefs::SetString(CatHouseDemoHelper::TUTORIAL_KEY, CatHouseDemoHelper::TUTORIAL_COMPLETE);
    GoToHouseDemo();
    journey->StepSeconds(2);
    EXPECT_FALSE(journey->CanTouch("NovelRunner/NextNovel"));
    EXPECT_FALSE(Armed());
    EXPECT_FALSE(HouseStep());
}

}  // namespace
}  // namespace qf
