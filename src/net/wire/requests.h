/// Every message that the client sends.
#pragma once

#include "net/wire/requests/account.h"
#include "net/wire/requests/growth.h"
#include "net/wire/requests/match.h"
#include "net/wire/requests/meta.h"
#include "net/wire/requests/player.h"
