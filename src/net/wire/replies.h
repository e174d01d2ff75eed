/// Every message that the server sends.
#pragma once

#include "net/wire/replies/account.h"
#include "net/wire/replies/growth.h"
#include "net/wire/replies/match.h"
#include "net/wire/replies/meta.h"
#include "net/wire/replies/player.h"
