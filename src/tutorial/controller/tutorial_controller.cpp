/*
 * Sits between a sequencer of tutorial steps and the overlay that draws them. Setup forwards the
 * sequencer's requests to the overlay, SetupAction supplies the step lists, and SetAction then
 * starts one by its type. Both the end of an action and Cleanup go through the overlay's
 * ClearReal.
 */
#include "tutorial/controller/tutorial_controller.h"

#include "tutorial/overlay/tutorial_ui_controller.h"

namespace qf {

TutorialController::TutorialController() {
    // Completion is announced from ClearReal's callback, not directly, so listeners hear it after
    // the overlay's clearing. Without an overlay this handler announces nothing.
    tutorialStep.OnCompleteCallback.Add(this, [this] {
        if (tutorialUI != nullptr) {
            tutorialUI->ClearReal(Guard([this] { OnActionComplete.Invoke(); }));
        }
    });
}

TutorialController::~TutorialController() = default;

void TutorialController::Setup(Param param) {
    tutorialUI = param.TutorialUI;
    // Connected ahead of the null check, so story commands reach their handler even when there is
    // no overlay.
    if (param.OnNovelCommand) {
        tutorialStep.OnNovelCommand.Add(this, std::move(param.OnNovelCommand));
    }
    if (tutorialUI == nullptr) {
        return;
    }
    TutorialUIController& ui = *tutorialUI;
    tutorialStep.OnBlockAll.Add(this, [&ui] { ui.BlockAll(); });
    tutorialStep.OnShowImage.Add(
        this, [&ui](const std::string& path, Action onClose) { ui.Image(path, std::move(onClose)); });
    tutorialStep.OnShowImageWithDialog.Add(
        this, [&ui](const std::string& path, Action onClose, const std::string& message) {
            ui.ImageWithDialog(path, std::move(onClose), message);
        });
    tutorialStep.OnMaskObject.Add(this, [&ui](Handle<Node> target) { ui.Mask(target); });
    tutorialStep.OnPointObject.Add(this, [&ui](Handle<Node> target) { ui.Point(target); });
    tutorialStep.OnHightlightObject.Add(this, [&ui](Handle<Node> target) { ui.Highlight(target); });
    tutorialStep.OnHightlightWithoutPointer.Add(
        this, [&ui](Handle<Node> target) { ui.HighlightWithOutPointer(target); });
    tutorialStep.OnDialog.Add(
        this, [&ui](Handle<Node> target, const std::string& message) { ui.MaskWithDialog(target, message); });
    tutorialStep.OnClearUI.Add(this, [&ui] { ui.Clear(); });
}

void TutorialController::SetupAction(ActionTable table) {
    // An empty table counts as not set, so a later call can still fill it.
    if (actionTutorial.empty()) {
        actionTutorial = std::move(table);
    }
}

void TutorialController::SetAction(const TutorialStep::TutorialAction& param) {
    const auto found = actionTutorial.find(param.Type);
    if (found == actionTutorial.end()) {
        Log::Error("tutorial action {} not found", param.Type);
        Clear();
        return;
    }
    tutorialStep.RunStep(param, found->second);
}

void TutorialController::Cleanup() {
    // The steps are stopped before the overlay is cleared. The empty callback means that this
    // clearing does not raise OnActionComplete, unlike the one at the end of an action.
    tutorialStep.Cleanup();
    if (tutorialUI != nullptr) {
        tutorialUI->ClearReal({});
    }
}

}  // namespace qf
