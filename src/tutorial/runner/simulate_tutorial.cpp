/*
 * Walks a tutorial's steps as a small state machine whose state is the current id and step. Play
 * hands the step to the update callback, and TutorialComplete advances it and calls Play again.
 * Past the last action, Play goes on to the next tutorial in the list or reports completion.
 */
#include "tutorial/runner/simulate_tutorial.h"

#include <algorithm>

namespace qf {

SimulateTutorial::SimulateTutorial(Param param)
    : ignoreNextTutorial(param.IgnoreNextTutorial),
      onUpdateTutorial(std::move(param.OnUpdateTutorial)),
      onTutorialComplete(std::move(param.OnTutorialComplete)),
      tutorialEntries(std::move(param.TutorialEntries)),
      tutorials(std::move(param.Tutorials)) {}

void SimulateTutorial::PlayTutorialId(const std::string& id) {
    // Checked before the state changes, so an unknown id leaves the current tutorial as it was.
    if (!tutorialEntries().Contains(id)) {
        Fail("Not found tutorial {} detail", id);
    }
    tutorialData = TutorialData{.Id = id, .Step = NOT_STARTED};
    StartStep();
}

void SimulateTutorial::StartStep() {
    if (tutorialData && tutorialData->Step == NOT_STARTED) {
        tutorialData->Step = 0;
        Play();
    }
}

void SimulateTutorial::Play() {
    if (!tutorialData || tutorialData->Step == NOT_STARTED) {
        return;
    }
    const Database::Tutorial* tutorial = tutorialEntries().Find(tutorialData->Id);
    if (tutorial == nullptr) {
        return;
    }
    const std::string id = tutorialData->Id;
    const uint32_t step = tutorialData->Step;
    // With three actions, steps 0 to 2 are played and step 3 ends the tutorial; one without
    // actions ends at once.
    if (step < tutorial->Action.size()) {
        // The runner may finish the step at once and come back here before this call returns.
        CallIfSet(onUpdateTutorial, id, step);
        return;
    }
    if (!ignoreNextTutorial) {
        if (const Database::Tutorial* next = NextTutorial(id)) {
            tutorialData = TutorialData{.Id = next->Id, .Step = NOT_STARTED};
            StartStep();
            return;
        }
    }
    // Cleared before the callback, so that a tutorial started from within it is not wiped; the
    // copied id outlives the reset.
    tutorialData.reset();
    CallIfSet(onTutorialComplete, id);
}

void SimulateTutorial::TutorialComplete() {
    if (!tutorialData || tutorialData->Step == NOT_STARTED) {
        return;
    }
    ++tutorialData->Step;
    if (tutorialEntries().Contains(tutorialData->Id)) {
        Play();
    }
}

const Database::Tutorial* SimulateTutorial::NextTutorial(const std::string& id) const {
    const std::vector<Database::Tutorial>& list = tutorials();
    const auto current =
        std::find_if(list.begin(), list.end(), [&id](const Database::Tutorial& row) { return row.Id == id; });
    // An id that is last in the list or absent from it has no successor.
    if (current == list.end() || std::next(current) == list.end()) {
        return nullptr;
    }
    return &*std::next(current);
}

}  // namespace qf
