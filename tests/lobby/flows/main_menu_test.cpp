#include <gtest/gtest.h>

#include "tests/lobby/flows/lobby_stage.h"

namespace qf {
namespace {

class MainMenuModes : public testing::Test {
protected:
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
    Enter(SceneLobby::OpenedUI::MAIN);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"SinglePlayer", "MultiPlayer", "TeamPreset", "Cat",
                                                 "Inventory", "Upgrade", "Mission", "Badge", "EditRoom",
                                                 "SelectCatBtn", "Capture", "Gacha", "Shop"}));
    EXPECT_TRUE(stage.Find("HeaderSettingBtn"));
}

TEST_F(MainMenuModes, TheRoomTutorialOffersOnlyTheDemoMatchWithoutTheHeader) {
    const Handle<SceneLobby> lobby = Enter(SceneLobby::OpenedUI::MENU_TUTORIAL);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"DemoPlayNow", "TeamPreset", "Badge"}));
    EXPECT_FALSE(stage.Find("Header"));
    stage.Picture("room tutorial");
    stage.Click("MainMenu/DemoPlayNow");
    EXPECT_EQ(demos, 1);
}

}  // namespace
}  // namespace qf
