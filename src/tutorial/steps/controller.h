/// Walks one list of tutorial steps: asks each whether it is needed, runs it, waits for its callback and
/// moves as it says, with touch input off while it decides.
#pragma once

#include <cstdint>
#include <string>

#include "tutorial/steps/tutorial_step.h"

namespace qf::TutorialStep {

class Controller : public Lifetime {
public:
    /// After the list has ended and been cleaned up; never for a list replaced or cleaned up from outside.
    Event<> OnCompleteCallback;
    /// Clears the overlay: before every step decision, and by `Cleanup`.
    Event<> OnClearUI;
    Event<> OnBlockAll;
    Event<const std::string&, Action> OnShowImage;
    Event<const std::string&, Action, const std::string&> OnShowImageWithDialog;
    Event<Handle<Node>> OnMaskObject;
    Event<Handle<Node>> OnPointObject;
    Event<Handle<Node>> OnHightlightObject;
    Event<Handle<Node>> OnHightlightWithoutPointer;
    Event<Handle<Node>, const std::string&> OnDialog;
    Event<const MessageParam&, Action> OnNovelCommand;

    /// Stops the running list, then walks `step` with `param` as the action.
    void RunStep(const TutorialAction& param, const StepList& step);
    /// Cleans up every step of the list, empties it, clears the overlay and lets input through.
    void Cleanup();

    int32_t StepIndex() const { return stepIndex; }
    /// Whether a list is being walked: it has neither ended nor been cleaned up.
    bool Running() const { return !steps.empty(); }

private:
    void RunStep(const TutorialAction& param);
    /// Switches the first UI input dispatcher of the scene off (or on).
    void SetDisableInput(bool set);
    Function MakeFunction(const TutorialAction& param) const;

    StepList steps;
    int32_t stepIndex = 0;
    /// Raised by every list change, so that a callback of a step already cleaned up does nothing.
    uint64_t generation = 0;
};

}  // namespace qf::TutorialStep
