/// Every record that travels inside requests and replies.
#pragma once

#include "net/wire/records/cat.h"
#include "net/wire/records/home.h"
#include "net/wire/records/inventory.h"
#include "net/wire/records/player.h"
#include "net/wire/records/shop.h"
