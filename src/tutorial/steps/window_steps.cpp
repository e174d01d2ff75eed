/*
 * Runs the steps that change the game and then report `ChangeStep::Next` through the callback
 * given to `ExecuteStep`. The way back to the main menu combines a poll with window events, and a
 * shared token lets whichever comes first finish the step and silences the other. The match steps
 * look up the scene on each run and leave the callback uncalled when there is none. Steps that
 * hold handles or a subscription release them in `Cleanup`, which a new run and the destructor
 * also go through.
 */
#include "tutorial/steps/window_steps.h"

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "match/scene/scene_simulation.h"
#include "tutorial/steps/internal_helper.h"
#include "tutorial/steps/wait_handles.h"
#include "ui/kit/dialogs/dialog.h"
#include "ui/kit/overlays/window_tracker.h"

namespace qf::TutorialStep {

Handle<SceneSimulation> FindSceneSimulation() {
    const Handle<Camera> camera = Camera::Main();
    // Empty without a main camera as well as when that camera carries no such component, so
    // callers test the result once.
    return camera ? camera->GetComponent<SceneSimulation>() : nullptr;
}

// Back to the main menu

std::shared_ptr<StepToMainMenu> StepToMainMenu::New(const std::string& /*ignore*/) {
    // The constructor is private, which `std::make_shared` cannot reach.
    return std::shared_ptr<StepToMainMenu>(new StepToMainMenu());
}

StepToMainMenu::~StepToMainMenu() {
    Cleanup();
}

void StepToMainMenu::ExecuteStep(Function function, StepCallback stepCallback) {
    // Ends an earlier run first, so that its handles and token cannot act on the callbacks stored
    // below.
    Cleanup();
    func = std::move(function);
    callback = std::move(stepCallback);
    // The token carries no data, only a lifetime: the step holds the one strong reference and the
    // lambdas hold weak ones.
    run = std::make_shared<char>();
    const std::weak_ptr<char> thisRun = run;

    if (func.BlockAll) {
        func.BlockAll();
    }
    windowEventHandle = WindowEventHandle::New(
        [this, thisRun](const std::string&, const Handle<Node>&) {
            // Tested before `this` is touched, because the token also expires when the step is
            // destroyed.
            if (!thisRun.expired()) {
                OnWindowOpen();
            }
        },
        {});
    // A window already open without the back button is the place the step leads to: nothing would change
    // the screen under the block, so the step goes on instead of waiting for a window change.
    waitingHandle =
        WaitingHandle::New([this] { return BackButtonShown() || WindowTrackerHelper::IsHaveWindow(); },
                           [this, thisRun] {
                               if (thisRun.expired()) {
                                   return;
                               }
                               // The poll ends on either condition, so the button is looked up
                               // again to tell them apart: with it the player is pointed at it,
                               // without it the step is done.
                               if (!BackButtonShown()) {
                                   Finish();
                               } else if (func.MaskGameObject) {
                                   func.MaskGameObject(InternalHelper::FindTarget(closeButton, {}));
                               }
                           });
}

bool StepToMainMenu::BackButtonShown() const {
    // A lookup that throws counts as a button that isn't shown, so the poll can keep asking while
    // the screen is being built.
    try {
        return static_cast<bool>(InternalHelper::FindTarget(closeButton, {}));
    } catch (const std::exception&) {
        return false;
    }
}

void StepToMainMenu::Finish() {
    // Only once, whichever of the poll and the window events comes first.
    run.reset();
    // A copy, because the call may clean up, restart or destroy this step while the function is
    // still running.
    const StepCallback done = callback;
    CallIfSet(done, ChangeStep::Next);
}

void StepToMainMenu::OnWindowOpen() {
    // Repeated for each window event, as a new window brings buttons of its own. `Finish` leaves
    // them disabled; `Cleanup` enables them.
    InternalHelper::SetEnableButtonAndToggle(false, {closeButton});
    if (!BackButtonShown()) {
        Finish();
    }
}

void StepToMainMenu::Cleanup() {
    InternalHelper::SetEnableButtonAndToggle(true, {closeButton});
    run.reset();
    // Handles are emptied after their cleanup, so a second call finds nothing left to stop.
    if (waitingHandle) {
        waitingHandle->Cleanup();
    }
    waitingHandle = nullptr;
    if (windowEventHandle) {
        windowEventHandle->Cleanup();
    }
    windowEventHandle = nullptr;
}

// Closing the closeable windows

std::shared_ptr<StepClearCloseableUI> StepClearCloseableUI::New() {
    return std::make_shared<StepClearCloseableUI>();
}

void StepClearCloseableUI::ExecuteStep(Function /*func*/, StepCallback callback) {
    for (const Handle<UICloseable>& window : World::Current().FindComponents<UICloseable>()) {
        // Tested at its turn, since closing one window may have ended a later one in the list.
        if (window) {
            window->DoClose();
        }
    }
    callback(ChangeStep::Next);
}

// The demo match

std::shared_ptr<StepKickoff> StepKickoff::New(int32_t startTeam, Action onTransitionIn) {
    auto step = std::make_shared<StepKickoff>();
    step->startTeam = startTeam;
    step->onTransitionIn = std::move(onTransitionIn);
    return step;
}

namespace {

/// Acts on the match scene and goes on at once; outside the match it does neither.
void ActOnMatch(Handle<SceneSimulation>& scene, const StepCallback& callback,
                const std::function<void(SceneSimulation&)>& act) {
    scene = FindSceneSimulation();
    if (scene) {
        // Acts before reporting, because the callback may already start the next step.
        act(*scene);
        callback(ChangeStep::Next);
    }
}

}  // namespace

void StepKickoff::ExecuteStep(Function /*func*/, StepCallback callback) {
    ActOnMatch(scene, callback,
               [this](SceneSimulation& match) { match.Kickoff(startTeam, onTransitionIn, {}); });
}

std::shared_ptr<StepResumeSimulation> StepResumeSimulation::New() {
    return std::make_shared<StepResumeSimulation>();
}

void StepResumeSimulation::ExecuteStep(Function /*func*/, StepCallback callback) {
    ActOnMatch(scene, callback, [](SceneSimulation& match) { match.Pause(false); });
}

std::shared_ptr<StepWaitAtSimulationTick> StepWaitAtSimulationTick::New(uint32_t tick, Action callback) {
    auto step = std::make_shared<StepWaitAtSimulationTick>();
    step->waitTick = tick;
    step->callback = std::move(callback);
    return step;
}

StepWaitAtSimulationTick::~StepWaitAtSimulationTick() {
    Cleanup();
}

void StepWaitAtSimulationTick::ExecuteStep(Function /*func*/, StepCallback stepDone) {
    Cleanup();
    // Stored after `Cleanup`, which would otherwise empty it. Without a match nothing is
    // subscribed and the step keeps waiting.
    stepCallback = std::move(stepDone);
    scene = FindSceneSimulation();
    if (scene) {
        scene->OnUpdateSoccerTime.Add(this, [this](SoccerTime time) { OnUpdateTime(time); });
    }
}

void StepWaitAtSimulationTick::OnUpdateTime(const SoccerTime& time) {
    // Compares with "less than", so a skipped tick doesn't matter: with `waitTick` 300, a clock
    // going from 299 to 302 fires at 302. An empty `stepCallback` means that the step has already
    // fired or was cleaned up.
    if (time.Tick < waitTick || !stepCallback) {
        return;
    }
    if (scene) {
        scene->Pause(true);
    }
    CallIfSet(callback);
    // Emptied before the call, so further clock updates do nothing, and a callback stored by a
    // restart during the call is not wiped.
    const StepCallback done = std::exchange(stepCallback, {});
    done(ChangeStep::Next);
}

void StepWaitAtSimulationTick::Cleanup() {
    if (scene) {
        // The subscription outlasts the firing and ends here, which the destructor relies on so
        // that the event keeps no handler for a dead step.
        scene->OnUpdateSoccerTime.Remove(Owner(this));
    }
    stepCallback = {};
}

}  // namespace qf::TutorialStep
