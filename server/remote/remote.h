/// The parties besides the game's own servers that the client talks to, one file each.
#pragma once

#include "server/game/realm.h"
#include "server/web/routes.h"

namespace qf::server {

/// In the data folder: the mails that the server would have sent, one line each.
inline constexpr const char* OUTBOX_FILE = "outbox.txt";

/// The activity and exception collectors, and push registration.
void AddCollectorRoutes(Routes& routes, Realm& realm);
void AddHarvoIdRoutes(Routes& routes, Realm& realm);
void AddHelpDeskRoutes(Routes& routes, Realm& realm);
/// LINE, Google and Firebase.
void AddProviderRoutes(Routes& routes, Realm& realm);
/// The notice feed and the legal pages.
void AddPublisherRoutes(Routes& routes, const Realm& realm, const std::string& origin);
/// The store and the payment server.
void AddStoreRoutes(Routes& routes, Realm& realm);

}  // namespace qf::server
