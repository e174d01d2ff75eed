/*
 * Checks the settings window in the lobby, alone as the match scene uses it, and built from a
 * partial template. In the lobby a change goes to the user data at once, while the requests that
 * save it wait until the window closes. Used alone, the window reports through the callbacks given
 * to Setup, and the tests record those calls. Toggles are on when their feature is off, which most
 * of the expectations here depend on.
 */
#include <gmock/gmock.h>

#include "engine/canvas/slider.h"
#include "engine/canvas/toggle.h"
#include "lobby/settings/setting_window.h"
#include "platform/desktop/desktop_device.h"
#include "platform/sdk/sdks.h"
#include "tests/lobby/flows/lobby_stage.h"
#include "tests/support/request_recorder.h"

namespace qf {
namespace {

using Request = test::RequestRecorder::Request;
// The first number of each saving request; the second tells which setting it is and the third
// gives its new value.
constexpr uint32_t SETTING = 2001;

// Finds the toggle by path and reads it without checking that it exists, so the path must name a
// node with a Toggle.
bool IsOn(const Stage& stage, std::string_view toggle) {
    return stage.Find(toggle)->GetComponent<Toggle>()->IsOn();
}

// Starts from music 60, sound 80 and vibration on, set before the lobby is entered, with the
// settings window already open.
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

