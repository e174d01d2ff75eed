/*
 * Translates between the match's enumerations and their texts, and sorts roles into lines of the
 * team. The name tables are indexed by enumerator value, so their order must mirror the
 * declarations in the header. `ValueOf` searches a table for a text and `NameOf` indexes it by
 * value; the public functions pick the table. Unknown input yields `NONE` instead of an error.
 */
#include "match_engine/enums.h"

#include <algorithm>
#include <array>

namespace qf::Utils {
namespace {

// Starts at `GK` because `Role::NONE` is -1 and has no entry; the challenge table does hold
// "NONE", at index 0.
constexpr auto ROLE_NAMES =
    std::to_array<std::string_view>({"GK", "LB", "RB", "CB", "LCB", "RCB", "DM", "LM", "RM", "CM", "LCM",
                                     "RCM", "LW", "RW", "LS", "RS", "ST"});

constexpr auto SIDE_NAMES = std::to_array<std::string_view>({"left", "center", "right"});

constexpr auto CHALLENGE_NAMES = std::to_array<std::string_view>(
    {"NONE", "FIRST_TOUCH", "TACKLE", "SAVING", "HANDLING", "INTERCEPTION", "INTERCEPTION_PASS",
     "INTERCEPTION_SHOOT", "MARKING", "SHOOT_COMPOSURE", "DECIDE_DRIBBLE"});

constexpr auto ACTION_NAMES = std::to_array<std::string_view>(
    {"STAND", "WALK_DIRECTION", "WALK_TO", "DIVE_DIRECTION", "DIVE_TO", "DRIBBLING", "TACKLE", "INTERCEPT",
     "MARKING", "RECEIVE_BALL", "SAVING", "PASSING", "SHOOTING", "KNOCK", "SLEEP", "HAPPY", "SAD"});

template <typename Enum>
Enum ValueOf(const auto& names, std::string_view name) {
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? Enum::NONE : static_cast<Enum>(found - names.begin());
}

std::string_view NameOf(const auto& names, auto value) {
    // A value of -1 becomes the largest `size_t`, so one comparison rejects negative and too large
    // values alike.
    const auto index = static_cast<size_t>(value);
    return index < names.size() ? names[index] : "NONE";
}

}  // namespace

Role GetRole(std::string_view code) {
    return ValueOf<Role>(ROLE_NAMES, code);
}

std::string_view GetRoleString(Role role) {
    // `Role::MAX` is 17, one past the table's end, and would otherwise read as "NONE".
    return role == Role::MAX ? "MAX" : NameOf(ROLE_NAMES, role);
}

LineUnit GetLineUnit(Role role) {
    // The ranges rely on the declaration order, so a new role must be placed among those of its
    // line.
    if (role >= Role::LB && role <= Role::RCB) {
        return LineUnit::DEF;
    }
    if (role >= Role::DM && role <= Role::RCM) {
        return LineUnit::MC;
    }
    if (role >= Role::LW && role <= Role::ST) {
        return LineUnit::FW;
    }
    return LineUnit::NONE;
}

FieldSide GetPassSide(std::string_view side) {
    return ValueOf<FieldSide>(SIDE_NAMES, side);
}

std::string_view GetChallengeString(Challenge challenge) {
    return NameOf(CHALLENGE_NAMES, challenge);
}

std::string_view GetActionString(Qen::PlayerAction action) {
    return NameOf(ACTION_NAMES, action);
}

}  // namespace qf::Utils
