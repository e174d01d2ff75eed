/// What a new account begins with.
#pragma once

#include "server/game/call.h"

namespace qf::server {

void FillNewAccount(Call& call);

}  // namespace qf::server
