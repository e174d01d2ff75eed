// Cut-scenes whose bundle cannot be downloaded, such as while the bundle server is away or the cached copy
// is damaged: what they would have led to shows without them, and the screen under them comes back.
#include <gtest/gtest.h>

#include "lobby/scene_lobby.h"
#include "tests/journeys/draw_journey.h"
#include "tests/journeys/fusion_journey.h"
#include "tests/support/journey/journey.h"

namespace qf {
namespace {

/// A new guest in the lobby, whose server has lost the bundle of the lobby's cut-scenes.
class CutSceneFetch : public testing::Test {
protected:
    // The bundle can still be fetched here. Each test withdraws it once the screen it needs is
    // open, and the two messages are allowed beforehand for all of them.
    CutSceneFetch() {
        journey.StartAsNewGuest();
        journey->log.Allow("could not be downloaded");
        journey->log.Allow("is unavailable until its bundle can be downloaded");
    }

    // A back button that can be touched shows that nothing is left lying over the lobby.
    void ExpectTheLobbyHeader() {
        journey->StepSeconds(0.5F);
        EXPECT_TRUE(journey->CanTouch("HeaderBackBtn"));
    }

    // The tests withdraw and restore bundles, so the journey is started with its own.
    Journey journey{{.ownBundles = true}};
};

TEST_F(CutSceneFetch, AFusionShowsThePieceWithoutItsCutSceneAndPlaysItOnceTheBundleIsBack) {
    // The stock and silver have to last for both fusions in this test.
    journey.Command(MITTENS_STOCK);
    journey.Command("silver 30000");
    OpenMittensFusion(journey);
    // Withdrawn after the fusion screen has opened, so that the loss falls on the fusion itself.
    journey.WithdrawBundle("animations");
    journey->Click("FuseButton");
    journey->WaitFor("Result", 30);
    journey->StepSeconds(1);
    journey->Picture("fused-without-cut-scene");
    journey->Click("Result/CloseButton");
    journey->WaitUntilGone("Result");
    ExpectTheLobbyHeader();
    // The ring is back under the closed result, ready for the second fusion.
    EXPECT_TRUE(journey->Find("Ring/Materials/EquipmentSlot"));

    // The game is not restarted here, so the earlier failed download must not keep the cut-scene
    // from playing now.
    journey.RestoreBundles();
    ChooseFiveMittens(journey);
    journey->Click("FuseButton");
    // Any of the four effects, 0 to 3, will do. Finding one is not enough: while the back button
    // can still be touched the wait goes on, as the cut-scene has yet to cover the lobby.
    journey->StepUntil([&] {
        for (int effect = 0; effect < 4; ++effect) {
            if (journey->Find(fmt::format("EquipmentFusionAnimation{}", effect))) {
                return !journey->CanTouch("HeaderBackBtn");
            }
        }
        return false;
    });
    journey->WaitFor("Result", 30);
    journey->StepSeconds(1);
    journey->Picture("fused-with-cut-scene");
    journey->Click("Result/CloseButton");
    journey->WaitUntilGone("Result");
    ExpectTheLobbyHeader();
}

TEST_F(CutSceneFetch, ADrawShowsItsCatsWithoutItsCutScene) {
    journey.Command("gold 3000");
    journey->Click("MainMenu/Gacha");
    journey->WaitFor("Gacha/Page_standard/Art");
    // The gacha page's art is already in by now, so the page itself does not wait on the withdrawn
    // bundle.
    journey.WithdrawBundle("animations");
    journey->Click("Gacha/OpenGacha");
    RevealTheDraw(journey);
    journey->StepSeconds(1);
    journey->Picture("drawn-without-cut-scene");
    ExpectTheLobbyHeader();
}

TEST_F(CutSceneFetch, ACatFusionEndsWithoutItsCutScene) {
    const Handle<SceneLobby> lobby = journey->WaitFor<SceneLobby>();
    // Two cats are needed below, and at() throws if the guest has fewer.
    const auto cats = Utility::CurrentUserData().GetCatData();
    journey->Click("MainMenu/Upgrade");
    journey->WaitFor("Upgrade");
    journey.WithdrawBundle("animations");
    bool ended = false;
    // Plays the animation directly, without going through a fusion on the screen. The callback
    // writes to a local variable, so the test waits for it before going on.
    lobby->PlayCatFusionAnimation([&] { ended = true; }, cats.at(0).cat.appearance, cats.at(1).cat.appearance,
                                  cats.at(0));
    journey->StepUntil([&] { return ended; });
    ExpectTheLobbyHeader();
    journey->Picture("cat-fusion-without-cut-scene");
    // The upgrade window that was open before the animation takes touches again.
    EXPECT_TRUE(journey->CanTouch("Cards/EquipmentFusion/Go"));
}

}  // namespace
}  // namespace qf
