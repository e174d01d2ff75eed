/// Opens links outside the game.
#pragma once

#include <string>

#include "platform/sdk/device.h"
#include "platform/sdk/sdks.h"

namespace qf::OpenUrlExtension {

/// In the browser, or in the program that owns such links.
inline void OpenUrl(const std::string& url) {
    sdk::Current().GetDevice().OpenUrl(url);
}

}  // namespace qf::OpenUrlExtension
