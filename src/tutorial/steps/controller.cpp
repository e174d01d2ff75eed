/*
 * Walks a list of steps one at a time, moving the index by what each step answers, either before
 * it runs or later through its callback. A step that has to run gets a bundle of functions that
 * forward to this controller's events; the walk then returns, and the step's report resumes it.
 * The walk and the callbacks share the list, the index and the generation, and raising the
 * generation voids the callbacks handed out before. Once the index passes the end, the list is
 * cleaned up and completion is told after that.
 */
#include "tutorial/steps/controller.h"

#include <algorithm>
#include <utility>

#include "engine/canvas/input_dispatcher.h"
#include "engine/scene/world.h"

namespace qf::TutorialStep {

// The new steps are appended, so the cleanup has to come first: it leaves the list empty and the
// index at 0.
void Controller::RunStep(const TutorialAction& param, const StepList& step) {
    Cleanup();
    steps.insert(steps.end(), step.begin(), step.end());
    RunStep(param);
}

void Controller::Cleanup() {
    // Whatever a step of this list still calls back from now on is void.
    ++generation;
    // Going over a copy keeps the steps alive and the loop valid should a step's cleanup change
    // `steps`. Steps that never ran and steps already cleaned up after their report are included,
    // so a step's `Cleanup` must bear being called without `ExecuteStep` and more than once.
    const StepList old = steps;
    for (const std::shared_ptr<ITutorialStep>& step : old) {
        if (step) {
            step->Cleanup();
        }
    }
    steps.clear();
    stepIndex = 0;
    OnClearUI.Invoke();
    SetDisableInput(false);
}

// Loops while steps settle their move in `BeforeStep`, and returns at the first one that has to
// run. An empty list goes straight to completion.
void Controller::RunStep(const TutorialAction& param) {
    while (stepIndex < static_cast<int32_t>(steps.size())) {
        SetDisableInput(true);
        OnClearUI.Invoke();
        // Holds the step through `ExecuteStep`, which may report at once and, through the nested
        // walk, empty the list.
        const std::shared_ptr<ITutorialStep> step = steps[stepIndex];
        // A null entry ends the walk here, and the list still counts as complete.
        if (!step) {
            break;
        }
        switch (step->BeforeStep()) {
            case ChangeStep::None: {
                SetDisableInput(false);
                const uint64_t mine = ++generation;
                // The callback holds the step weakly because a step may store it, as
                // `StepForceClickCore` does; a strong pointer would make the step own itself.
                step->ExecuteStep(MakeFunction(param),
                                  Guard([this, mine, param, weak = std::weak_ptr(step)](ChangeStep move) {
                                      // Only the first report of the step that runs now counts.
                                      if (generation != mine) {
                                          return;
                                      }
                                      // Raised before the cleanup, so that a second report, even
                                      // one set off by that cleanup, is dropped.
                                      ++generation;
                                      if (const std::shared_ptr<ITutorialStep> done = weak.lock()) {
                                          done->Cleanup();
                                      }
                                      const auto size = static_cast<int32_t>(steps.size());
                                      // With three steps and the index at 1, `Next` gives 2,
                                      // `Fallback` 0 and `Skip` 3, which ends the loop. `Fallback`
                                      // at 0 stays at 0, and `None` puts the same step through
                                      // `BeforeStep` again.
                                      switch (move) {
                                          case ChangeStep::Skip:
                                              stepIndex = size;
                                              break;
                                          case ChangeStep::Fallback:
                                              stepIndex = std::max(stepIndex - 1, 0);
                                              break;
                                          case ChangeStep::Next:
                                              ++stepIndex;
                                              break;
                                          case ChangeStep::None:
                                              break;
                                      }
                                      RunStep(param);
                                  }));
                return;
            }
            case ChangeStep::Next:
                ++stepIndex;
                break;
            case ChangeStep::Fallback:
                stepIndex = std::max(stepIndex - 1, 0);
                break;
            case ChangeStep::Skip:
                stepIndex = static_cast<int32_t>(steps.size());
                break;
        }
    }
    // Cleaning up first lets a completion handler start a new list without having it wiped here.
    Cleanup();
    OnCompleteCallback.Invoke();
}

void Controller::SetDisableInput(bool set) {
    if (const Handle<InputDispatcher> dispatcher = World::Current().FindComponent<InputDispatcher>()) {
        dispatcher->SetEnabled(!set);
    }
}

// An entry is filled only if its event has handlers at this moment, so a step must test it before
// calling, as `StepForceClickCore::Arm` does.
Function Controller::MakeFunction(const TutorialAction& param) const {
    Function func;
    if (OnBlockAll.HasHandlers()) {
        func.BlockAll = Guard([this] { OnBlockAll.Invoke(); });
    }
    if (OnShowImage.HasHandlers()) {
        func.ShowImage = Guard([this](const std::string& path, Action onClose) {
            OnShowImage.Invoke(path, std::move(onClose));
        });
    }
    if (OnShowImageWithDialog.HasHandlers()) {
        func.ShowImageWithDialog =
            Guard([this](const std::string& path, Action onClose, const std::string& message) {
                OnShowImageWithDialog.Invoke(path, std::move(onClose), message);
            });
    }
    if (OnMaskObject.HasHandlers()) {
        func.MaskGameObject = Guard([this](Handle<Node> target) { OnMaskObject.Invoke(std::move(target)); });
    }
    if (OnPointObject.HasHandlers()) {
        func.PointGameObject =
            Guard([this](Handle<Node> target) { OnPointObject.Invoke(std::move(target)); });
    }
    if (OnHightlightObject.HasHandlers()) {
        func.HigthlightGameObject =
            Guard([this](Handle<Node> target) { OnHightlightObject.Invoke(std::move(target)); });
    }
    if (OnHightlightWithoutPointer.HasHandlers()) {
        func.HigthlightWithoutPointer =
            Guard([this](Handle<Node> target) { OnHightlightWithoutPointer.Invoke(std::move(target)); });
    }
    if (OnDialog.HasHandlers()) {
        func.MaskWithDialogGameObject = Guard([this](Handle<Node> target, const std::string& message) {
            OnDialog.Invoke(std::move(target), message);
        });
    }
    // Set whether or not there are handlers; it returns its own copy of the action and does not
    // touch the controller.
    func.GetActionParam = [param] { return param; };
    if (OnNovelCommand.HasHandlers()) {
        func.NovelCommand = Guard([this](const MessageParam& message, Action done) {
            OnNovelCommand.Invoke(message, std::move(done));
        });
    }
    return func;
}

}  // namespace qf::TutorialStep
