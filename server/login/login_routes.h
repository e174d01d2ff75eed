/// Guest creation and the five logins over HTTP.
#pragma once

#include "server/game/realm.h"
#include "server/web/routes.h"

namespace qf::server {

void AddLoginRoutes(Routes& routes, Realm& realm);

}  // namespace qf::server
