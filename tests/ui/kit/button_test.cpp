/*
 * Plays presses on two button components through a `Stage` and checks which callbacks run.
 * `ButtonManager` sorts a press into click or hold by its length, and `BlockingButton` turns
 * itself and its listed siblings off before it calls back. Callbacks append to a string or add to
 * a number, so a missing, doubled or early call changes the result.
 */
#include <gtest/gtest.h>

#include "tests/support/stage.h"
#include "ui/kit/buttons/button_manager.h"

namespace qf {
namespace {

TEST(ButtonManager, APressIsEitherAClickOrAHold) {
    Stage stage;
    std::string calls;
    const auto button = stage.Show("Kit/Button")->GetComponent<ButtonManager>();
    button->AddListener([&] { calls += "replaced "; });
    // A second `AddListener` takes the place of the first, so "replaced" is not heard below.
    button->AddListener([&] { calls += "click "; });
    const auto press = [&](float seconds) {
        stage.Hold(button->GetNode(), seconds);
        return std::exchange(calls, "");
    };

    EXPECT_EQ(press(0.6F), "click ");
    // Without a hold listener a press of 0.6 s still counts as a click; with one, the limit lies
    // between 0.4 s and 0.6 s.
    button->AddHoldListender([&] { calls += "hold "; });
    EXPECT_EQ(press(0.6F), "hold ");
    EXPECT_EQ(press(0.4F), "click ");

    const Vec2 place = stage.Aim(button->GetNode());
    button->Interatable(false);
    stage.HoldAt(place, 0.6F);
    stage.ClickAt(place);
    EXPECT_EQ(calls, "");
}

TEST(BlockingButton, BlocksItselfAndItsSiblingsBeforeItsCallback) {
    Stage stage;
    const Handle<Node> row = stage.Build(R"(
        children:
          - {name: One, use: Kit/Button, without: [ButtonManager], BlockingButton: {otherButtons: [Ten]}}
          - {name: Ten, use: Kit/Button, at: [400, 0]})",
                                         stage.CanvasNode());
    const auto one = row->GetComponentInChildren<BlockingButton>();
    const auto ten = row->Find("Ten")->GetComponent<ButtonManager>();
    int requests = 0;
    // Adds 100 if the sibling can still be pressed at this moment, so a total of 1 proves both the
    // order and that the second click was ignored.
    one->AddListener([&] { requests += ten->IsInteractable() ? 100 : 1; });

    const Vec2 place = stage.Aim("One");
    stage.ClickAt(place);
    stage.ClickAt(place);
    EXPECT_EQ(requests, 1);
    one->SetInteractableButtons(true);
    stage.ClickAt(place);
    EXPECT_EQ(requests, 2);
}

}  // namespace
}  // namespace qf
