/*
 * Holds one `DataServices` for the run, which `SetupData` replaces as a whole and the other
 * functions look up afresh on each call.
 */
#include "data/store/current_data.h"

#include "engine/base/log.h"
#include "engine/base/run_state.h"

namespace qf::Utility {

void SetupData(DataServices services) {
    RunState<DataServices>() = std::move(services);
}

UserData& CurrentUserData() {
    return *RunState<DataServices>().userData;
}

const Database& CurrentDatabase() {
    const Database* database = RunState<DataServices>().database;
    if (database == nullptr) {
        Fail("the database is used before it is set up");
    }
    return *database;
}

std::optional<StoryPosition> CurrentStoryPosition() {
    const auto& storyPosition = RunState<DataServices>().storyPosition;
    // Asks for the position at this moment; an unset function gives none.
    return storyPosition ? std::optional(storyPosition()) : std::nullopt;
}

}  // namespace qf::Utility
