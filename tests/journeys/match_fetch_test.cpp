// A match whose templates cannot be downloaded, such as while the bundle server is away: its loading screen
// asks the player to try again instead of waiting for good, and the match the server has started is kept.
#include <gtest/gtest.h>

#include "app/game.h"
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

TEST_F(MatchFetch, AMatchLeftOnTheDialogIsResumedAfterARestart) {
    StartTheFirstStageWithout("animations");
    journey.RestoreBundles();
    journey.Start();
    journey->Click("BtnStartMatch");
    ExpectTheMatchToPlay();
}

}  // namespace
}  // namespace qf
