/*
 * Raises a target node above the tutorial's block through its canvas or an added one, and locks
 * touches through a canvas group. A lift lives on its own persistent node from New to Cleanup,
 * which undoes the change, runs the action and destroys that node; the target's destruction ends
 * it early. The touch lock sits on the target itself.
 */
#include "tutorial/overlay/change_sorting_layer.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace qf {

QF_COMPONENT(ChangeSortingLayer);
QF_COMPONENT(BlockInput);

Handle<ChangeSortingLayer> ChangeSortingLayer::New(const Handle<Node>& target) {
    const Handle<Node> node = Node::Create("ChangeSortingLayer");
    node->MakePersistent();
    const Handle<ChangeSortingLayer> layer = node->AddComponent<ChangeSortingLayer>();
    layer->Lift(target);
    return layer;
}

void ChangeSortingLayer::Lift(const Handle<Node>& lifted) {
    target = lifted;
    // With a null target the lift holds no canvas or tracker, so a later Cleanup just runs its
    // action and destroys the node.
    if (!target) {
        return;
    }
    canvas = target->GetComponent<Canvas>();
    if (canvas) {
        backupLayer = canvas->sortingLayer;
        canvas->sortingLayer = TutorialFocusLayerName;
    } else {
        // Every graphic below a canvas of its own takes touches as before, so the target stays usable.
        canvas = target->AddComponent<Canvas>();
        canvas->overrideSorting = true;
        canvas->sortingOrder += RAISED_ORDER;
    }
    destoryTracker = target->AddComponent<TutorialStep::DestoryTracker>();
    destoryTracker->Setup(Guard([this] { OnTargetDestroyed(); }));
}

void ChangeSortingLayer::OnTargetDestroyed() {
    destoryed = true;
    // Stops a restore that waits for the frame's end, which would otherwise finish a second time.
    // The action of a Cleanup under way still runs.
    restoring.Stop();
    CallIfSet(std::exchange(cleanupAction, {}));
    DestroyNode();
}

void ChangeSortingLayer::Cleanup(Action action) {
    if (cleaning) {
        return;
    }
    cleaning = true;
    cleanupAction = std::move(action);
    if (destoryTracker) {
        destoryTracker->Cleanup();
    }
    // An added canvas gives up its own sorting now and is removed after the frame; the other cases
    // finish inside this call.
    if (backupLayer.empty() && canvas) {
        canvas->overrideSorting = false;
        restoring = StartRoutine(RestoreAfterFrame());
        return;
    }
    Restore();
    Finish();
}

Routine ChangeSortingLayer::RestoreAfterFrame() {
    co_await EndOfFrame();
    Restore();
    Finish();
}

void ChangeSortingLayer::Restore() {
    if (canvas) {
        if (backupLayer.empty()) {
            canvas->RemoveComponentNow();
        } else {
            canvas->sortingLayer = backupLayer;
        }
    }
    if (destoryTracker) {
        destoryTracker->RemoveComponentNow();
    }
}

void ChangeSortingLayer::Finish() {
    CallIfSet(std::exchange(cleanupAction, {}));
    // Asked after the action, which may already have led to this node's destruction.
    if (!GetNode().IsDestroyPending()) {
        DestroyNode();
    }
}

void BlockInput::Start() {
    canvasGroup = GetComponent<CanvasGroup>();
    if (canvasGroup) {
        Log::Warning("CanvasGroup component is already added to {}", GetNode().name);
        interactableBefore = canvasGroup->interactable;
        catchesTouchesBefore = canvasGroup->catchesTouches;
    } else {
        canvasGroup = GetNode().AddComponent<CanvasGroup>();
        addedGroup = true;
    }
    canvasGroup->interactable = false;
    canvasGroup->catchesTouches = false;
}

void BlockInput::Cleanup() {
    // Null when Start has not run yet: nothing was changed, so only the component goes.
    if (canvasGroup) {
        if (addedGroup) {
            canvasGroup->RemoveComponentNow();
        } else {
            canvasGroup->interactable = interactableBefore;
            canvasGroup->catchesTouches = catchesTouchesBefore;
        }
        canvasGroup = nullptr;
    }
    RemoveComponent();
}

}  // namespace qf
