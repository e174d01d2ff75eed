/// Plays a tutorial on the client alone: it walks the steps of one tutorial and hands each to a runner,
/// moving on whenever the runner reports the step done.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/database.h"
#include "engine/base/event.h"
#include "engine/base/log.h"

namespace qf {

class SimulateTutorial {
public:
    /// The step of a tutorial that has been chosen but not yet started.
    static constexpr uint32_t NOT_STARTED = 255;

    using Entries = KeyedTable<std::string, Database::Tutorial>;

    struct TutorialData {
        std::string Id;
        /// `NOT_STARTED`, the step to play, or the action count once the tutorial is done.
        uint32_t Step = NOT_STARTED;
    };

    struct Param {
        /// Ends each tutorial on its own, without going on to the one after it.
        bool IgnoreNextTutorial = false;
        /// Asked on every use, so the tables may be loaded after this object is made.
        std::function<const Entries&()> TutorialEntries;
        std::function<const std::vector<Database::Tutorial>&()> Tutorials;
        std::function<void(const std::string& id, uint32_t step)> OnUpdateTutorial;
        std::function<void(const std::string& id)> OnTutorialComplete;
    };

    explicit SimulateTutorial(Param param);

    /// Starts tutorial `id` from its first step; throws when the game data has no such tutorial.
    void PlayTutorialId(const std::string& id);
    /// The runner has finished the current step: plays the next one.
    void TutorialComplete();

    const std::optional<TutorialData>& Current() const { return tutorialData; }

private:
    void StartStep();
    void Play();
    /// The tutorial after `id` in the ordered list, or none.
    const Database::Tutorial* NextTutorial(const std::string& id) const;

    std::optional<TutorialData> tutorialData;
    bool ignoreNextTutorial = false;
    std::function<void(const std::string&, uint32_t)> onUpdateTutorial;
    std::function<void(const std::string&)> onTutorialComplete;
    std::function<const Entries&()> tutorialEntries;
    std::function<const std::vector<Database::Tutorial>&()> tutorials;
};

}  // namespace qf