    // The language box stands in for the settings, with one title and one close button.
    stage.Click("Setting/Language");
    stage.Settle();
    EXPECT_FALSE(stage.ShowsWindow("Setting"));
    stage.Picture("languages");
    stage.Resize({800, 600});
    stage.Settle();
    stage.Picture("languages-800x600");
    stage.Resize({1280, 720});
    stage.Click("SelectLanguage/CloseButton");
    stage.Settle();
    EXPECT_TRUE(stage.ShowsWindow("Setting"));
    // Out of sight meanwhile, the settings follow the new language.
    stage.Click("Setting/Language");
    // Choosing a language also closes the box: the settings are back without a click on its
    // CloseButton.
    stage.Click("SelectLanguage/Thai");
    stage.Settle();
    EXPECT_TRUE(stage.ShowsWindow("Setting"));
    EXPECT_EQ(stage.TextOf("Logout"), "ออกจากระบบ");
    EXPECT_TRUE(stage.Shows("ไทย"));
    EXPECT_FALSE(stage.Shows("English"));
    stage.Picture("thai");
}

TEST_F(LobbySettingTest, ChangesApplyAtOnceAndAreSavedOnClosing) {
    test::RequestRecorder requests;

    stage.Click("Vibrate/Switch");
    stage.Click("Sound/Mute");
    stage.Click("Vibrate/Switch");
    // The drag is long enough to push the slider from 60 to its right end, hence the 100 saved
    // below.
    stage.Drag("Music/Volume", {400, 0});
    EXPECT_TRUE(stage.game.userData.GetSoundMute());
    EXPECT_THAT(requests.Take(), testing::IsEmpty());

    stage.Click("Setting/CloseButton");
    // One request goes out for each setting that was touched. Vibration was switched off and on
    // again, so it ends where it began and is still sent, once, with its final value 1. The
    // untouched sound volume is not sent.
    EXPECT_THAT(requests.Take(), testing::ElementsAre(Request{SETTING, 4, 1}, Request{SETTING, 2, 1},
                                                      Request{SETTING, 1, 100}));
}

// The switch and the icon are both on while vibration is off, each showing its background only while off.
TEST_F(LobbySettingTest, TheVibrationSwitchAndItsIconMoveTogether) {
    test::RequestRecorder requests;
    // The cast to a reference throws if the current device is not the desktop one, whose counter
    // the test needs.
    auto& device = dynamic_cast<desktop::DesktopDevice&>(sdk::Current().GetDevice());
    // Checks both toggles each time, because a click on either has to move the other: the switch
    // is clicked first and the icon later.
    const auto showsVibrationOff = [&](bool isOff) {
        for (const char* toggle : {"Vibrate/Switch", "Vibrate/Icon"}) {
            EXPECT_EQ(IsOn(stage, toggle), isOff) << toggle;
            EXPECT_EQ(static_cast<bool>(stage.Find(std::string(toggle) + "/On")), !isOff) << toggle;
            EXPECT_EQ(static_cast<bool>(stage.Find(std::string(toggle) + "/Off")), isOff) << toggle;
        }
    };
    showsVibrationOff(false);

    stage.Click("Vibrate/Switch");
    showsVibrationOff(true);
    EXPECT_FALSE(stage.game.userData.IsVibrate());
    stage.Click("Music/Mute");
    EXPECT_FALSE(stage.Find("Music/Mute/On"));
    stage.Picture("vibration and music off");

    // Counted from here, so that vibrations from earlier steps don't matter.
    const int vibrations = device.vibrations;
    stage.Click("Vibrate/Icon");
    showsVibrationOff(false);
    EXPECT_TRUE(stage.game.userData.IsVibrate());
    EXPECT_EQ(device.vibrations, vibrations + 1) << "turning it on gives a sample";

    stage.Click("Setting/CloseButton");
    EXPECT_THAT(requests.Take(), testing::ElementsAre(Request{SETTING, 4, 1}, Request{SETTING, 0, 1}));
}

TEST_F(LobbySettingTest, AVolumeShowsAsAShareAndIsSavedWhole) {
    test::RequestRecorder requests;
    EXPECT_FLOAT_EQ(stage.Find("Music/Volume")->GetComponent<Slider>()->Value(), 0.6F);
    stage.Find("Music/Volume")->GetComponent<Slider>()->SetValue(0.379F);
    // The user data keeps the fraction, 37.9, but the request carries 37: the value is cut, not
    // rounded to 38. On reopening, the slider shows 0.379 again because it reads the user data and
    // not the saved number.
    EXPECT_NEAR(stage.game.userData.GetMusicVolume(), 37.9F, 0.001F);
    stage.Click("Setting/CloseButton");
    EXPECT_THAT(requests.Take(), testing::ElementsAre(Request{SETTING, 1, 37}));

    stage.Click("HeaderSettingBtn");
    stage.WaitFor("Setting");
    EXPECT_NEAR(stage.Find("Music/Volume")->GetComponent<Slider>()->Value(), 0.379F, 0.0001F);
    stage.Click("Setting/CloseButton");
    EXPECT_THAT(requests.Take(), testing::IsEmpty()) << "nothing changed";
}

TEST_F(LobbySettingTest, LoggingOutClosesTheWindowAndAsksFirst) {
    int logouts = 0;
    stage.game.userData.SetOnLogout([&logouts] { ++logouts; });
    stage.Click("Logout");
    stage.WaitFor("ConfirmDialog");
    // The settings must be gone while the question is still open, and the logout callback may run
    // only after Confirm.
    stage.WaitUntilGone("Setting");
    EXPECT_EQ(logouts, 0);

    stage.Click("Confirm");
    EXPECT_EQ(logouts, 1);
}

TEST(LobbySettingLeaves, ForTheNoticeBoardAndForBindingAnAccount) {
    // A fresh stage for each button, as either one leaves the settings for another window.
    for (const auto& [button, shown] : {std::pair{"News", "NoticeDialog"}, {"BindAccount", "BindAccount"}}) {
        LobbyStage stage;
        stage.Enter(SceneLobby::OpenedUI::MAIN);
        stage.Click("HeaderSettingBtn");
        stage.WaitFor("Setting");
        stage.Click(std::string("Setting/") + button);
        // Has to come before the wait for the new window: the button and its window are both named
        // BindAccount, so the button itself would satisfy that wait while the settings are open.
        stage.WaitUntilGone("Setting");
        stage.WaitFor(shown);
    }
}

// The window of the match scene and of the demo house, which hide the buttons.
TEST(SettingWindow, HidingTheButtonsKeepsTheSoundAndVibration) {
    GameStage stage(Language::ja);
    std::vector<std::pair<std::string, float>> calls;
    // Makes a callback that notes its name and value. The inner lambda takes any number type, so
    // it fits the volume as well as the switches, and it copies the name because the parameter
    // ends with the call.
    const auto record = [&calls](std::string name) {
        return [&calls, name](auto value) { calls.emplace_back(name, static_cast<float>(value)); };
    };
    stage.Open<UISetting>("SettingInSimu")
        ->Setup({.MusicVolume = 25,
                 .SoundVolume = 100,
                 .SoundMute = true,
                 .HideButton = true,
                 .UserID = "7",
                 .SetMusicVolume = record("music volume"),
                 .SetMusicMute = record("music mute"),
                 .SetSoundMute = record("sound mute"),
                 .SetVibrate = record("vibrate")});
    stage.StepSeconds(0.5F);
    stage.Picture("hidden buttons");
    // The two missing On backgrounds belong to the muted sound and to vibration, which is off
    // since Setup was given no value for it.
    for (const char* hidden : {"Buttons", "UserId", "Version", "Sound/Mute/On", "Vibrate/Icon/On"}) {
        EXPECT_FALSE(stage.Find(hidden)) << hidden;
    }
    for (const char* shown : {"Music/Volume", "Sound/Mute", "Vibrate", "Music/Mute/On"}) {
        EXPECT_TRUE(stage.Find(shown)) << shown;
    }
    EXPECT_TRUE(IsOn(stage, "Sound/Mute"));
    EXPECT_FLOAT_EQ(stage.Find("Music/Volume")->GetComponent<Slider>()->Value(), 0.25F);

    stage.Click("Sound/Mute");
    stage.Click("Vibrate/Icon");
    stage.Click("Vibrate/Switch");
    stage.Find("Music/Volume")->GetComponent<Slider>()->SetValue(0.5F);
    // The list is exact, so opening the window reported nothing, and each click reported once
    // although the icon and the switch move together. Sound goes from muted to 0, vibration from
    // off to 1 and back, and the slider's 0.5 arrives as 50.
    EXPECT_THAT(calls, testing::ElementsAre(testing::Pair("sound mute", 0), testing::Pair("vibrate", 1),
                                            testing::Pair("vibrate", 0), testing::Pair("music volume", 50)));
}

// A window made without some of its parts sets up the others.
TEST(SettingWindow, SetsUpWhatItsTemplateHas) {
    Stage stage;
    std::vector<int> vibrates;
    // The template names only the second vibration toggle and the user ID, so Setup has to pass
    // over every other part it would normally fill. The icon starts on because vibration is off by
    // default.
    stage
        .Build(R"(
        name: Setting
        UISetting: {vibrateToggle2: Icon, userID: Id}
        children:
          - {name: Icon, Toggle: {}}
          - {name: Id, Text: {}}
    )")
        ->GetComponent<UISetting>()
        ->Setup({.UserID = "12", .SetVibrate = [&vibrates](int value) { vibrates.push_back(value); }});
    EXPECT_EQ(stage.TextOf("Setting/Id"), "User ID 12");
    EXPECT_TRUE(IsOn(stage, "Setting/Icon"));
    stage.Find("Setting/Icon")->GetComponent<Toggle>()->SetIsOn(false);
    EXPECT_FALSE(IsOn(stage, "Setting/Icon"));
    EXPECT_THAT(vibrates, testing::IsEmpty()) << "without the first toggle nothing reports";
}

}  // namespace
}  // namespace qf
