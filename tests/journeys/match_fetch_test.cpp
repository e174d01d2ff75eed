// A match whose templates cannot be downloaded, such as while the bundle server is away: its loading screen
// asks the player to try again instead of waiting for good, and the match the server has started is kept.
// Pictures that are only decoration hold nothing back.
#include <gtest/gtest.h>

#include "app/game.h"
#include "engine/canvas/image.h"
#include "match/play/match_controller.h"
#include "match/scene/scene_simulation.h"
#include "tests/support/journey/journey.h"

namespace qf {
namespace {

/// A new guest who starts the first stage while the server has lost one of the match's bundles.
class MatchFetch : public testing::TestWithParam<const char*> {
protected:
    MatchFetch() {
        journey.StartAsNewGuest();
        journey->log.Allow("could not be downloaded");
        journey->log.Allow("is unavailable until its bundle can be downloaded");
    }

    void StartTheFirstStageWithout(const char* bundle) {
        journey->Click("MainMenu/SinglePlayer");
        journey->Click("KickOff");
        journey.WithdrawBundle(bundle);
        journey->Click("BtnStartMatch");
        journey->WaitFor("TextCustomDialog/Confirm", 60);
        EXPECT_FALSE(journey->Find("CameraSwitch"));
    }

    void ExpectTheMatchToPlay() {
        journey->WaitFor("CameraSwitch", 60);
        journey->StepSeconds(5);
        EXPECT_TRUE(journey->Find("CameraSwitch"));
    }

    Journey journey{{.ownBundles = true}};
};

TEST_P(MatchFetch, TheLoadingAsksToTryAgainAndPlaysOnceTheBundleIsBack) {
    StartTheFirstStageWithout(GetParam());
    journey->StepSeconds(1);
    journey->Picture(fmt::format("without-{}", GetParam()));

    // Still away: the player is asked again.
    journey->Click("TextCustomDialog/Confirm");
    journey->WaitUntilGone("TextCustomDialog");
    journey->WaitFor("TextCustomDialog/Confirm", 60);

    journey.RestoreBundles();
    journey->Click("TextCustomDialog/Confirm");
    journey->WaitUntilGone("TextCustomDialog");
    ExpectTheMatchToPlay();
    journey->Picture(fmt::format("back-{}", GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Without, MatchFetch, testing::Values("animations", "effects", "stadiums", "lights"),
                         [](const auto& run) { return std::string(run.param); });

// Restarted, so that no clip is at hand already. The match's banners hold sounds of their own, so they wait
// for the bundle too; the clips themselves hold nothing back.
TEST_F(MatchFetch, TheLoadingAsksToTryAgainWithoutTheSounds) {
    journey.WithdrawBundle("sounds");
    journey.Start();
    journey.WaitForLobby();
    journey->Click("MainMenu/SinglePlayer");
    journey->Click("KickOff");
    journey->Click("BtnStartMatch");
    journey->WaitFor("TextCustomDialog/Confirm", 60);

    journey.RestoreBundles();
    journey->Click("TextCustomDialog/Confirm");
    journey->WaitUntilGone("TextCustomDialog");
    ExpectTheMatchToPlay();
}

TEST_F(MatchFetch, TheDemoMatchAsksToTryAgainWithoutItsBackground) {
    journey.WithdrawBundle("bg");
    journey.GetGame().GoToDemoFirstHalf(SimulationMode::Demo, 4000, 3, 2, "");
    journey->WaitFor("TextCustomDialog/Confirm", 60);
    journey->StepSeconds(1);
    journey->Picture("demo-without-bg");
    journey.RestoreBundles();
    journey->Click("TextCustomDialog/Confirm");
    journey->WaitFor<SceneSimulation>();
}

// An item's picture is only decoration on its banner: without it the banner still says what the item does.
TEST_F(MatchFetch, AnItemUsedWithoutItsPictureIsStillAnnounced) {
    journey.WithdrawBundle("items");
    journey->Click("MainMenu/SinglePlayer");
    journey->Click("KickOff");
    journey->Click("ItemButton");
    journey->Click("Item_3001");
    journey->Click("InventoryPanel/CloseButton");
    journey->Click("BtnStartMatch");
    journey->StepUntil([] {
        const auto match = World::Current().FindComponent<MatchController>();
        return match && match->GetState() == MatchController::GameState::PLAYING;
    });
    journey->Click("MatchItem_3001");
    journey->WaitFor("UseItemNotice/Notice", 5);
    journey->StepSeconds(0.5F);
    journey->Picture("item-without-picture");
    EXPECT_EQ(journey->TextOf("UseItemNotice/Label"), "Our attack is up!");
    const Handle<Node> icon = journey->Find("UseItemNotice/Icon");
    ASSERT_TRUE(icon);
    EXPECT_FALSE(icon->GetComponent<Image>()->sprite);
}

TEST_F(MatchFetch, AMatchLeftOnTheDialogIsResumedAfterARestart) {
    StartTheFirstStageWithout("animations");
    journey.RestoreBundles();
    journey.Start();
    journey->Click("BtnStartMatch");
    ExpectTheMatchToPlay();
}

}  // namespace
}  // namespace qf
