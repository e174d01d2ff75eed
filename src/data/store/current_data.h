// The database and the player that the functions of Utility read, at the moment of each call.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "data/store/user_data.h"

namespace qf::Utility {

/// Where the player is in the story.
struct StoryPosition {
    std::string map;
    int stage = -1;
};

/// The database must live until the next `SetupData` or the end of the run.
struct DataServices {
    Handle<UserData> userData;
    const Database* database = nullptr;
    std::function<StoryPosition()> storyPosition;  ///< Unset where there is no game state.
};

void SetupData(DataServices services);

/// These two throw before `SetupData`.
UserData& CurrentUserData();
const Database& CurrentDatabase();

std::optional<StoryPosition> CurrentStoryPosition();

}  // namespace qf::Utility
