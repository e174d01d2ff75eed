/*
 * Drives the log window through its own buttons, rows and text fields, and checks the capture
 * behind it. Messages enter the log manager's buffer, and the window turns them into rows a frame
 * or so later, which is why the tests step the stage before they look. The later tests cover the
 * two text fields that send commands, and a hidden gesture that switches the log button on.
 */
#include <gmock/gmock.h>

#include "devtools/log/control_secret.h"
#include "devtools/log/log_controller.h"
#include "devtools/log/log_manager.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/canvas/text_field.h"
#include "engine/canvas/toggle.h"
#include "engine/io/prefs.h"
#include "tests/support/game_stage/game_stage.h"
#include "tests/support/request_recorder.h"

namespace qf {
namespace {

using Vusk::LogController;
using Vusk::LogManager::LogData;

class LogWindowTest : public testing::Test {
protected:
    LogWindowTest() {
        // Capture is turned on before the window is shown and before a test writes its first line.
        Vusk::LogManager::DoEnabled();
        window = stage.Show("Prefabs/LogWindow")->GetComponent<LogController>();
        stage.Step();
    }

    void Write(int count, LogType type = LogType::Log) {
        for (int index = 0; index < count; ++index) {
            Log::Write(type, fmt::format("line {}", index));
        }
        stage.Step(2);
    }

    // Oldest row first, so back() is the newest message.
    std::vector<std::string> RowTexts() const {
        std::vector<std::string> texts;
        for (const LogController::TextObject& row : window->Rows()) {
            texts.push_back(row.text);
        }
        return texts;
    }

    Color Background(int row) const { return window->Rows().at(row).obj->GetComponent<Image>()->color; }

