#include <gtest/gtest.h>

#include "tests/lobby/flows/lobby_stage.h"

namespace qf {
namespace {

class LobbySettingTest : public testing::Test {
protected:
    LobbySettingTest() {
        stage.Enter(SceneLobby::OpenedUI::MAIN);
        stage.Click("HeaderSettingBtn");
        stage.Settle();
    }

    LobbyStage stage;
};

TEST_F(LobbySettingTest, TheOpenWindowFollowsANewLanguage) {
    EXPECT_EQ(stage.TextOf("UserId"), fmt::format("User ID {}", stage.game.userData.GetUserId()));
    stage.Picture("english");

    stage.Click("Setting/Language");
    stage.Click("SelectLanguage/Thai");
    stage.Settle();
    EXPECT_EQ(stage.TextOf("Logout"), "ออกจากระบบ");
    EXPECT_TRUE(stage.Shows("ไทย"));
    EXPECT_FALSE(stage.Shows("English"));
    stage.Picture("thai");
}

TEST_F(LobbySettingTest, LoggingOutClosesTheWindowAndAsksFirst) {
    int logouts = 0;
    stage.game.userData.SetOnLogout([&logouts] { ++logouts; });
    stage.Click("Logout");
    stage.WaitFor("ConfirmDialog");
    stage.WaitUntilGone("Setting");
    EXPECT_EQ(logouts, 0);

    stage.Click("Confirm");
    EXPECT_EQ(logouts, 1);
}

}  // namespace
}  // namespace qf
