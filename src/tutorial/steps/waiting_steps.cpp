/*
 * Holds the list until a scene is loaded or a polled condition comes true. The scene steps look at
 * the present state only in `BeforeStep`; `ExecuteStep` just listens for later loads, so the check
 * has to come first or a scene that is already there is waited for in vain. The other waits share
 * `StepWaitPoll`, which tests `Holds` through a `WaitingHandle` at the end of each frame and asks
 * for the next step once it is true.
 */
#include "tutorial/steps/waiting_steps.h"

#include "data/store/match_advice.h"
#include "engine/scene/world.h"
#include "tutorial/steps/internal_helper.h"
#include "tutorial/steps/wait_handles.h"

namespace qf::TutorialStep {
namespace {

bool IsActiveScene(std::string_view name) {
    const Handle<Scene> scene = World::Current().ActiveScene();
    // While there is no active scene, no name matches.
    return scene && scene->Name() == name;
}

/// The match scene is loaded on top of its stadium's lighting, which stays the active scene.
bool IsMatchShown() {
    return static_cast<bool>(World::Current().FindScene("Simulation"));
}

}  // namespace

std::shared_ptr<WaitServer> WaitServer::New() {
    return std::shared_ptr<WaitServer>(new WaitServer());
}

// Scenes

std::shared_ptr<StepWaitScene> StepWaitScene::New(std::string sceneName) {
    return std::shared_ptr<StepWaitScene>(new StepWaitScene(std::move(sceneName)));
}

StepWaitScene::~StepWaitScene() = default;

ChangeStep StepWaitScene::BeforeStep() {
    return IsActiveScene(sceneName) ? ChangeStep::Next : ChangeStep::None;
}

void StepWaitScene::ExecuteStep(Function /*func*/, StepCallback stepCallback) {
    Log::Info("wait scene execute");
    callback = std::move(stepCallback);
    // Replacing the lifetime ends the subscription of an earlier run, so one load is not answered
    // twice.
    listening = std::make_unique<Lifetime>();
    World::Current().sceneLoaded.Add(*listening, [this](const Handle<Scene>& scene, LoadSceneMode /*mode*/) {
        // Loads of other scenes are ignored and the wait goes on.
        if (!scene || scene->Name() != sceneName) {
            return;
        }
        // Calling back cleans this step up, and may start it again.
        const std::string name = sceneName;
        // The callback is taken out and the subscription ended before the call. Done afterwards,
        // this would wipe the new callback and subscription of a step that was started again from
        // inside the call.
        const StepCallback done = std::exchange(callback, nullptr);
        listening.reset();
        CallIfSet(done, ChangeStep::Next);
        Log::Info("Tutorial wait scene {} complete", name);
    });
}

void StepWaitScene::Cleanup() {
    // With the subscription gone, a later load moves nothing. On a step that never ran both fields
    // are already empty.
    listening.reset();
    callback = nullptr;
}

std::shared_ptr<StepCheckSimulationScene> StepCheckSimulationScene::New() {
    return std::shared_ptr<StepCheckSimulationScene>(new StepCheckSimulationScene());
}

StepCheckSimulationScene::~StepCheckSimulationScene() = default;

ChangeStep StepCheckSimulationScene::BeforeStep() {
    return IsMatchShown() ? ChangeStep::Next : ChangeStep::None;
}

void StepCheckSimulationScene::ExecuteStep(Function /*func*/, StepCallback stepCallback) {
    Log::Info("wait scene execute");
    callback = std::move(stepCallback);
    listening = std::make_unique<Lifetime>();
    World::Current().sceneLoaded.Add(*listening, [this](const Handle<Scene>& scene, LoadSceneMode /*mode*/) {
        // Two scenes decide the wait: "Simulation" means the match has come, "Lobby" that the
        // player is back without it. Any other load, such as a stadium's lighting, is passed over.
        if (!scene || (scene->Name() != "Simulation" && scene->Name() != "Lobby")) {
            return;
        }
        // Returning to the lobby ends the whole list, since its following steps are meant for the
        // match.
        const ChangeStep move = scene->Name() == "Simulation" ? ChangeStep::Next : ChangeStep::Skip;
        const StepCallback done = std::exchange(callback, nullptr);
        listening.reset();
        CallIfSet(done, move);
    });
}

void StepCheckSimulationScene::Cleanup() {
    listening.reset();
    callback = nullptr;
}

// Polls

StepWaitPoll::~StepWaitPoll() {
    // The handle's object outlives scene changes and its condition points back at this step, so a
    // poll left running would call `Holds` on a destroyed step.
    if (waitingHandle) {
        waitingHandle->Cleanup();
    }
}

void StepWaitPoll::ExecuteStep(Function /*func*/, StepCallback stepCallback) {
    // Stops the poll of an earlier run, so that one at most is testing for this step.
    Cleanup();
    // The first test comes at the end of the frame, so the callback does not run inside this call
    // even if the condition already holds.
    waitingHandle = WaitingHandle::New(
        [this] { return Holds(); },
        [stepCallback = std::move(stepCallback)] { CallIfSet(stepCallback, ChangeStep::Next); });
}

void StepWaitPoll::Cleanup() {
    if (waitingHandle) {
        waitingHandle->Cleanup();
    }
    waitingHandle = nullptr;
}

std::shared_ptr<StepWaitUIOpen> StepWaitUIOpen::New(std::string targetName,
                                                    std::vector<std::string> parentName) {
    return std::shared_ptr<StepWaitUIOpen>(new StepWaitUIOpen(std::move(targetName), std::move(parentName)));
}

// With parents, a target that is switched off counts as open too: parent "Lobby" and target "Shop"
// hold as soon as an active "Lobby" has a "Shop" below it. Without parents the target must be
// active.
bool StepWaitUIOpen::Holds() {
    return static_cast<bool>(InternalHelper::TryFindTarget(targetName, parentName));
}

std::shared_ptr<StepWaitUIClose> StepWaitUIClose::New(std::string targetName,
                                                      std::vector<std::string> parentName) {
    return std::shared_ptr<StepWaitUIClose>(
        new StepWaitUIClose(std::move(targetName), std::move(parentName)));
}

std::shared_ptr<StepWaitUIActive> StepWaitUIActive::New(bool flag, std::string targetName,
                                                        std::vector<std::string> parentName) {
    return std::shared_ptr<StepWaitUIActive>(
        new StepWaitUIActive(flag, std::move(targetName), std::move(parentName)));
}

bool StepWaitUIActive::Holds() {
    const Handle<Node> target = InternalHelper::TryFindTarget(targetName, parentName);
    // This compares the object's own switch, whatever its parents' state. A missing target
    // satisfies neither value of `flag`, and waiting for `false` needs parents, because without
    // them a switched-off target is not found.
    return target && target->ActiveSelf() == flag;
}

std::shared_ptr<StepWaitUICallback> StepWaitUICallback::New(std::string targetName,
                                                            ObjectCallback objCallback,
                                                            std::vector<std::string> parentName) {
    return std::shared_ptr<StepWaitUICallback>(
        new StepWaitUICallback(std::move(targetName), std::move(objCallback), std::move(parentName)));
}

bool StepWaitUICallback::Holds() {
    const Handle<Node> found = InternalHelper::TryFindTarget(targetName, parentName);
    // The object is handed over before the step moves on, so the following step can rely on what
    // the callback did. Until the object is found, nothing is called and the wait continues.
    if (found && objCallback) {
        objCallback(found);
    }
    return static_cast<bool>(found);
}

std::shared_ptr<StepWaitStageClear> StepWaitStageClear::New(int32_t stage) {
    return std::shared_ptr<StepWaitStageClear>(new StepWaitStageClear(stage));
}

bool StepWaitStageClear::Holds() {
    // Asked afresh at each test, so a stage cleared during the wait is noticed.
    return Utility::CheckStageClear(stage);
}

}  // namespace qf::TutorialStep
