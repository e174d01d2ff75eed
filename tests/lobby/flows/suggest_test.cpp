/*
 * Checks the advice that comes up before the story stages when the lobby is entered with a list of
 * suggestions. Most tests hand the list to the lobby's entry, press a link or the continue button
 * and wait for the screen that it leads to. One opens the overlay by itself and records its
 * callbacks in a string, so that both the calls and their number are seen.
 */
#include <gtest/gtest.h>

#include "lobby/story/match_suggest.h"
#include "tests/lobby/flows/lobby_stage.h"

namespace qf {
namespace {

using enum MatchSuggestType;
using enum SceneLobby::OpenedUI;

TEST(Suggestions, AllThreeShowOnceBeforeTheStages) {
    LobbyStage stage;
    const auto lobby =
        stage.Enter(SINGLE_PLAYER, {{INCOMPATIBLE_ROLE, NEED_MORE_COMBAT_POWER, CAT_LOW_ENERGY}});
    const std::vector<Handle<Node>> entries = stage.FindAll("SuggestEntry");
    ASSERT_EQ(entries.size(), 3);
    EXPECT_TRUE(stage.Shows("Chin up"));
    EXPECT_TRUE(stage.Shows("tired"));
    EXPECT_TRUE(stage.Shows("power"));
    // The stages must not be built behind the advice. They come only after the player continues.
    EXPECT_FALSE(stage.Find("Singleplayer"));
    stage.Picture("advice");

    stage.Click("Continue");
    stage.WaitFor("Singleplayer");
    // Opens the lobby's screen a second time with no new list. The advice has been used up by then
    // and must not return.
    lobby->OpenUIReal();
    stage.Settle();
    EXPECT_FALSE(stage.Find("MatchSuggest"));
}

TEST(Suggestions, AnEmptyListGoesStraightToTheStages) {
    LobbyStage stage;
    // Passes a real list with nothing in it, which must act as if there were no advice.
    stage.Enter(SINGLE_PLAYER, std::vector<MatchSuggestType>());
    EXPECT_TRUE(stage.Find("Singleplayer"));
}

TEST(Suggestions, ALinkClosesWithoutGoingBack) {
    // The overlay is opened without a lobby, so nothing but the two callbacks can react to the
    // press.
    GameStage stage;
    std::string calls;
    const auto overlay = stage.Open<UIMatchSuggest>("MatchSuggest");
    overlay->Setup({.EveCode = "eve_bubble_des",
                    .SuggestParams = {{USE_CAT_DEFAULT, "go_to_gacha", [&] { calls += "link"; }}},
                    .OnBack = [&] { calls += "back"; }});
    stage.Click("Link");
    stage.Step();
    // Both callbacks write to the same string, so a link that also went back would leave more than
    // the one word.
    EXPECT_EQ(calls, "link");
    // The handle turns false once its overlay is destroyed, which needs the step after the click.
    EXPECT_FALSE(overlay);
}

TEST(Suggestions, TryingAgainOpensTheTeamForTheLostStage) {
    LobbyStage stage(Language::th);
    // Names the stage that the player has just lost. It is set before the entry so that the link
    // knows which match to prepare.
    stage.game.gameState.SetCurrentPlayingMap("map1", 1);
    stage.Enter(SINGLE_PLAYER, {{TRY_AGAIN_STORY, NEED_MORE_COMBAT_POWER}});
    EXPECT_EQ(stage.TextOf("Bubble"), LocalizedTextCenter::GetText("eve_bubble_des_tutorial"));
    stage.Picture("try-again");

    stage.Click("Link");
    // The advice on combat power leads to the cat inventory, so arriving at the team screen shows
    // that the press took the link for trying again.
    stage.WaitFor("SetupTeam");
    EXPECT_FALSE(stage.Find("Singleplayer"));
}

TEST(Suggestions, MorePowerLeadsToTheCatsAndBack) {
    LobbyStage stage;
    stage.Enter(SINGLE_PLAYER, {{NEED_MORE_COMBAT_POWER}});
    stage.Click("Link");
    stage.WaitFor("CatInventory");
    // Back from the inventory leads to the main menu, not to the advice that opened it.
    stage.Click("HeaderBackBtn");
    stage.WaitFor("MainMenu");
}

TEST(Suggestions, AnUnknownKindLeadsToTheCatsLikeMorePower) {
    LobbyStage stage;
    // A kind that a later server may send and this version does not know.
    stage.Enter(
        SINGLE_PLAYER,
        {{static_cast<MatchSuggestType>(9)}});  // NOLINT(clang-analyzer-optin.core.EnumCastOutOfRange)
    // An unlisted value falls back to the label for more power, and the click below shows that its
    // target falls back as well.
    EXPECT_EQ(stage.TextOf("Link"), LocalizedTextCenter::GetText("go_to_up_power"));
    stage.Click("Link");
    stage.WaitFor("CatInventory");
}

}  // namespace
}  // namespace qf
