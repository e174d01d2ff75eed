#include <gmock/gmock.h>

#include "tests/lobby/flows/lobby_stage.h"
#include "tests/support/request_recorder.h"

namespace qf {
namespace {

class LobbySettingTest : public testing::Test {
protected:
    LobbySettingTest() {
        stage.game.userData.SetupSetting({.music_volume = 60, .sound_volume = 80, .vibrate = 1});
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

TEST_F(LobbySettingTest, ChangesApplyAtOnceAndAreSavedOnClosing) {
    using Request = test::RequestRecorder::Request;
    constexpr uint32_t SETTING = 2001;
    test::RequestRecorder requests;

    stage.Click("Vibrate/Switch");
    stage.Click("Sound/Mute");
    stage.Click("Vibrate/Switch");
    stage.Drag("Music/Volume", {400, 0});
    EXPECT_TRUE(stage.game.userData.GetSoundMute());
    EXPECT_THAT(requests.Take(), testing::IsEmpty());

    stage.Click("Setting/CloseButton");
    EXPECT_THAT(requests.Take(), testing::ElementsAre(Request{SETTING, 4, 1}, Request{SETTING, 2, 1},
                                                      Request{SETTING, 1, 100}));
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

TEST(LobbySettingLeaves, ForTheNoticeBoardAndForBindingAnAccount) {
    for (const auto& [button, shown] : {std::pair{"News", "NoticeDialog"}, {"BindAccount", "BindAccount"}}) {
        LobbyStage stage;
        stage.Enter(SceneLobby::OpenedUI::MAIN);
        stage.Click("HeaderSettingBtn");
        stage.WaitFor("Setting");
        stage.Click(std::string("Setting/") + button);
        stage.WaitUntilGone("Setting");
        stage.WaitFor(shown);
    }
}

}  // namespace
}  // namespace qf
