/// The help desk behind its window: the SDK's client, the device report, and the count of new replies.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/sdk/help_desk.h"

namespace qf::Vusk::HelpDeskSession {

/// Gets the number to show on the badge, or none to hide it.
using BadgeCallback = std::function<void(std::optional<int> newComments)>;

/// Keeps `spec` for the player's requests, makes and initialises a client unless a working one exists, and
/// then counts the new replies. `badge` is not called while the client is not initialised.
void Open(const std::string& zendeskURL, std::string spec, Owner owner, BadgeCallback badge);

/// Counts the new replies again, for the `badge` of the latest `Open`.
void RefreshBadge();

/// For articles and requests; not to be kept. Throws unless the session is open.
sdk::HelpDesk& Client();

/// Sends a question to support, to be answered in `language` ("th", "en" or "ja"), with the device report as
/// a hidden field.
void SubmitRequest(const std::string& text, const std::string& language, Owner owner,
                   sdk::HelpDesk::Done done);

/// Destroys the client; its outstanding requests are never answered.
void Close();

}  // namespace qf::Vusk::HelpDeskSession
