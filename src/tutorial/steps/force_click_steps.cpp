#include "tutorial/steps/force_click_steps.h"

#include "core/loading/main_canvas.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/hit_test.h"
#include "engine/scene/world.h"
#include "tutorial/steps/internal_helper.h"
#include "tutorial/steps/wait_handles.h"

namespace qf::TutorialStep {
namespace {

/// Whether the player sees the object: it is active and nothing it lies in is faded out, as the lobby's
/// windows are while a photo of the room is taken.
bool IsShown(const Handle<Node>& object) {
    if (!object || !object->IsActive()) {
        return false;
    }
    for (const Node* at = object.Get(); at != nullptr; at = at->ParentNode()) {
        if (const Handle<CanvasGroup> group = at->GetComponent<CanvasGroup>(); group && group->alpha <= 0) {
            return false;
        }
    }
    return true;
}

/// Whether a dialog over the windows takes the touches meant for the object, as the policy dialog does when
/// it opens over a lesson. Locking the screen then would lock the dialog's buttons too, and leave it open for
/// good.
bool CoveredByDialog(const Handle<Node>& object) {
    const Handle<UIMainCanvas> canvas = World::Current().FindComponent<UIMainCanvas>();
    if (!canvas || canvas->OnOverlay(*object)) {
        return false;
    }
    const Handle<Node> hit = HitTest(ScreenBounds(*object).Center());
    return hit && canvas->OnOverlay(*hit);
}

}  // namespace

StepForceClickCore::~StepForceClickCore() {
    if (waitingHandle) {
        waitingHandle->Cleanup();
    }
    if (forceClickEventHandle) {
        forceClickEventHandle->Remove();
    }
}

void StepForceClickCore::ExecuteStep(Function function, StepCallback stepCallback) {
    Cleanup();
    func = std::move(function);
    callback = std::move(stepCallback);
    // Until the control is there, nothing is locked and the player can still use the screen.
    waitingHandle = WaitingHandle::New([this] { return IsOnScreen(); }, [this] { Arm(); });
}

bool StepForceClickCore::IsOnScreen() const {
    // Pointing at a control that the player can't see yet would show the glow round nothing.
    const Handle<Node> target = InternalHelper::TryFindTarget(gameObjectName, parentName);
    return IsShown(target) && !CoveredByDialog(target) &&
           (gameObjectMaskName == gameObjectName ||
            InternalHelper::TryFindTarget(gameObjectMaskName, parentName));
}

void StepForceClickCore::Arm() {
    InternalHelper::SetEnableButtonAndToggle(false);
    InternalHelper::SetHoldEnable(false);
    InternalHelper::SetDraggingEnable(false);

    const Handle<Node> target = InternalHelper::FindTarget(gameObjectName, parentName);
    const Handle<Node> mask = gameObjectMaskName == gameObjectName
                                  ? target
                                  : InternalHelper::FindTarget(gameObjectMaskName, parentName);
    const Handle<Component> control = FindControl(*target);
    if (!control) {
        Fail("find {} component not found in {}", ControlKind(), InternalHelper::GetFullPath(*target));
    }
    control->SetEnabled(true);
    forceClickEventHandle = control->GetNode().AddComponent<ForceClickEventHandle>();
    forceClickEventHandle->Setup([this] {
        const StepCallback done = callback;
        CallIfSet(done, ChangeStep::Next);
    });

    if (!message.empty()) {
        Log::Info("Pointer at {} with message {}", gameObjectName, message);
        if (func.MaskWithDialogGameObject) {
            func.MaskWithDialogGameObject(mask, message);
        }
    } else if (func.MaskGameObject) {
        func.MaskGameObject(mask);
    }

    if (waitingHandle) {
        waitingHandle->Cleanup();
    }
    waitingHandle = nullptr;
}

void StepForceClickCore::Cleanup() {
    InternalHelper::SetEnableButtonAndToggle(true);
    InternalHelper::SetHoldEnable(true);
    InternalHelper::SetDraggingEnable(true);
    if (waitingHandle) {
        waitingHandle->Cleanup();
    }
    waitingHandle = nullptr;
    if (forceClickEventHandle) {
        forceClickEventHandle->Remove();
    }
    forceClickEventHandle = nullptr;
}

}  // namespace qf::TutorialStep
