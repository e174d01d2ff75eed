/*
 * Tests the Stage helper that the other tests lean on: how it finds and clicks controls, when it
 * refuses to, how its clock waits for jobs and which logs or pictures fail a test. Expected
 * refusals are caught as exceptions. Expected test failures are caught with gtest's own macros, so
 * that they do not fail this run.
 */
#include "tests/support/stage.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include <thread>

#include "engine/base/dispatcher.h"
#include "engine/canvas/button.h"

namespace qf {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Twenty rows of 100 in a view of 400, so most rows must be scrolled to before they can be
// pressed.
constexpr const char* LIST = R"(
size: [600, 400]
Clip: {}
Image: {color: $well}
ScrollView: {content: Rows}
children:
  - name: Rows
    anchor: stretch-top
    ColumnLayout: {expandWidth: true}
    FitContent: {height: true}
    children:
      - name: Row
        repeat: 20
        size: [0, 100]
        Image: {color: $panel}
        Button: {}
        children: [{name: Label, anchor: stretch, Text: {text: Row $number}}]
)";

TEST(Stage, ClicksByNameNumberOrLabelAndScrollsThere) {
    Stage stage;
    stage.Build(LIST, stage.CanvasNode());
    std::vector<int> clicked;
    for (const Handle<Node>& row : stage.FindAll("Rows/Row")) {
        row->GetComponent<Button>()->OnClick().Add(
            row, [&clicked, row] { clicked.push_back(row->SiblingIndex()); });
    }

    stage.Click("Row");
    // A number after # counts from 0, while $number in the labels counts from 1; the label Row 3
    // is therefore index 2. The drag that follows scrolls and clicks nothing, so no fourth entry
    // appears.
    stage.Click("Rows/Row#15");
    stage.Click("=Row 3");
    stage.Drag("Row#3", {0, 100});
    EXPECT_THAT(clicked, testing::ElementsAre(0, 15, 2));
    EXPECT_FALSE(stage.Shows("Row 20"));
}

TEST(Stage, RefusesControlsThatAPlayerCouldNotPress) {
    const std::pair<const char*, const char*> cases[] = {
        {"{name: Other}", "there is no \"Ok\""},
        {"{name: Ok, size: 100, Graphic: {}, Button: {}, CanvasGroup: {alpha: 0}}", "invisible"},
        {"{name: Ok, size: 100, at: [5000, 0], Graphic: {}, Button: {}}", "off the screen"},
        {"{name: Ok, size: 100, Graphic: {}, Button: {}}, {name: Veil, anchor: stretch, Graphic: {}}",
         "Veil"},
    };
    for (const auto& [children, complaint] : cases) {
        Stage stage({.size = {320, 180}});
        // The text of a case is placed inside the list of children, so one case can bring a second
        // node, as Veil does to cover Ok.
        stage.Build(fmt::format("{{anchor: stretch, children: [{}]}}", children), stage.CanvasNode());
        EXPECT_THAT([&] { stage.Click("Ok"); }, ThrowsMessage<std::runtime_error>(HasSubstr(complaint)));
    }
}

TEST(Stage, HoldsTheClockWhileWorkIsOutstanding) {
    Stage stage;
    bool done = false;
    const auto slowWork = [] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return true;
    };
    RunJob(Owner::Forever(), slowWork, [&done](bool result) { done = result; });
    // The job sleeps for 50 milliseconds of real time, yet this single step waits for its result
    // and moves the test clock by just one frame.
    stage.Step();
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(stage.TestClock().Monotonic(), Stage::FRAME_SECONDS);
}

TEST(Stage, FailsOnWhatWasLoggedUndeclaredOrDeclaredInVain) {
    // The stage checks its log when it is destroyed at the end of the lambda, so the failure
    // arises inside the macro that expects it. The declared text needs to match only part of a
    // message.
    const auto run = [](const char* declared, LogType type, const char* message) {
        Stage stage;
        stage.log.Expect(declared);
        Log::Error("a known fault");
        Log::Write(type, message);
    };
    run("known", LogType::Warning, "harmless");
    EXPECT_NONFATAL_FAILURE(run("known", LogType::Error, "a surprise"), "a surprise");
    // A warning normally passes, as harmless does above, but one about a missing text fails the
    // test.
    EXPECT_NONFATAL_FAILURE(run("known", LogType::Warning, "text x not found"), "text x");
    EXPECT_NONFATAL_FAILURE(Stage().log.Expect("silence"), "never logged");
}

TEST(Stage, FailsOnAPictureThatShowsATextKey) {
    Stage stage;
    stage.Build("{size: 400, Text: {text: shop_sold_out}}", stage.CanvasNode());
    // The text looks like a key that was never translated, and taking the picture is what reports
    // it.
    EXPECT_NONFATAL_FAILURE(stage.Picture("key"), "shop_sold_out");
}

}  // namespace
}  // namespace qf
