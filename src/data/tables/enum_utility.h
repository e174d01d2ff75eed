// Conversions between the game data's enumerations and those of the server and the match engine.
#pragma once

#include <cstdint>

#include "data/tables/enums.h"
#include "match_engine/enums.h"

namespace qf::EnumUtility {

/// The currency of a price in the server's shop records.
CurrencyType ConvertCurrencyFromServer(uint32_t type);

RoleBadge ConvertRoleRawToRoleBadge(Role role);

/// The badge's axis on the radar chart, which is also its page on the team set-up screen.
int ConvertRoleBadgeToNumber(RoleBadge badge);

}  // namespace qf::EnumUtility
