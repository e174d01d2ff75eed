// The developer console: found through the hidden gesture, and driving the game from its command line.
#include <gtest/gtest.h>

#include "devtools/log/log_controller.h"
#include "devtools/viewer/character_viewer.h"
#include "engine/io/prefs.h"
#include "match/play/match_controller.h"
#include "match/scene/scene_simulation.h"
#include "tests/support/journey/journey.h"

namespace qf {
namespace {

// Commands go in through the window's own input field and Send button, so the log window has to be
// open first. The steps afterwards let the command take effect before the caller checks it.
void Type(Journey& journey, const std::string& line) {
    journey->Type("CommandLine/Input", line);
    journey->Click("CommandLine/Send");
    journey->Step(3);
}

/// The log window, then its filter over it.
void SeeLog(Journey& journey, const std::string& language) {
    journey->StepSeconds(1);
    journey->Picture(language + "-lobby-with-log");
    journey->Click("UILog/Window/Bar/Filter");
    journey->WaitFor("UILog/Options/Choices");
    journey->StepSeconds(0.5F);
    journey->Picture(language + "-log-filter");
    // The same button opens and closes the filter. Waiting until the choices are gone leaves the
    // window ready for the next command.
    journey->Click("UILog/Window/Bar/Filter");
    journey->WaitUntilGone("UILog/Options/Choices");
}

TEST(Console, TheHiddenGestureShowsTheLogAndItsCommandsDriveTheGame) {
    Journey journey;
    journey.StartAsNewGuest();
    // Absent at first, so the button found below must come from the gesture.
    EXPECT_FALSE(journey->Find("LogButton"));

    journey->Click("HeaderSettingBtn");
    for (int tap = 0; tap < 3; ++tap) {
        journey->Click("Setting/About/Version/Secret");
    }
    journey->HoldAt({640, 40}, 4.2F);
    EXPECT_TRUE(journey->WaitFor("LogButton"));
    // The setting is checked as well as the button, because the end of the journey expects the
    // button after a restart without the gesture.
    EXPECT_EQ(Prefs::GetInt("log_controller_status"), 1);
    journey->Click("Setting/CloseButton");

    journey->Click("LogButton");
    journey->WaitFor("UILog/Window");
    SeeLog(journey, "english");
    Type(journey, "lang th");
    // Waits for a word in the new language, so the pictures are not taken before the window's
    // texts have changed.
    journey->StepUntil([&journey] { return journey->Shows("บันทึก"); });
    SeeLog(journey, "thai");
    Type(journey, "lang ja");
    journey->StepUntil([&journey] { return journey->Shows("ログ"); });
    Type(journey, "lang");
    EXPECT_TRUE(journey->Shows("lang : en"));
    // Allowed before the command is typed, since Type already steps the game. Channel 7 is out of
    // range and must leave no stored choice behind.
    journey->log.Allow("server channel 7 is not one of 0 to 3");
    Type(journey, "server 7");
    EXPECT_FALSE(Prefs::HasKey("ServerChannel"));
    journey->log.Allow("Not found cat slot 99 data");
    // The slot is reported as an unsigned 32-bit number, so -1 appears as 4294967295.
    journey->log.Allow("Not found cat slot 4294967295 data");
    Type(journey, "add_cat 99");
    Type(journey, "add_cat -1");
    EXPECT_TRUE(journey->log.Saw("Not found cat slot 4294967295 data"));
    SeeLog(journey, "japanese");

    Type(journey, "simdemo");
    journey->StepUntil([] {
        const auto match = World::Current().FindComponent<MatchController>();
        return match && match->GetState() == MatchController::GameState::PLAYING;
    });
    // Looked up afresh at each use, because the controller may be gone once the match has ended.
    const auto match = [] { return World::Current().FindComponent<MatchController>(); };
    Type(journey, "pause 1");
    EXPECT_TRUE(match()->IsPaused());
    journey->Picture("demo-paused");
    // Without an argument the command lifts the pause that "pause 1" set.
    Type(journey, "pause");
    EXPECT_FALSE(match()->IsPaused());
    Type(journey, "endgame");
    // Either the controller has gone or it has left PLAYING. The null test comes first so that a
    // missing controller is not asked for its state.
    journey->StepUntil(
        [&match] { return !match() || match()->GetState() != MatchController::GameState::PLAYING; });

    Type(journey, "charview");
    journey->WaitFor<CharacterViewer>();
    // The viewer exists before its character does, so each is waited for in turn.
    journey->StepUntil(
        [] { return static_cast<bool>(World::Current().FindComponent<CharacterViewer>()->Character()); });
    // Closes the window for the picture, which is why LogButton is clicked again before the next
    // command.
    journey->Click("Window/Bar/Close");
    journey->StepSeconds(0.5F);
    journey->Picture("character-viewer");

    journey->Click("LogButton");
    Type(journey, "badgeview");
    journey->WaitFor("Pages/Background/Part 6104");
    journey->Click("Window/Bar/Close");
    journey->Click("Tabs/CrestTab");
    journey->WaitFor("Pages/Crest/Part 6302");
    journey->StepSeconds(0.5F);
    journey->Picture("badge-editor-scene");

    // The choice survives a restart on the release channel.
    journey.Start();
    journey.WaitForLobby();
    EXPECT_TRUE(journey->WaitFor("LogButton"));
}

}  // namespace
}  // namespace qf
