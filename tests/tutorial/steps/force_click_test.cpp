/*
 * Checks the forced click, a step that makes the player press one named control while other
 * buttons and toggles are switched off. A screen with several kinds of controls writes each press
 * into a log, together with the controller's mask, dialog and completion events and the pointer
 * lines of the program log. Each forced click that is run is followed by a probe that writes
 * "next", so the log shows whether the tutorial moved on and whether it did so before or after the
 * control's own action. The step arms during a frame, so tests step the stage before they look.
 */
#include <gtest/gtest.h>

#include "engine/canvas/button.h"
#include "engine/canvas/toggle.h"
#include "tests/support/stage.h"
#include "tutorial/steps/controller.h"
#include "tutorial/steps/force_click_steps.h"
#include "tutorial/steps/internal_helper.h"
#include "ui/kit/buttons/button_manager.h"
#include "ui/kit/selection/toggle_ex.h"

namespace qf::TutorialStep {
namespace {

/// Notes that it was reached, and what the screen looked like then; then waits for good.
class Probe : public ITutorialStep {
public:
    explicit Probe(std::function<void()> look) : look(std::move(look)) {}

    // Answering None lets the list rest here, so it does not end and raise "done" after "next".
    ChangeStep BeforeStep() override {
        look();
        return ChangeStep::None;
    }
    void ExecuteStep(Function /*func*/, StepCallback /*callback*/) override {}
    void Cleanup() override {}

    std::function<void()> look;
};

class Skipper : public ITutorialStep {
public:
    // Ends the list at once, so the steps behind this one are never asked.
    ChangeStep BeforeStep() override { return ChangeStep::Skip; }
    void ExecuteStep(Function /*func*/, StepCallback /*callback*/) override {}
    void Cleanup() override {}
};

class ForceClickTest : public testing::Test {
protected:
    ForceClickTest() {
        controller.OnMaskObject.Add(
            Owner::Forever(), [this](const Handle<Node>& target) { log += "mask " + target->name + " "; });
        controller.OnDialog.Add(Owner::Forever(),
                                [this](const Handle<Node>& target, const std::string& message) {
                                    log += "dialog " + target->name + " " + message + " ";
                                });
        controller.OnCompleteCallback.Add(Owner::Forever(), [this] { log += "done "; });
        Log::Subscribe(Owner::Forever(), [this](const LogEntry& entry) {
            // Other log lines are left out, since the tests compare the whole text.
            if (entry.message.starts_with("Pointer at")) {
                log += "[" + entry.message + "] ";
            }
        });
        // Tab and Plain differ in their component: `ToggleEx` has a click event, while `Toggle`
        // offers only its value change, and that decides whether a forced click on them can
        // complete.
        screen = stage.Build(R"(
            name: MainMenu
            children:
              - {name: Shop, use: Kit/Button, at: [-300, 0]}
              - {name: Gacha, use: Kit/Button, at: [100, 0]}
              - {name: NextNovel, use: Kit/Button, at: [100, 200]}
              - {name: Tab, size: [120, 120], at: [-300, -200], Image: {}, ToggleEx: {}}
              - {name: Plain, size: [120, 120], at: [100, -200], Image: {}, Toggle: {}})",
                             stage.CanvasNode());
        for (const char* name : {"Shop", "Gacha", "NextNovel"}) {
            at(name)->GetComponent<ButtonManager>()->AddListener(
                [this, name] { log += std::string(name) + " "; });
        }
        at("Tab")->GetComponent<ToggleEx>()->OnClick().Add(Owner::Forever(), [this] { log += "Tab "; });
        at("Plain")->GetComponent<Toggle>()->onValueChanged.Add(Owner::Forever(),
                                                                [this](bool) { log += "Plain "; });
    }

    Handle<Node> at(const char* name) const { return screen->Find(name); }

    /// Runs the forced click and then a probe that notes "next".
    void Run(const std::shared_ptr<ITutorialStep>& step) {
        list = {step, std::make_shared<Probe>([this] { log += "next "; })};
        controller.RunStep({}, list);
    }

    // Buttons and toggles are both read through `Selectable`, so one helper serves all the
    // controls.
    bool Enabled(const char* name) const { return at(name)->GetComponent<Selectable>()->Enabled(); }

    std::string Take() { return std::exchange(log, ""); }

