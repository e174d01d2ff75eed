/// A small GET loader whose loads survive scene changes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/io/http.h"
#include "engine/scene/routine.h"

namespace qf::Vusk::WebLoader {

enum class Flag {
    /// After the loads queued before it, one at a time.
    QUEUE,
    IMMEDIATELY,
};

/// An action for the finished request. It is skipped when it is unset or its owner is gone.
struct LoadURLData {
    Owner owner;
    HttpCallback action;
};

using Actions = std::vector<LoadURLData>;

/// `onFailed` is called ten seconds after a failure; without it, a failed load just ends.
void LoadURLDynamic(std::string url, Actions onComplete, std::optional<Actions> onFailed, Flag flag);

/// Tries again ten seconds after each failure, until the load succeeds.
void LoadURLDynamic(std::string url, Actions onComplete, Flag flag);

/// One load, as a routine.
Routine LoadURL(std::string url, Actions onComplete, std::optional<Actions> onFailed);

}  // namespace qf::Vusk::WebLoader
