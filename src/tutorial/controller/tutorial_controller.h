/// The base of a tutorial action table: it maps each action type to its list of steps, runs one action
/// at a time through the sequencer, and shows what the steps ask for on the tutorial overlay.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "tutorial/steps/controller.h"

namespace qf {

class TutorialUIController;

class TutorialController : public Lifetime {
public:
    struct Param {
        /// Outlives the controller.
        TutorialUIController* TutorialUI = nullptr;
        std::function<void(const TutorialStep::MessageParam&, Action)> OnNovelCommand;
    };

    using ActionTable = std::map<std::string, TutorialStep::StepList>;

    TutorialController(const TutorialController&) = delete;
    TutorialController& operator=(const TutorialController&) = delete;
    virtual ~TutorialController();

    /// Once, before the first action: connects the sequencer's requests to the overlay.
    void Setup(Param param);
    /// Plays one action; an action type that the table lacks is logged and never completes.
    void SetAction(const TutorialStep::TutorialAction& param);
    /// Stops the running action and clears the overlay for good.
    void Cleanup();
    void Clear() { Cleanup(); }

    const ActionTable& Actions() const { return actionTutorial; }
    const TutorialStep::Controller& Sequencer() const { return tutorialStep; }

    /// The action's list has ended and the overlay, with any lifted control, is back as it was.
    Event<> OnActionComplete;

protected:
    TutorialController();

    /// Keeps `table` unless a table is set already.
    void SetupAction(ActionTable table);

private:
    ActionTable actionTutorial;
    TutorialStep::Controller tutorialStep;
    TutorialUIController* tutorialUI = nullptr;
};

}  // namespace qf
