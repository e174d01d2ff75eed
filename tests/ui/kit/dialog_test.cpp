/*
 * Opens dialogs, leaves them in different ways and compares the log of actions that ran. The
 * fixture's `Note` makes an action that appends a word to `calls`, and `OpenConfirm` wires such
 * actions to confirm, close and cleanup. Because all write to one string, a check covers order and
 * number of calls together.
 */
#include <gtest/gtest.h>

#include "tests/support/stage.h"
#include "ui/kit/dialogs/confirm_dialog.h"
#include "ui/kit/dialogs/message_dialogs.h"

namespace qf {
namespace {

class DialogTest : public testing::Test {
protected:
    Action Note(std::string text) {
        // Copies the text but keeps a plain pointer to the fixture, so the action must not run
        // after the fixture is gone.
        return [this, text] { calls += text; };
    }

    Handle<UIConfirmDialog> OpenConfirm() {
        const auto dialog = stage.Show("Prefabs/Dialogs/ConfirmDialog")->GetComponent<UIConfirmDialog>();
        dialog->Setup({.Title = "Kick off?",
                       .Content = "{0} is still napping. Start the match anyway?",
                       .Confirm = "Play",
                       .Close = "Wait",
                       .OnConfirm = Note("confirm "),
                       .OnClose = Note("close "),
                       .args = {"Mochi"}});
        dialog->AddCleanupEvent(Note("cleanup"));
        return dialog;
    }

    // Declared before `stage` and so destroyed after it: an action that runs while the stage is
    // torn down still has a live string to write to.
    std::string calls;
    Stage stage;
};

TEST_F(DialogTest, EachWayOutRunsItsActionAndTheCleanUpOnce) {
    const std::pair<const char*, const char*> cases[]{
        {"Confirm", "confirm cleanup"},
        {"Cancel", "close cleanup"},
        {"CloseButton", "close cleanup"},
    };
    for (const auto& [button, expected] : cases) {
        const Handle<UIConfirmDialog> dialog = OpenConfirm();
        stage.Click(button);
        stage.Step();
        EXPECT_FALSE(dialog) << button;
        // Empties `calls` for the next case as it compares.
        EXPECT_EQ(std::exchange(calls, ""), expected) << button;
    }

    // Destroying the node without pressing a button runs the cleanup but neither the confirm nor
    // the close action.
    OpenConfirm()->DestroyNode();
    stage.Step();
    EXPECT_EQ(calls, "cleanup");
}

TEST_F(DialogTest, AFailingCleanUpIsLoggedAndTheDialogStillClosesOnce) {
    stage.log.Expect("the bag is gone");
    const Handle<UIConfirmDialog> dialog = OpenConfirm();
    // Sits between two cleanups that only write. The final " after" shows that the throw does not
    // stop the events that follow it.
    dialog->AddCleanupEvent([] { throw std::runtime_error("the bag is gone"); });
    dialog->AddCleanupEvent(Note(" after"));
    stage.Click("Confirm");
    stage.Step();
    EXPECT_FALSE(dialog);
    EXPECT_EQ(calls, "confirm cleanup after");
}

TEST_F(DialogTest, AFatalErrorHasOnlyItsButton) {
    stage.Show("Prefabs/Dialogs/FetalErrorDialog")->GetComponent<UIFetalError>()->Setup("Oh no", Note("ok"));
    EXPECT_FALSE(stage.Find("CloseButton"));
    stage.Click("Confirm");
    EXPECT_EQ(calls, "ok");
}

TEST_F(DialogTest, FitsEveryShapeOfScreen) {
    stage.Show("Kit/Window");
    OpenConfirm();
    // The widths give ratios of about 1.78, 1.33 and 2.33 at the same height.
    for (const Vec2i& size : {Vec2i(1280, 720), Vec2i(960, 720), Vec2i(1680, 720)}) {
        stage.Resize(size);
        stage.StepSeconds(0.5F);
        stage.Picture("confirm-" + std::to_string(size.x));
        EXPECT_TRUE(stage.CanTouch("Confirm") && stage.CanTouch("CloseButton"));
    }
}

}  // namespace
}  // namespace qf
