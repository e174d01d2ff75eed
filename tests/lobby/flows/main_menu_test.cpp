/*
 * Checks which buttons the main menu offers in the lobby and in the room tutorial, how the story
 * hint follows the tickets, and where menu and header stand on a screen with notches. The fixture
 * loads the scene with its own header controller and a demo callback, and then waits for the menu
 * to settle. The tests change the player's data or the screen and read the nodes back by path.
 */
#include <gtest/gtest.h>

#include "engine/base/screen.h"
#include "engine/canvas/canvas.h"
#include "tests/lobby/flows/lobby_stage.h"

namespace qf {
namespace {

// Loads the scene itself instead of through LobbyStage::Enter, which passes no OnDemoScene
// callback. The header controller is built from members of stage.game and so has to be declared
// after stage.
class MainMenuModes : public testing::Test {
protected:
    // Suits only windows that bring up the main menu, as it waits for that node by name before
    // returning.
    Handle<SceneLobby> Enter(SceneLobby::OpenedUI window) {
        SceneLobby::LoadScene({.Receiver = &stage.game.receiver,
                               .GameTimer = &stage.game.gameTimer,
                               .HeaderController = &headers,
                               .OnDemoScene = [this] { ++demos; }},
                              window);
        const Handle<SceneLobby> lobby = stage.WaitFor<SceneLobby>();
        stage.WaitFor("MainMenu");
        stage.Settle();
        return lobby;
    }

    /// The feature buttons that show, in the template's order.
    std::vector<std::string> Shown() {
        // Tries each known button path and keeps the names that are found. A button missing from
        // this list goes unnoticed, so a new one has to be added here as well as to the
        // expectations.
        std::vector<std::string> shown;
        for (const char* name : {"SinglePlayer", "MultiPlayer", "DemoPlayNow", "TeamPreset", "Cat",
                                 "Inventory", "Upgrade", "Mission", "Badge", "EditRoom", "SelectCatBtn",
                                 "SelectRoom", "Capture", "HouseDemo", "Gacha", "Shop"}) {
            if (stage.Find(fmt::format("MainMenu/{}", name))) {
                shown.emplace_back(name);
            }
        }
        return shown;
    }

    LobbyStage stage;
    HeaderController headers{stage.game.userData, stage.game.gameTimer, stage.game.resourceLoader};
    int demos = 0;
};

TEST_F(MainMenuModes, TheLobbyShowsEveryFeatureButNeitherDemo) {
    // Past the fifth stage, where the arena opens.
    stage.game.gameState.SetSinglePlayerData("map1", 5);
    Enter(SceneLobby::OpenedUI::MAIN);
    // Of the sixteen names thirteen show; DemoPlayNow, SelectRoom and HouseDemo are absent.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"SinglePlayer", "MultiPlayer", "TeamPreset", "Cat",
                                                 "Inventory", "Upgrade", "Mission", "Badge", "EditRoom",
                                                 "SelectCatBtn", "Capture", "Gacha", "Shop"}));
    EXPECT_TRUE(stage.Find("HeaderSettingBtn"));
}

TEST_F(MainMenuModes, TheLobbyKeepsItsMenuOnlyWhileTheMenuIsOpen) {
    // The lobby's handle to the menu must turn false once the menu has gone, so callers have to
    // test it before use.
    const Handle<SceneLobby> lobby = Enter(SceneLobby::OpenedUI::MAIN);
    EXPECT_EQ(lobby->GetMainMenu(), stage.Find("MainMenu")->GetComponent<UIMainMenu>());
    stage.Click("MainMenu/Mission");
    stage.WaitUntilGone("MainMenu");
    EXPECT_FALSE(lobby->GetMainMenu());
}

TEST_F(MainMenuModes, TheRoomTutorialOffersOnlyTheDemoMatchWithoutTheHeader) {
    const Handle<SceneLobby> lobby = Enter(SceneLobby::OpenedUI::MENU_TUTORIAL);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"DemoPlayNow", "TeamPreset", "Badge"}));
    EXPECT_FALSE(stage.Find("Header"));
    stage.Picture("room tutorial");
    stage.Click("MainMenu/DemoPlayNow");
    EXPECT_EQ(demos, 1);
}

// The hint is read straight after each change without stepping the stage, so it has to be updated
// within SetCurrency itself.
TEST_F(MainMenuModes, TheStoryHintShowsWhileTheTicketsAreFullAsTheyChange) {
    UserData& player = stage.game.userData;
    player.SetCurrencyLimit(CurrencyType::Ticket_Single, 5);
    player.SetCurrency(CurrencyType::Ticket_Single, 4);
    Enter(SceneLobby::OpenedUI::MAIN);
    const auto hint = [this] { return static_cast<bool>(stage.Find("MainMenu/SinglePlayer/Hint")); };
    EXPECT_FALSE(hint());

    player.SetCurrency(CurrencyType::Ticket_Single, 5);
    EXPECT_TRUE(hint());
    // The menu follows the tickets, not the limit.
    player.SetCurrencyLimit(CurrencyType::Ticket_Single, 6);
    // Raising the limit to 6 leaves the hint on at 5 tickets until the tickets change again. Going
    // to 4 and back to 5 then compares 5 with 6 and hides it, and 7 shows it, since more than the
    // limit counts as full.
    EXPECT_TRUE(hint());
    player.SetCurrency(CurrencyType::Ticket_Single, 4);
    player.SetCurrency(CurrencyType::Ticket_Single, 5);
    EXPECT_FALSE(hint());
    player.SetCurrency(CurrencyType::Ticket_Single, 7);
    EXPECT_TRUE(hint());
}

TEST_F(MainMenuModes, TheMenuAndTheHeaderKeepClearOfNotchesOnBothSides) {
    // A phone's 19.5 : 9 at 720 pixels high, which shows the design at two thirds, with 40 pixels covered on
    // each side.
    stage.Resize({1560, 720});
    // The rectangle is a corner and a size, so the usable width runs from 40 to 40 + 1480 = 1520.
    Screen::Current().safeArea = {{40, 0}, {1480, 720}};
    Enter(SceneLobby::OpenedUI::MAIN);
    stage.WaitFor("HeaderLogo");
    const auto left = [this](const char* path) { return ScreenBounds(*stage.Find(path)).min.x; };
    const auto right = [this](const char* path) { return ScreenBounds(*stage.Find(path)).Max().x; };
    constexpr float SCALE = 2.0F / 3;
    // Margins are in design units and shrink with the screen: 32 units become about 21.3 pixels,
    // so TeamPreset starts near 61.3 and Shop ends near 1498.7. The tolerance of one pixel absorbs
    // rounding.
    EXPECT_NEAR(left("MainMenu/TeamPreset"), 40 + 32 * SCALE, 1);
    EXPECT_NEAR(left("MainMenu/EditRoom"), 40 + 40 * SCALE, 1);
    EXPECT_NEAR(right("MainMenu/Shop"), 1520 - 32 * SCALE, 1);
    EXPECT_NEAR(right("MainMenu/SinglePlayer"), 1520 - 232 * SCALE, 1);
    EXPECT_NEAR(left("HeaderLogo"), 40 + 40 * SCALE, 1);
    EXPECT_NEAR(right("HeaderRight"), 1520 - 40 * SCALE, 1);
    stage.Picture("notches");
}

}  // namespace
}  // namespace qf
