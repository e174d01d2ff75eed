#pragma once

// The enumerations of the match, and their texts in tables and logs.

#include <string_view>

namespace qf {

enum class SoccerState { NONE, PREPARE_START, PLAYING, CELEBRATE, END };

enum class Role { NONE = -1, GK, LB, RB, CB, LCB, RCB, DM, LM, RM, CM, LCM, RCM, LW, RW, LS, RS, ST, MAX };

enum class LineUnit { NONE, FW, MC, DEF };

enum class Intent { ATTACK, DEFEND };

enum class PlayerState { NORMAL, KNOCK, SLEEP, DIZZY };

enum class FieldSide { NONE = -1, LEFT, CENTER, RIGHT };

enum class FinalThirdArea { NONE = -1, LEFT, HALFLEFT, CENTER, HALFRIGHT, RIGHT };

enum class Challenge {
    NONE,
    FIRST_TOUCH,
    TACKLE,
    SAVING,
    HANDLING,
    INTERCEPTION,
    INTERCEPTION_PASS,
    INTERCEPTION_SHOOT,
    MARKING,
    SHOOT_COMPOSURE,
    DECIDE_DRIBBLE,
};

namespace Qen {

/// What a player does in one tick.
enum class PlayerAction {
    STAND,
    WALK_DIRECTION,
    WALK_TO,
    DIVE_DIRECTION,
    DIVE_TO,
    DRIBBLING,
    TACKLE,
    INTERCEPT,
    MARKING,
    RECEIVE_BALL,
    SAVING,
    PASSING,
    SHOOTING,
    KNOCK,
    SLEEP,
    HAPPY,
    SAD,
};

}  // namespace Qen

namespace Utils {

/// "GK" to "ST", matched exactly; any other text is `NONE`.
Role GetRole(std::string_view code);
std::string_view GetRoleString(Role role);

/// The goalkeeper belongs to no line.
LineUnit GetLineUnit(Role role);

/// "left", "center" or "right"; any other text is `NONE`.
FieldSide GetPassSide(std::string_view side);

std::string_view GetChallengeString(Challenge challenge);
std::string_view GetActionString(Qen::PlayerAction action);

}  // namespace Utils
}  // namespace qf
