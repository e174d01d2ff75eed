/// Opens links outside the game.
#pragma once

#include <functional>
#include <string>

#include "engine/base/lifetime.h"

namespace qf::OpenUrlExtension {

/// In the browser, or in the program that owns such links. When nothing takes it, the handlers of
/// `OnUnopened` hear of it.
void OpenUrl(const std::string& url);

/// `handler` shows the player a link that the device could not open, so that they can open it another way.
void OnUnopened(Owner owner, std::function<void(const std::string& url)> handler);

}  // namespace qf::OpenUrlExtension
