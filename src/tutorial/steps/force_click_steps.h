/// The step that teaches a screen: it waits for one control, locks every other one, masks the screen around
/// it, and goes on when the player clicks it; the click then does what it always does.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "tutorial/steps/tutorial_step.h"

namespace qf::TutorialStep {

class ForceClickEventHandle;
class WaitingHandle;

/// The part that does not depend on the kind of control.
class StepForceClickCore : public ITutorialStep {
public:
    enum class Type : std::int32_t { Mask = 0 };

    ~StepForceClickCore() override;

    /// The click is asked for even when the control is on screen already.
    ChangeStep BeforeStep() override { return ChangeStep::None; }
    void ExecuteStep(Function function, StepCallback stepCallback) override;
    void Cleanup() override;

protected:
    StepForceClickCore(std::string target, std::string maskTarget, std::string message,
                       std::vector<std::string> parent)
        : gameObjectName(std::move(target)),
          gameObjectMaskName(std::move(maskTarget)),
          message(std::move(message)),
          parentName(std::move(parent)) {}

    /// The control on the target, or the first one below it.
    virtual Handle<Component> FindControl(const Node& target) const = 0;
    virtual std::string ControlKind() const = 0;

    std::string gameObjectName;
    std::string gameObjectMaskName;
    /// The text key of the tutorial dialog; empty for a mask without one.
    std::string message;
    std::string windowName;
    std::vector<std::string> parentName;
    Type type = Type::Mask;
    Handle<ForceClickEventHandle> forceClickEventHandle;
    Handle<WaitingHandle> waitingHandle;

private:
    bool IsOnScreen() const;
    void Arm();

    Function func;
    StepCallback callback;
};

/// Over a kind of control `T`: `Button`, `Toggle` or `ToggleEx`.
template <class T>
class StepForceClickBase : public StepForceClickCore {
protected:
    using StepForceClickCore::StepForceClickCore;

    Handle<Component> FindControl(const Node& target) const override {
        const Handle<T> own = target.GetComponent<T>();
        return own ? Handle<Component>(own) : Handle<Component>(target.GetComponentInChildren<T>());
    }

    std::string ControlKind() const override { return TypeName(typeid(T)); }
};

template <class T>
class StepForceClick : public StepForceClickBase<T> {
public:
    /// Masks the screen and points at `target`.
    static std::shared_ptr<StepForceClick> NewPoint(std::string target,
                                                    std::vector<std::string> parent = {}) {
        return std::shared_ptr<StepForceClick>(new StepForceClick(std::move(target), {}, std::move(parent)));
    }

    /// The same, with the tutorial dialog saying `message` (a text key).
    static std::shared_ptr<StepForceClick> NewDialog(std::string target, std::string message,
                                                     std::vector<std::string> parent = {}) {
        return std::shared_ptr<StepForceClick>(
            new StepForceClick(std::move(target), std::move(message), std::move(parent)));
    }

private:
    StepForceClick(std::string target, std::string message, std::vector<std::string> parent)
        : StepForceClickBase<T>(target, target, std::move(message), std::move(parent)) {}
};

}  // namespace qf::TutorialStep
