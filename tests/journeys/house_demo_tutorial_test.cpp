// The demo house's own tutorial, played on the device alone.
#include <gtest/gtest.h>

#include "app/game.h"
#include "engine/io/prefs.h"
#include "house/cat_house.h"
#include "house/demo/cat_house_demo_helper.h"
#include "house/demo/scene_house_demo.h"
#include "tests/support/journey/journey.h"
#include "tutorial/runner/tutorial_runner.h"
#include "tutorial/steps/wait_handles.h"

namespace qf {
namespace {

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

    Journey journey;
};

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