    GameStage stage;
    Handle<LogController> window;
};

TEST_F(LogWindowTest, TheCaptureKeepsTheNewestHundredAndCutsLongMessages) {
    Write(150);
    ASSERT_EQ(Vusk::LogManager::Logs().size(), 100U);
    EXPECT_EQ(Vusk::LogManager::Logs().front().message, "line 50");

    // The cut falls inside the four-byte character. The whole character has to go, leaving 1999
    // letters and no broken UTF-8 at the end.
    const std::string longer = std::string(1999, 'a') + "\xF0\x9F\x90\xB1" + "tail";
    Vusk::LogManager::HandleLog(longer, "trace", 3);
    EXPECT_EQ(Vusk::LogManager::Logs().back().message, std::string(1999, 'a'));
    EXPECT_EQ(Vusk::LogManager::Logs().back().stack_trace, "trace");
    EXPECT_EQ(Vusk::LogManager::Logs().back().log_t.size(), 6U);
}

TEST_F(LogWindowTest, RowsAreColouredByKindAndStayAtAHundred) {
    // Formats a row without a window, so that only the kind varies. Kinds 0 and 4 share red, 2 is
    // yellow, and a kind with no colour of its own, such as 7, falls back to the white of kind 3.
    const auto row = [](int type) {
        return LogController::FormatRow({.log_t = "101112", .message = "m", .type = type});
    };
    EXPECT_EQ(row(0), "<color=#FF5555>101112: m</color>");
    EXPECT_EQ(row(2), "<color=#FFFF00>101112: m</color>");
    EXPECT_EQ(row(3), "<color=#FFFFFF>101112: m</color>");
    EXPECT_EQ(row(4), "<color=#FF5555>101112: m</color>");
    EXPECT_EQ(row(7), "<color=#FFFFFF>101112: m</color>");

    Write(150);
    window->DoOpen();
    stage.Step(2);
    EXPECT_EQ(window->Rows().size(), 100U);
    // Neighbouring rows differ in the blue channel, which makes the stripes.
    EXPECT_EQ(Background(0).b, 1);
    EXPECT_EQ(Background(1).b, 0);
    stage.Picture("open");

    Write(60);
    EXPECT_EQ(window->Rows().size(), 100U);
    EXPECT_THAT(RowTexts().back(), testing::HasSubstr("line 59"));
    // The last two rows were added while the list was already full, and they share one background
    // instead of alternating like rows 0 and 1.
    EXPECT_EQ(Background(99).b, 1);
    EXPECT_EQ(Background(98).b, 1);
    // Counts the nodes as well as the entries, so a dropped row that left its node behind would
    // show up here.
    EXPECT_EQ(stage.FindAll("Row(Clone)").size(), 100U);

    window->DoClose();
    stage.Step(2);
    EXPECT_TRUE(window->Rows().empty());
    EXPECT_TRUE(stage.FindAll("Row(Clone)").empty());
}

TEST_F(LogWindowTest, OnlyFilteredKindsOpenTheWindowAndOnlyWhileTheButtonIsOn) {
    stage.log.Allow("line 0");
    // With the button off even an error, a kind the filter lets through, leaves the window closed.
    window->DoEnabled(false);
    Write(1, LogType::Error);
    EXPECT_FALSE(window->IsShowWindow());

    window->DoEnabled(true);
    EXPECT_TRUE(Prefs::HasKey(LogController::LOG_CONTROLLER_ENABLED));
    Write(1, LogType::Log);
    // Neither a plain line nor a kind outside the known ones may open the window, although the
    // button is now on.
    Vusk::LogManager::HandleLog("odd kind", "", 7);
    EXPECT_FALSE(window->IsShowWindow());

    stage.log.Allow("the cause");
    Log::Error("the cause");
    stage.Step(2);
    EXPECT_TRUE(window->IsShowWindow());
    // The message that opens the window appears exactly once: it may be neither lost nor added a
    // second time while the rows are being built.
    EXPECT_EQ(
        std::ranges::count_if(
            RowTexts(), [](const std::string& text) { return text.find("the cause") != std::string::npos; }),
        1);
}

TEST_F(LogWindowTest, TappingExpandsOneRowAndAHoldCopiesIt) {
    Vusk::LogManager::HandleLog("first", "at first()", 3);
    Vusk::LogManager::HandleLog("second", "at second()", 3);
    window->DoEnabled(true);
    window->DoOpen();
    stage.Step(2);
    const std::vector<Handle<Node>> rows = stage.FindAll("Row(Clone)");
    ASSERT_EQ(rows.size(), 2U);

    stage.Click(rows[0]);
    // Expanded() is the index of the open row, or -1 for none. Tapping another row moves it, and
    // tapping the same row again closes it.
    EXPECT_EQ(window->Expanded(), 0);
    stage.Click(rows[1]);
    EXPECT_EQ(window->Expanded(), 1);
    // An open row carries its stack trace below the message, after a line break.
    EXPECT_THAT(rows[1]->Find("Text")->GetComponent<Text>()->GetText(), testing::EndsWith("\nat second()"));
    stage.Picture("expanded");
    stage.Click(rows[1]);
    EXPECT_EQ(window->Expanded(), -1);

    // A hold long enough to copy must not also count as a tap when it is released, so no row
    // opens. The copied text keeps its colour markup.
    stage.Hold(rows[0], 1.1F);
    EXPECT_EQ(window->Expanded(), -1);
    EXPECT_THAT(Input::Clipboard(), testing::MatchesRegex("<color=#FFFFFF>[0-9]{6}: first</color>"));
}

TEST_F(LogWindowTest, ARightClickCopiesARowWhereALeftClickExpandsIt) {
    Vusk::LogManager::HandleLog("first", "at first()", 2);
    Vusk::LogManager::HandleLog("second", "at second()", 3);
    window->DoOpen();
    stage.Step(2);
    const std::vector<Handle<Node>> rows = stage.FindAll("Row(Clone)");
    ASSERT_EQ(rows.size(), 2U);
    Input::SetClipboard("");

    // The middle button neither copies nor expands.
    stage.ClickWith(PointerButton::Middle, rows[0]);
    EXPECT_EQ(Input::Clipboard(), "");
    stage.ClickWith(PointerButton::Right, rows[0]);
    EXPECT_THAT(Input::Clipboard(), testing::MatchesRegex("<color=#FFFF00>[0-9]{6}: first</color>"));
    EXPECT_EQ(window->Expanded(), -1);

    stage.Click(rows[1]);
    EXPECT_EQ(window->Expanded(), 1);
    // Copying an open row leaves it open, and the clipboard gets the short line: the pattern must
    // match the whole text, so a stack trace after it would fail.
    stage.ClickWith(PointerButton::Right, rows[1]);
    EXPECT_THAT(Input::Clipboard(), testing::MatchesRegex("<color=#FFFFFF>[0-9]{6}: second</color>"));
    EXPECT_EQ(window->Expanded(), 1);
}

TEST_F(LogWindowTest, ReturnOnTheSelectedRowTapsItAndShowsItPressedForAMoment) {
    Vusk::LogManager::HandleLog("first", "at first()", 3);
    window->DoOpen();
    stage.Step(2);
    const Handle<Node> row = stage.Find("Row(Clone)");
    const Handle<ButtonEx> button = row->GetComponent<ButtonEx>();
    // The click expands the row and also selects it, which gives Return its target.
    stage.Click(row);
    ASSERT_EQ(window->Expanded(), 0);

    stage.Press(Key::Return);
    EXPECT_EQ(window->Expanded(), -1);
    EXPECT_EQ(button->CurrentState(), Selectable::State::Pressed);
    // The pressed look wears off by itself within 0.2 seconds, and the row stays selected, so the
    // next Return still reaches it.
    stage.StepSeconds(0.2F);
    EXPECT_NE(button->CurrentState(), Selectable::State::Pressed);
    stage.Press(Key::Return);
    EXPECT_EQ(window->Expanded(), 0);
}

TEST_F(LogWindowTest, ThreeMinimisesGiveBackTheLayout) {
    // Minimising a closed window must neither open it nor advance the cycle, or the first click
    // below would not give the upper layout.
    window->DoMinimize();
    EXPECT_FALSE(window->IsShowWindow());
    window->DoOpen();
    stage.Step();
    const Handle<Node> panel = stage.Find("Window");
    const Vec2 min = panel->OffsetMin();
    const Vec2 max = panel->OffsetMax();
    stage.Click("Window/Bar/Minimize");
    // The clicks cycle through three layouts: the lower edge raised by 750, the upper edge lowered
    // by 750, then the offsets saved above.
    EXPECT_EQ(panel->OffsetMin().y, 750);
    EXPECT_EQ(panel->OffsetMax().y, 0);
    stage.Picture("upper");
    stage.Click("Window/Bar/Minimize");
    EXPECT_EQ(panel->OffsetMax().y, -750);
    stage.Click("Window/Bar/Minimize");
    EXPECT_EQ(panel->OffsetMin(), min);
    EXPECT_EQ(panel->OffsetMax(), max);
}

TEST_F(LogWindowTest, TheOptionsShowAndChangeTheFilter) {
    window->DoOpen();
    stage.Step();
    stage.Click("Window/Bar/Filter");
    const auto on = [this](const char* name) { return stage.Find(name)->GetComponent<Toggle>()->IsOn(); };
    // Errors and exceptions pass the filter from the start, plain lines do not.
    EXPECT_TRUE(on("Options/Error"));
    EXPECT_TRUE(on("Options/Exception"));
    EXPECT_FALSE(on("Options/Plain"));
    stage.Picture("options");

    stage.Click("Options/Plain");
    EXPECT_TRUE(Vusk::LogManager::GetFilter(3));
    // The options were opened by the Filter click, so this call closes them. The step comes before
    // the lookup because their nodes are gone only after a frame.
    window->DoOption();
    stage.Step();
    EXPECT_FALSE(stage.Find("Options"));
    stage.Click("Window/Bar/Close");
    EXPECT_FALSE(window->IsShowWindow());
}

TEST_F(LogWindowTest, TheCommandLineSendsTrimmedLinesOnly) {
    std::vector<std::string> sent;
    window->DoOpen();
    stage.Step();
    // Collects the lines in place of the window's own handler.
    stage.Find("CommandLine")->GetComponent<Vusk::ControlInput>()->OnSendChat =
        [&sent](const std::string& line) { sent.push_back(line); };
    // The field is still empty, so this click must add nothing to the list.
    stage.Click("CommandLine/Send");
    stage.Type("CommandLine/Input", "gr");
    stage.Press(Key::Return);
    stage.Type("CommandLine/Input", "lang");
    stage.Click("CommandLine/Send");
    EXPECT_THAT(sent, testing::ElementsAre("gr", "lang"));
}

TEST_F(LogWindowTest, TheBarSendsALineStraightToTheServerAndClearsItForTheNext) {
    test::RequestRecorder requests;
    window->DoOpen();
    stage.Step();
    stage.Type("Window/Bar/ServerCommand", "add_item 5 10");
    stage.StepSeconds(0.3F);
    stage.Picture("server command");
    stage.Press(Key::Return);
    stage.Step();
    // The request is the id 9000, the length 13, then one element per letter. Casting to uint8_t
    // keeps a byte above 0x7F from being sign-extended.
    std::vector<uint32_t> expected{9000, 13};
    for (const char letter : std::string("add_item 5 10")) {
        expected.push_back(static_cast<uint8_t>(letter));
    }
    EXPECT_THAT(requests.Take(), testing::ElementsAre(expected));
    EXPECT_EQ(stage.Find("Window/Bar/ServerCommand")->GetComponent<TextField>()->GetText(), "");
    // Focus stays in the field, so the next line can be typed without another click.
    EXPECT_TRUE(stage.Find("Window/Bar/ServerCommand")->GetComponent<TextField>()->IsFocused());
    // An empty line is not sent.
    stage.Press(Key::Return);
    stage.Step();
    EXPECT_THAT(requests.Take(), testing::IsEmpty());
}

/// Taps at the given seconds on the hidden button, then a hold of the screen.
struct Gesture {
    // In ascending order, counted from the start of the test; each lies at least two frames after
    // the one before, as a click takes that long.
    std::vector<float> taps;
    float hold;
    // Whether this timing is expected to switch the button on.
    bool toggles;
};

class ControlSecretTest : public LogWindowTest, public testing::WithParamInterface<Gesture> {};

TEST_P(ControlSecretTest, ThreeTapsAndAHoldToggleTheLogButton) {
    stage.Build(
        "{name: Secret, anchor: top-right, size: [160, 160], Graphic: {color: $ink/0}, Button:, "
        "ControlSecret:}",
        stage.CanvasNode());
    stage.Step();
    float now = 0;
    for (const float tap : GetParam().taps) {
        stage.StepSeconds(tap - now);
        stage.Click("Secret");
        // A click itself uses two frames. Counting them here keeps the later taps at their stated
        // times instead of drifting by two frames each.
        now = tap + 2 * Stage::FRAME_SECONDS;
    }
    stage.HoldAt({640, 360}, GetParam().hold);
    EXPECT_EQ(LogController::IsEnabled(), GetParam().toggles);
    // The default of -1 tells "never written" from a stored 0: a failed gesture must not touch the
    // setting at all.
    EXPECT_EQ(Prefs::GetInt("log_controller_status", -1), GetParam().toggles ? 1 : -1);
}

// The first case works. The others each break one condition: the last tap comes at 1.6 instead of
// 1.2 seconds, the hold lasts 3.8 instead of 4.1 seconds, or there is a fourth tap.
INSTANTIATE_TEST_SUITE_P(Timings, ControlSecretTest,
                         testing::Values(Gesture{{0.0F, 0.5F, 1.2F}, 4.1F, true},
                                         Gesture{{0.0F, 0.5F, 1.6F}, 4.1F, false},
                                         Gesture{{0.0F, 0.3F, 0.6F}, 3.8F, false},
                                         Gesture{{0.0F, 0.3F, 0.6F, 0.9F}, 4.1F, false}));

}  // namespace
}  // namespace qf
