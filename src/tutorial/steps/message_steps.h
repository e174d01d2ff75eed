/// The steps that show something rather than wait for the game: a guide's message, a tutorial picture, a
/// story background laid over the screen, and a timed highlight of one control.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tutorial/steps/tutorial_step.h"

namespace qf {
class ButtonManager;
}

namespace qf::TutorialStep {

class TimerCounter;

/// A line of the running action (or a fixed one), spoken through the story player; a control it names is
/// highlighted, and its buttons kept still, until the line is dismissed.
class StepMessage : public ITutorialStep {
public:
    static std::shared_ptr<StepMessage> New();

    ChangeStep BeforeStep() override { return ChangeStep::None; }
    void ExecuteStep(Function func, StepCallback callback) override;
    void Cleanup() override;

protected:
    std::string hilight;
    std::string message;
    std::string character;
    std::string bg;
    bool customMessage = false;
    /// Gives the highlighted buttons back the state they had; empty when nothing is locked.
    Action onCleanup;

private:
    void LockButtons(const Handle<Node>& target);

    /// Ends with each clean-up, so that a line dismissed after its step has gone moves nothing.
    Lifetime run;
};

/// A message fixed when the list is built.
class StepMessageCustom : public StepMessage {
public:
    static std::shared_ptr<StepMessageCustom> NewCustom(std::string message, std::string character,
                                                        std::string hilight, std::string bg);
};

/// A full-screen tutorial picture, with the guide's dialog when it has a message; it goes on when the player
/// closes the picture.
class StepShowImage : public ITutorialStep {
public:
    static std::shared_ptr<StepShowImage> New(std::string name, std::optional<std::string> message = {});

    ChangeStep BeforeStep() override { return ChangeStep::None; }
    void ExecuteStep(Function func, StepCallback callback) override;
    /// The sequencer's clear removes the picture; a close after this moves nothing.
    void Cleanup() override { run.Renew(); }

private:
    std::string name;
    std::optional<std::string> message;
    Lifetime run;
};

/// Lays a story background over the screen, which stays after the step until a background "empty" removes it.
class StepShowBg : public ITutorialStep {
public:
    static constexpr const char* objName = "BackgroundTutorial";
    static constexpr const char* EMPTY = "empty";

    static std::shared_ptr<StepShowBg> New();

    ChangeStep BeforeStep() override { return ChangeStep::None; }
    void ExecuteStep(Function func, StepCallback callback) override;
    void Cleanup() override { run.Renew(); }

private:
    std::string resName;
    /// Owns the loads, which finish even when the list has moved on.
    Lifetime loads;
    Lifetime run;
};

/// Highlights a control for a while; touches on its picture pass through to what lies below meanwhile.
class StepHightlight : public ITutorialStep {
public:
    static std::shared_ptr<StepHightlight> New(float time, std::string target,
                                               std::vector<std::string> parent);

    ChangeStep BeforeStep() override { return ChangeStep::None; }
    void ExecuteStep(Function func, StepCallback callback) override;
    void Cleanup() override;

private:
    float time = 0;
    std::string targetName;
    std::vector<std::string> parentName;
    Handle<TimerCounter> timerCounter;
};

}  // namespace qf::TutorialStep
