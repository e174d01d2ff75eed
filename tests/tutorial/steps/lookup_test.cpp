/*
 * Runs the tutorial's lookup, locking, hiding and event-report helpers against small scenes that
 * the tests build from text on a fresh Stage. The static InternalHelper calls act on controls in
 * the running world, while the handle components report through callbacks that raise a counter or
 * append to a string. A test changes something, lets frames pass through the stage, and then
 * compares what was recorded. Where a record is read with std::exchange it is emptied at once, so
 * the next check sees just what came after.
 */
#include <gtest/gtest.h>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/toggle.h"
#include "tests/support/stage.h"
#include "tutorial/steps/internal_helper.h"
#include "tutorial/steps/wait_handles.h"
#include "ui/game/dragging_base.h"
#include "ui/kit/buttons/button_manager.h"
#include "ui/kit/overlays/window_tracker.h"
#include "ui/kit/selection/toggle_ex.h"

namespace qf::TutorialStep {
namespace {

/// What the lookup fails with, or the full path of what it finds.
std::string Lookup(const std::string& target, const std::vector<std::string>& parents) {
    // A miss has to arrive as an exception, since the result of FindTarget is dereferenced without
    // a check. Turning the message into the return value lets one table hold both found paths and
    // failures. Other exception types pass through and fail the test.
    try {
        return InternalHelper::GetFullPath(*InternalHelper::FindTarget(target, parents));
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

// Makes the protected drag hooks of the base class observable. The counter goes up when a drag
// starts, not with each pointer movement, so one long drag adds 1.
class CountedDragging : public UIDraggingBase {
public:
    int moves = 0;

protected:
    void DragStart(const PointerEvent& /*event*/) override { ++moves; }
    void EndDrag(const PointerEvent& /*event*/) override {}
};

class LookupTest : public testing::Test {
protected:
    Stage stage;
};

TEST_F(LookupTest, FindsATargetBelowAChainOfParentsAndSaysWhatIsMissing) {
    // Build adds "(Clone)" to the root's name but leaves the names below it as written. MainCanvas
    // is therefore looked up as MainCanvas(Clone), while the nested menus must spell out the
    // suffix themselves.
    stage.Build(R"(
        name: MainCanvas
        children:
          - name: Header
            children: [{name: HeaderBackBtn}]
          - name: MainMenu(Clone)
            children:
              - {name: Shop, active: false}
              - name: Panel
                children: [{name: MainMenu(Clone)}])");
    const std::string canvas = "MainCanvas(Clone)";
    const std::string menu = canvas + "/MainMenu(Clone)";
    struct Case {
        std::string target;
        std::vector<std::string> parents;
        std::string expected;
    };
    // Without parents the inactive Shop is not found, but below a chain of parents it is. An empty
    // target yields the last parent, and so does a target that repeats the last parent's name:
    // MainMenu(Clone) gives MainCanvas(Clone)/MainMenu(Clone), not the node of the same name
    // inside Panel. A failure names the first link that is missing.
    const std::vector<Case> cases = {
        {"Shop", {}, "find Shop not found"},
        {"Shop", {canvas, "MainMenu(Clone)"}, menu + "/Shop"},
        {"", {canvas, "MainMenu(Clone)"}, menu},
        {"MainMenu(Clone)", {canvas, "MainMenu(Clone)"}, menu},
        {"HeaderBackBtn", {}, canvas + "/Header/HeaderBackBtn"},
        {"Shop", {"Lobby(Clone)"}, "find Lobby(Clone) not found"},
        {"Shop", {canvas, "Gacha(Clone)"}, "find Gacha(Clone) in " + canvas + " not found"},
        {"Capture", {canvas, "MainMenu(Clone)"}, "find Capture in " + menu + " not found"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Lookup(test.target, test.parents), test.expected) << test.target;
    }
}

TEST_F(LookupTest, APollTestsAtTheEndOfEachFrameFromTheFirstAndCallsBackOnce) {
    int tests = 0;
    int calls = 0;
    bool holds = true;
    const Handle<WaitingHandle> waiting = WaitingHandle::New(
        [&] {
            ++tests;
            return holds;
        },
        [&] { ++calls; });
    // Creating the poll runs neither callback, although the condition already holds; the first
    // test waits for a frame.
    EXPECT_EQ(tests + calls, 0);
    EXPECT_FALSE(waiting->GetNode().GetScene()) << "the poll lasts across scene loads";
    // Three frames pass but the condition is tested once, because a poll that has reported stops.
    // The Cleanup that follows comes after the report and must not cause another one.
    stage.Step(3);
    EXPECT_EQ(tests, 1);
    EXPECT_EQ(calls, 1);
    waiting->Cleanup();

    holds = false;
    tests = 0;
    // This condition would hold at its third test (1 > 2 and 2 > 2 fail, 3 > 2 passes). Cleanup
    // comes after the first, so the three later frames would reach it if the poll were still
    // alive. calls keeps the 1 from the earlier poll.
    const Handle<WaitingHandle> stopped = WaitingHandle::New([&] { return ++tests > 2; }, [&] { ++calls; });
    stage.Step();
    stopped->Cleanup();
    stage.Step(3);
    EXPECT_EQ(tests, 1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(stopped);
}

TEST_F(LookupTest, AForcedClickReportsBeforeTheButtonsOwnListenersUntilItIsRemoved) {
    const Handle<Node> node = stage.Build("use: Kit/Button", stage.CanvasNode());
    std::string calls;
    node->GetComponent<Button>()->OnClick().Add(Owner::Forever(), [&] { calls += "event "; });
    node->GetComponent<ButtonManager>()->AddListener([&] { calls += "listener "; });
    // Added after both listeners, and still expected to report ahead of them. Its removal during
    // the report must not stop the click from reaching the button's event and the manager's
    // listener.
    const Handle<ForceClickEventHandle> force = node->AddComponent<ForceClickEventHandle>();
    force->Setup([&] {
        calls += "tutorial ";
        // As the sequencer does: the step is cleaned up inside its report.
        force->Remove();
    });
    stage.Click(node);
    EXPECT_EQ(std::exchange(calls, ""), "tutorial event listener ");
    stage.Step();
    stage.Click(node);
    EXPECT_EQ(calls, "event listener ");

    // Without a control, a click on the object itself reports.
    const Handle<Node> picture =
        stage.Build("{Image: {}, size: [100, 100], at: [300, 0]}", stage.CanvasNode());
    int reports = 0;
    picture->AddComponent<ForceClickEventHandle>()->Setup([&] { ++reports; });
    stage.Click(picture);
    EXPECT_EQ(reports, 1);
}

TEST_F(LookupTest, TheLocksSpareTheIgnoredNamesNextNovelAndTheLogWindow) {
    const Handle<Node> screen = stage.Build(R"(
        name: Screen
        children:
          - {name: HeaderBackBtn, Button: {}, ButtonManager: {}}
          - {name: NextNovel, Button: {}}
          - {name: Shop, use: Kit/Button}
          - {name: Tab, ToggleEx: {}}
          - {name: Card, Image: {}, size: [200, 200], at: [400, 0]}
          - {name: Hidden, active: false, Button: {}})",
                                            stage.CanvasNode());
    // Renamed after building, because Build would leave "(Clone)" on the name and the locks look
    // for the log window by name. It is a root of its own, outside the canvas, and its child
    // carries two controls so that both kinds are covered.
    stage.Build("children: [{name: Open, Button: {}, Toggle: {}}]")->name = "UILog";
    const auto enabled = [](const Handle<Node>& node) {
        std::string flags;
        // Gives one digit for each control on the node, so "11" means that the button and the
        // toggle of the same object are both enabled.
        for (const Handle<Selectable>& control : node->GetComponents<Selectable>()) {
            flags += control->Enabled() ? "1" : "0";
        }
        return flags;
    };
    const auto at = [&](const char* name) { return screen->Find(name); };
    const Handle<CountedDragging> dragging = at("Card")->AddComponent<CountedDragging>();
    int clicks = 0;
    at("Shop")->GetComponent<ButtonManager>()->AddListener([&] { ++clicks; });
    // Both points are worked out once, so the locked and the unlocked round press exactly the same
    // spots.
    const Vec2 shop = stage.Aim(at("Shop"));
    const Vec2 card = stage.Aim(at("Card"));

    const std::vector<std::string> ignore{"HeaderBackBtn"};
    // Clicks, holds and drags have separate switches, so a full lock takes all three calls.
    // NextNovel and the content of UILog are not in the ignore list, yet they must stay enabled.
    InternalHelper::SetEnableButtonAndToggle(false, ignore);
    InternalHelper::SetHoldEnable(false, ignore);
    InternalHelper::SetDraggingEnable(false, ignore);
    EXPECT_EQ(enabled(at("HeaderBackBtn")), "1");
    EXPECT_EQ(enabled(at("NextNovel")), "1");
    EXPECT_EQ(enabled(World::Current().Find("UILog/Open")), "11");
    EXPECT_EQ(enabled(at("Shop")), "0");
    EXPECT_EQ(enabled(at("Tab")), "0");
    // A disabled button's manager ignores the click as well.
    stage.ClickAt(shop);
    stage.DragBetween(card, card + Vec2(0, 100));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(dragging->moves, 0);

    InternalHelper::SetEnableButtonAndToggle(true);
    InternalHelper::SetHoldEnable(true);
    InternalHelper::SetDraggingEnable(true);
    EXPECT_EQ(enabled(at("Tab")), "1");
    EXPECT_TRUE(screen->Find("Hidden")->GetComponent<Button>()->Enabled())
        << "inactive objects are not visited";
    stage.ClickAt(shop);
    stage.DragBetween(card, card + Vec2(0, 100));
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(dragging->moves, 0);
}

TEST_F(LookupTest, HidingGivesEachControlAnInvisibleUntouchableGroupAndShowingTakesItBack) {
    const Handle<Node> screen = stage.Build(R"(
        name: Screen
        children:
          - {name: Play, use: Kit/Button}
          - {name: Tab, Toggle: {}}
          - {name: Setting, Button: {}})",
                                            stage.CanvasNode());
    // Yields an empty handle for a control without a group, so the group has to be asserted before
    // its fields are read.
    const auto group = [&](const char* name) { return screen->Find(name)->GetComponent<CanvasGroup>(); };

    // False means hidden. Setting is on the ignore list and gets no group at all, rather than a
    // visible one.
    InternalHelper::SetHideButtonAndToggle(false, {"Setting"});
    for (const char* name : {"Play", "Tab"}) {
        ASSERT_TRUE(group(name)) << name;
        EXPECT_EQ(group(name)->alpha, 0) << name;
        EXPECT_FALSE(group(name)->interactable || group(name)->catchesTouches) << name;
    }
    EXPECT_FALSE(group("Setting"));
    EXPECT_FALSE(stage.CanTouch("Play"));

    // Without an ignore list this reaches Setting too. It had no group a moment ago and is read
    // through one below, so showing also adds a group where there is none.
    InternalHelper::SetHideButtonAndToggle(true);
    EXPECT_EQ(group("Play")->alpha, 1);
    EXPECT_TRUE(group("Setting")->interactable && group("Setting")->catchesTouches);
    EXPECT_TRUE(stage.CanTouch("Play"));
}

TEST_F(LookupTest, WindowsTimersAndDestructionAreReportedAtTheirTime) {
    std::string heard;
    const Handle<WindowEventHandle> windows = WindowEventHandle::New(
        [&](const std::string& name, const Handle<Node>&) { heard += "open " + name + " "; },
        [&](const std::string& name, const Handle<Node>&) { heard += "close " + name + " "; });
    const Handle<Node> window = stage.Build("{name: Shop, WindowTracker: {}}");
    stage.Step();
    EXPECT_EQ(std::exchange(heard, ""), "open Shop(Clone) ");
    window->Destroy();
    // The close report is given two frames, one more than the open report above.
    stage.Step(2);
    EXPECT_EQ(std::exchange(heard, ""), "close Shop(Clone) ");
    windows->Cleanup();
    stage.Build("{name: Gacha, WindowTracker: {}}");
    stage.Step(2);
    EXPECT_EQ(heard, "");

    const Handle<Node> holder = stage.Build("name: Holder");
    holder->AddComponent<TimerCounter>()->Run(1, [&] { heard += "time "; });
    const Handle<TimerCounter> cancelled = holder->AddComponent<TimerCounter>();
    // Both timers sit on the same node and run for one second. At 0.9 seconds neither has fired;
    // one is removed, and at 1.1 seconds just the other may report.
    cancelled->Run(1, [&] { heard += "cancelled "; });
    stage.StepSeconds(0.9F);
    cancelled->RemoveComponent();
    EXPECT_EQ(heard, "");
    stage.StepSeconds(0.2F);
    EXPECT_EQ(std::exchange(heard, ""), "time ");

    const Handle<Node> watched = stage.Build("name: Watched");
    watched->AddComponent<DestoryTracker>()->Setup([&] { heard += "gone "; });
    const Handle<Node> forgotten = stage.Build("name: Forgotten");
    const Handle<DestoryTracker> tracker = forgotten->AddComponent<DestoryTracker>();
    tracker->Setup([&] { heard += "forgotten "; });
    // Cleanup detaches the tracker from its callback, so destroying this node stays silent while
    // the watched one reports.
    tracker->Cleanup();
    watched->Destroy();
    forgotten->Destroy();
    stage.Step();
    EXPECT_EQ(heard, "gone ");
}

}  // namespace
}  // namespace qf::TutorialStep