    Stage stage;
    Handle<Node> screen;
    std::string log;
    StepList list;
    Controller controller;
};

TEST_F(ForceClickTest, ArmsAtTheEndOfTheFrameAndOnlyTheTargetAnswers) {
    const std::vector<std::string> parents{"MainMenu(Clone)"};
    // The point is taken before anything is locked, so the later tap goes to a place on the screen
    // and not to a control looked up by then.
    const Vec2 gacha = stage.Aim(at("Gacha"));
    Run(StepForceClick<Button>::NewPoint("Shop", parents));
    // Starting the step neither masks nor locks anything yet; that happens in the frame stepped
    // below.
    EXPECT_EQ(Take(), "");
    EXPECT_TRUE(Enabled("Gacha"));
    stage.Step();
    EXPECT_EQ(Take(), "mask Shop ");
    EXPECT_FALSE(Enabled("Gacha") || Enabled("Tab") || Enabled("Plain"));
    // Besides the target, NextNovel stays usable, so that a story can still be tapped on during a
    // forced click.
    EXPECT_TRUE(Enabled("Shop") && Enabled("NextNovel"));

    stage.ClickAt(gacha);
    stage.Click(at("NextNovel"));
    // The tap on Gacha leaves no trace, and the one on NextNovel runs its own action without
    // moving the tutorial on, as there is no "next".
    EXPECT_EQ(Take(), "NextNovel ");

    // The tutorial moves on first; the button's own action runs after, once.
    stage.Click(at("Shop"));
    EXPECT_EQ(Take(), "next Shop ");
    EXPECT_TRUE(Enabled("Gacha") && Enabled("Tab"));
    stage.Click(at("Shop"));
    // The forced click no longer listens, so a second press runs the button's action alone.
    EXPECT_EQ(Take(), "Shop ");
}

TEST_F(ForceClickTest, ADialogIsLoggedOnceWhenItArms) {
    Run(StepForceClick<Button>::NewDialog("Gacha", "tutorial_dialogue_06", {"MainMenu(Clone)"}));
    // The step arms in the first of the three frames; the other two would show a repeated line.
    stage.Step(3);
    EXPECT_EQ(Take(),
              "[Pointer at Gacha with message tutorial_dialogue_06] dialog Gacha tutorial_dialogue_06 ");
    stage.Click(at("Gacha"));
    EXPECT_EQ(Take(), "next Gacha ");
}

TEST_F(ForceClickTest, WaitsWithNothingLockedUntilTheControlIsThere) {
    Run(StepForceClick<Button>::NewPoint("Confirm", {"ConfirmDialog(Clone)"}));
    stage.Step(3);
    // With no dialog on screen the step keeps looking and locks nothing, so the player can still
    // reach the control that opens it.
    EXPECT_EQ(Take(), "");
    EXPECT_TRUE(Enabled("Gacha"));
    stage.Click(at("Gacha"));
    EXPECT_EQ(Take(), "Gacha ");

    const Handle<Node> dialog = stage.Build(
        "{name: ConfirmDialog, children: [{name: Confirm, use: Kit/Button}]}", stage.CanvasNode());
    // The step finds the new button by itself in the next frame and locks the rest only then.
    stage.Step();
    EXPECT_EQ(Take(), "mask Confirm ");
    EXPECT_FALSE(Enabled("Gacha"));
    stage.Click(dialog->Find("Confirm"));
    // Confirm was given no listener, so "next" stands alone.
    EXPECT_EQ(Take(), "next ");
}

TEST_F(ForceClickTest, AToggleWithAClickEventCompletesAndAPlainToggleNever) {
    Run(StepForceClick<ToggleEx>::NewPoint("Tab", {"MainMenu(Clone)"}));
    stage.Step();
    stage.Click(at("Tab"));
    EXPECT_EQ(Take(), "mask Tab next Tab ");

    Run(StepForceClick<Toggle>::NewPoint("Plain", {"MainMenu(Clone)"}));
    stage.Step();
    stage.Click(at("Plain"));
    // The toggle changes its value, but "next" is missing: the step is still waiting, which is why
    // Shop stays locked.
    EXPECT_EQ(Take(), "mask Plain Plain ");
    EXPECT_FALSE(Enabled("Shop"));
}

TEST_F(ForceClickTest, AListThatEndsOrFailsGivesEveryControlBack) {
    // Skipped before the forced click was reached.
    InternalHelper::SetEnableButtonAndToggle(false);
    list = {std::make_shared<Skipper>(), StepForceClick<Button>::NewPoint("Shop", {"MainMenu(Clone)"})};
    controller.RunStep({}, list);
    EXPECT_EQ(Take(), "done ");
    EXPECT_TRUE(Enabled("Shop") && Enabled("Tab"));

    // A target without the control fails when it arms, and stays locked until its list goes.
    stage.log.Expect("find Button component not found in StageCanvas/MainMenu(Clone)/Tab");
    Run(StepForceClick<Button>::NewPoint("Tab", {"MainMenu(Clone)"}));
    stage.Step(2);
    EXPECT_FALSE(Enabled("Shop"));
    // The step cannot complete without its control, so cleaning up the list is what gives the
    // others back.
    controller.Cleanup();
    EXPECT_TRUE(Enabled("Shop"));
}

}  // namespace
}  // namespace qf::TutorialStep
