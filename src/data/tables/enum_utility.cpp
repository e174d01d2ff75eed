/*
 * Translates numbers and enumerators through small fixed tables and a switch, and answers an input
 * they do not list with a fallback value instead of an error.
 */
#include "data/tables/enum_utility.h"

#include <algorithm>
#include <array>

namespace qf::EnumUtility {

CurrencyType ConvertCurrencyFromServer(uint32_t type) {
    // The index is the server's number: 0 is gold and 1 is silver. CurrencyType has Silver first,
    // so a plain cast would swap the two.
    constexpr std::array SERVER_ORDER{CurrencyType::Gold, CurrencyType::Silver};
    return type < SERVER_ORDER.size() ? SERVER_ORDER[type] : CurrencyType::None;
}

RoleBadge ConvertRoleRawToRoleBadge(Role role) {
    switch (role) {
        case Role::GK:
            return RoleBadge::GK;
        case Role::LB:
        case Role::RB:
            return RoleBadge::WB;
        case Role::CB:
        case Role::LCB:
        case Role::RCB:
            return RoleBadge::CB;
        case Role::DM:
        case Role::CM:
        case Role::LCM:
        case Role::RCM:
            return RoleBadge::CM;
        case Role::LM:
        case Role::RM:
            return RoleBadge::WM;
        case Role::LW:
        case Role::RW:
        case Role::LS:
        case Role::RS:
        case Role::ST:
            return RoleBadge::ST;
        default:
            return RoleBadge::NONE;
    }
}

int ConvertRoleBadgeToNumber(RoleBadge badge) {
    // This order is not RoleBadge's own. NONE is not in it and gives 0, the same number as ST.
    constexpr std::array AXES{RoleBadge::ST, RoleBadge::CM, RoleBadge::CB,
                              RoleBadge::GK, RoleBadge::WB, RoleBadge::WM};
    const auto axis = std::ranges::find(AXES, badge);
    return axis == AXES.end() ? 0 : static_cast<int>(axis - AXES.begin());
}

}  // namespace qf::EnumUtility
