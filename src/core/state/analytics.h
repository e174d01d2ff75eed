/// Reports what the player does to the outside services.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/lifetime.h"

namespace qf::Utility {

void SendActivity(const std::string& eventName);
void SendFirebaseLog(const std::string& eventName);

/// Saves a picture of the screen as "yyyyMMdd-HH-mm-ss_" + `filename`, in local time. A saved picture
/// clicks and flashes first, and `callback` hears of it when the flash has faded; a failure is told at once.
void CaptureScreenWithDatetime(
    const std::string& filename, Owner owner,
    std::function<void(const std::string& status, std::optional<std::string> path)> callback);

}  // namespace qf::Utility
