// Loads a data file in two stages: its text on the main thread, its parsing on a worker.
#pragma once

#include <functional>
#include <string>

#include "engine/base/event.h"

namespace qf::DatabaseUtility {

/// Hears, on the main thread, why a load stopped. Where it is unset the message is logged as an error.
using OnFailure = std::function<void(const std::string& message)>;

/// Calls back in a later frame with the whole text of a bundled file, which is not kept.
void LoadFile(std::string fileName, Owner owner, std::function<void(std::string text)> callback,
              OnFailure onFailure = {});

/// Runs `parse` on a worker thread, then the continuation that it returns, if any, on the main thread.
/// `parse` may outlive the owner, so it must own what it touches.
void ReadData(Owner owner, std::function<Action()> parse, OnFailure onFailure = {});

}  // namespace qf::DatabaseUtility
