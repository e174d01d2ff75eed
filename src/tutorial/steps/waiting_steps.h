/// Steps that show nothing: they hold their list until the game reaches the state the next step needs,
/// and are passed over when it holds already.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tutorial/steps/tutorial_step.h"

namespace qf::TutorialStep {

class WaitingHandle;

/// Never calls back: the list stays here until the server's next tutorial step replaces it.
class WaitServer : public ITutorialStep {
public:
    static std::shared_ptr<WaitServer> New();

    ChangeStep BeforeStep() override { return ChangeStep::None; }
    void ExecuteStep(Function /*func*/, StepCallback /*callback*/) override {}
    void Cleanup() override {}

private:
    WaitServer() = default;
};

/// Goes on once the scene of that name is the active one, or has loaded.
class StepWaitScene : public ITutorialStep {
public:
    static std::shared_ptr<StepWaitScene> New(std::string sceneName);
    ~StepWaitScene() override;

    ChangeStep BeforeStep() override;
    void ExecuteStep(Function func, StepCallback stepCallback) override;
    void Cleanup() override;

private:
    explicit StepWaitScene(std::string sceneName) : sceneName(std::move(sceneName)) {}

    std::string sceneName;
    StepCallback callback;
    std::unique_ptr<Lifetime> listening;
};

/// Goes on when the match scene loads; ends the list when the lobby loads instead.
class StepCheckSimulationScene : public ITutorialStep {
public:
    static std::shared_ptr<StepCheckSimulationScene> New();
    ~StepCheckSimulationScene() override;

    ChangeStep BeforeStep() override;
    void ExecuteStep(Function func, StepCallback stepCallback) override;
    void Cleanup() override;

private:
    StepCheckSimulationScene() = default;

    StepCallback callback;
    std::unique_ptr<Lifetime> listening;
};

/// What the poll steps share: a wait at the end of every frame until `Holds`, passed over when it holds at
/// once.
class StepWaitPoll : public ITutorialStep {
public:
    ~StepWaitPoll() override;

    ChangeStep BeforeStep() override { return Holds() ? ChangeStep::Next : ChangeStep::None; }
    void ExecuteStep(Function func, StepCallback stepCallback) override;
    void Cleanup() override;

protected:
    virtual bool Holds() = 0;

    Handle<WaitingHandle> waitingHandle;
};

/// A poll on `targetName` below the chain `parentName`.
class StepWaitTarget : public StepWaitPoll {
protected:
    StepWaitTarget(std::string targetName, std::vector<std::string> parentName)
        : targetName(std::move(targetName)), parentName(std::move(parentName)) {}

    std::string targetName;
    std::vector<std::string> parentName;
};

/// Goes on once the target is found.
class StepWaitUIOpen : public StepWaitTarget {
public:
    static std::shared_ptr<StepWaitUIOpen> New(std::string targetName,
                                               std::vector<std::string> parentName = {});

protected:
    using StepWaitTarget::StepWaitTarget;

    bool Holds() override;
};

/// Goes on once the target is no longer found.
class StepWaitUIClose : public StepWaitUIOpen {
public:
    static std::shared_ptr<StepWaitUIClose> New(std::string targetName,
                                                std::vector<std::string> parentName = {});

protected:
    using StepWaitUIOpen::StepWaitUIOpen;

    bool Holds() override { return !StepWaitUIOpen::Holds(); }
};

/// Always waits, until the target's own active flag equals `flag`; a target that can't be found is waited
/// for too.
class StepWaitUIActive : public StepWaitTarget {
public:
    static std::shared_ptr<StepWaitUIActive> New(bool flag, std::string targetName,
                                                 std::vector<std::string> parentName = {});

    ChangeStep BeforeStep() override { return ChangeStep::None; }

protected:
    bool Holds() override;

private:
    StepWaitUIActive(bool flag, std::string targetName, std::vector<std::string> parentName)
        : StepWaitTarget(std::move(targetName), std::move(parentName)), flag(flag) {}

    bool flag;
};

/// As `StepWaitUIOpen`, and hands the found object to `objCallback` once, as soon as it is found.
class StepWaitUICallback : public StepWaitTarget {
public:
    using ObjectCallback = std::function<void(const Handle<Node>& obj)>;

    static std::shared_ptr<StepWaitUICallback> New(std::string targetName, ObjectCallback objCallback,
                                                   std::vector<std::string> parentName = {});

protected:
    bool Holds() override;

private:
    StepWaitUICallback(std::string targetName, ObjectCallback objCallback,
                       std::vector<std::string> parentName)
        : StepWaitTarget(std::move(targetName), std::move(parentName)), objCallback(std::move(objCallback)) {}

    ObjectCallback objCallback;
};

/// Goes on once the story has reached that stage of the first map.
class StepWaitStageClear : public StepWaitPoll {
public:
    static std::shared_ptr<StepWaitStageClear> New(int32_t stage);

protected:
    bool Holds() override;

private:
    explicit StepWaitStageClear(int32_t stage) : stage(stage) {}

    int32_t stage;
};

}  // namespace qf::TutorialStep
