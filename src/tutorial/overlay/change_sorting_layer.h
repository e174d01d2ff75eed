/// Lifts a control above the tutorial's block, and locks a control's touches, for as long as a step needs.
#pragma once

#include <string>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/scene/component.h"
#include "tutorial/steps/wait_handles.h"

namespace qf {

/// Lives on a node of its own, so that it can put the target back after the target's own frame has ended.
class ChangeSortingLayer : public Component {
public:
    static constexpr const char* TutorialFocusLayerName = "TutorialFocus";
    /// What a canvas added for the lift sorts above the screen it lies on.
    static constexpr int RAISED_ORDER = 1000;

    /// Makes the lift's node and lifts `target`; the node outlives scene loads, as the target may.
    static Handle<ChangeSortingLayer> New(const Handle<Node>& target);

    /// Puts the target back, then calls `action`: at once, or one frame later for a canvas that was added.
    /// A second call while the first is under way is ignored.
    void Cleanup(Action action);

    const Handle<Node>& Target() const { return target; }

private:
    void Lift(const Handle<Node>& lifted);
    Routine RestoreAfterFrame();
    void Restore();
    void Finish();
    void OnTargetDestroyed();

    Handle<Canvas> canvas;
    /// The sorting layer before the lift; empty when the canvas was added for it.
    std::string backupLayer;
    Handle<TutorialStep::DestoryTracker> destoryTracker;
    RoutineHandle restoring;
    Action cleanupAction;
    bool destoryed = false;
    bool cleaning = false;
    Handle<Node> target;
};

/// Keeps the touches of the node it is added to from reaching its controls.
class BlockInput : public Component {
public:
    /// Gives the touches back and removes the lock.
    void Cleanup();

protected:
    void Start() override;

private:
    Handle<CanvasGroup> canvasGroup;
    /// A group that the node had before keeps its own settings afterwards.
    bool addedGroup = false;
    bool interactableBefore = true;
    bool catchesTouchesBefore = true;
};

}  // namespace qf
