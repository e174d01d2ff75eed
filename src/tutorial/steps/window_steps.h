/// Steps that act on the game itself: back to the main menu, close every closeable window, and drive the
/// tutorial's demo match (kick off, stop at a tick of the clock, play on).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "tutorial/steps/tutorial_step.h"

namespace qf {
class SceneSimulation;
struct SoccerTime;
}  // namespace qf

namespace qf::TutorialStep {

class WaitingHandle;
class WindowEventHandle;

/// The match scene's driver, on the main camera; empty outside the match.
Handle<SceneSimulation> FindSceneSimulation();

/// Leads the player back to the main menu through the header's back button: every window on the way keeps
/// only that button usable, and the first window without it ends the step.
class StepToMainMenu final : public ITutorialStep {
public:
    static constexpr const char* BackBtn = "HeaderBackBtn";

    /// `ignore` has no effect; the lists pass an empty one.
    static std::shared_ptr<StepToMainMenu> New(const std::string& ignore = {});
    ~StepToMainMenu() override;

    ChangeStep BeforeStep() override { return ChangeStep::None; }
    void ExecuteStep(Function func, StepCallback callback) override;
    void Cleanup() override;

private:
    StepToMainMenu() = default;
    bool BackButtonShown() const;
    void Finish();
    void OnWindowOpen();

    std::string closeButton = BackBtn;
    Handle<WindowEventHandle> windowEventHandle;
    Handle<WaitingHandle> waitingHandle;
    Function func;
    StepCallback callback;
    /// Ends the callbacks of the run that a cleanup stopped.
    std::shared_ptr<char> run;
};

/// Closes every open closeable window, and goes on at once.
class StepClearCloseableUI : public ITutorialStep {
public:
    static std::shared_ptr<StepClearCloseableUI> New();

    ChangeStep BeforeStep() override { return ChangeStep::None; }
    void ExecuteStep(Function func, StepCallback callback) override;
    void Cleanup() override {}
};

/// Starts the demo match's kick-off and goes on without waiting for it.
class StepKickoff : public ITutorialStep {
public:
    /// `onTransitionIn` runs once the kick-off curtain has closed.
    static std::shared_ptr<StepKickoff> New(int32_t startTeam, Action onTransitionIn);

    ChangeStep BeforeStep() override { return ChangeStep::None; }
    void ExecuteStep(Function func, StepCallback callback) override;
    void Cleanup() override {}

private:
    int32_t startTeam = 0;
    Action onTransitionIn;
    Handle<SceneSimulation> scene;
};

/// Lets a paused match play on.
class StepResumeSimulation : public ITutorialStep {
public:
    static std::shared_ptr<StepResumeSimulation> New();

    ChangeStep BeforeStep() override { return ChangeStep::None; }
    void ExecuteStep(Function func, StepCallback callback) override;
    void Cleanup() override {}

private:
    Handle<SceneSimulation> scene;
};

/// Waits until the match clock shows `tick` (in any half), pauses the match, runs `callback` and goes on.
class StepWaitAtSimulationTick final : public ITutorialStep, public Lifetime {
public:
    static std::shared_ptr<StepWaitAtSimulationTick> New(uint32_t tick, Action callback);
    ~StepWaitAtSimulationTick() override;

    ChangeStep BeforeStep() override { return ChangeStep::None; }
    void ExecuteStep(Function func, StepCallback callback) override;
    void Cleanup() override;

private:
    void OnUpdateTime(const SoccerTime& time);

    Handle<SceneSimulation> scene;
    Action callback;
    StepCallback stepCallback;
    uint32_t waitTick = 0;
};

}  // namespace qf::TutorialStep
