/// One client's WebSocket: its login, and from then on its account's requests.
#pragma once

#include <memory>

#include "server/game/realm.h"
#include "server/web/socket.h"

namespace qf::server {

std::unique_ptr<SocketReader> OpenFrontend(Realm& realm, SocketWriter write);

}  // namespace qf::server
