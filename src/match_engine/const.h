/*
 * Gathers the numbers and strings that the game's parts must agree on, as compile-time constants
 * with no state. `Goal`, the bounce code and `CompareStats` read the pitch, team and stat values
 * directly, so changing one of them changes match results. Several values follow from others yet
 * are written as plain literals, so related ones have to be edited together. The strings are char
 * arrays: compare their text through `std::string_view` or `strcmp`, since `==` on two arrays or
 * pointers compares addresses.
 */
#pragma once

#include <cstdint>

/// The fixed values that the whole game shares.
namespace qf::Qen::Const {

// Pitch, goal and ball, in pitch units and ticks.
inline constexpr double GRAVITY = 0.5;
inline constexpr double FRICTION = 0.2;
inline constexpr double BALL_RADIUS = 3.0;
// Coordinates start at the centre spot, so x runs from -280 to 280 and y from -420 to 420. The
// whole pitch is 560 by 840, with the goal lines at y = 420 for team 0 and y = -420 for team 1.
inline constexpr double FIELD_HALF_WIDTH = 280.0;
inline constexpr double FIELD_HALF_HEIGHT = 420.0;
inline constexpr int FIELD_ZONE_ROW = 6;
inline constexpr int FIELD_ZONE_COL = 3;
// Equals `FIELD_ZONE_ROW` * `FIELD_ZONE_COL`, 6 * 3; change the three together.
inline constexpr int MAX_ZONE = 18;
// An eighth of the full width, 560 / 8. The vertical spacing below is a ninth of the full length,
// 840 / 9.
inline constexpr double HORIZONTAL_LINE_SPACE = 70.0;
inline constexpr double VERTICAL_LINE_SPACE = 93.33333333333333;
// These two bounds are 0.6 and 0.4 of `FIELD_HALF_WIDTH`: 280 * 0.6 = 168 and 280 * 0.4 = 112.
inline constexpr double HALFSPACE_MAX_X = 168.0;
inline constexpr double HALFSPACE_MIN_X = 112.0;
// Half of `GOAL_WIDTH`, for a goal at normal size. It does not follow `Goal::SetSizeRatio`: at a
// ratio of 1.5 the posts stand at 84, while this stays 56. Code that must respect a scaled mouth
// needs `Goal::Width() / 2`.
inline constexpr double GOAL_POST_X = 56.0;
inline constexpr double GOAL_WIDTH = 112.0;
inline constexpr double GOAL_HEIGHT = 56.0;
inline constexpr double GOAL_DEPTH = 47.659574468085104;
// Measured from the centre spot, the pitch's thirds meet at y = -140 and y = 140. The next value,
// 280, is the length of one third, 840 / 3.
inline constexpr double ONE_THIRD_Y = 140.0;
inline constexpr double FINAL_THIRD_Y = 280.0;
inline constexpr int VERTICAL_LANE = 5;
inline constexpr uint32_t ARENA_STADIUM = 2;

// Clock and match.
inline constexpr int HALF_TIME_BREAK = 1000;
inline constexpr int MAX_HALF_TIME = 6000;
// Two halves of `MAX_HALF_TIME`. At `SIM_PER_MIN` this is 12000 / 200 = 60 minutes, and at
// `TICK_PER_SECOND` about 90 seconds.
inline constexpr int MAX_TIME = 12000;
inline constexpr int SIM_PER_MIN = 200;
inline constexpr float TICK_PER_SECOND = 133.33f;
inline constexpr uint32_t CELEBRATE_TICK = 500;
inline constexpr int MIN_GAME_SPEED = 1;
inline constexpr int MAX_GAME_SPEED = 4;
// Sizes the `Goals` array and, multiplied by `MAX_PLAYER`, the list of bids for the ball: 2 * 7 =
// 14. The back net bounce names goals 0 and 1 directly, and `CreateGoals` builds exactly two, so a
// larger value needs changes there too.
inline constexpr int MAX_TEAM = 2;
inline constexpr int MAX_PLAYER = 7;
inline constexpr int MAX_TACTIC = 2;
inline constexpr int MAX_ITEM = 3;
inline constexpr uint32_t TUTORIAL_START_TICK = 4000;
inline constexpr uint32_t TUTORIAL_SCORE_TEAM_1 = 3;
inline constexpr uint32_t TUTORIAL_SCORE_TEAM_2 = 2;
inline constexpr uint32_t DEMO_STAGE = 99999;

// Recovery times in ticks, and contest ranges.
inline constexpr uint32_t RECEIVE_BALL_RECOVER = 25;
inline constexpr uint32_t MARK_FAILED_RECOVER = 80;
inline constexpr uint32_t TACKLE_FAILED_RECOVER = 80;
inline constexpr uint32_t INTERCEPT_FAILED_RECOVER = 25;
inline constexpr uint32_t SAVE_FAILED_RECOVER = 100;
inline constexpr uint32_t SAVE_BALL_RECOVER = 80;
inline constexpr uint32_t SLEEP_RECOVER = 500;
inline constexpr double TAKEN_RANGE = 5.0;
inline constexpr double INTERCEPT_RANGE = 15.0;
inline constexpr double CATNIT_FOLLOW_RANGE = 100.0;
inline constexpr double CATNIT_EFFECT_RANGE = 25.0;

// Stamina and energy.
inline constexpr uint32_t HALFTIME_RECOVER_STAMINA = 2500;
inline constexpr uint32_t BASE_STAMINA = 3000;
inline constexpr uint32_t MAX_STAMINA = 15000;
inline constexpr uint32_t RECOVER_STAMINA = 1500;
inline constexpr uint32_t CAT_MAX_ENERGY = 10;
inline constexpr uint32_t MAX_ENERGY = 10;
inline constexpr uint32_t STARTGAME_STAMINA_GIFT = 100;
inline constexpr uint32_t TIRED_STAMINA = 1000;
inline constexpr double RESTORE_STAMINA_RATE = 0.75;
// The factor cannot be read from the name: this one is 0.75 and `QUARTER_PENALTY_RATE` is 0.5.
inline constexpr double HALF_PENALTY_RATE = 0.75;
inline constexpr double QUARTER_PENALTY_RATE = 0.5;
inline constexpr float CAT_ENERGY_PENALTY_THRESHOLD = 0.5f;
inline constexpr float CAT_SECOND_ENERGY_PENALTY_THRESHOLD = 0.2f;
inline constexpr uint32_t LOW_ENERGY_SUGGEST = 5;
inline constexpr uint32_t LOW_COMBAT_POWER_DIFF = 700;

// What each action costs in stamina.
inline constexpr uint32_t WALK_STAMINA = 1;
inline constexpr uint32_t WALK_WITH_BALL_STAMINA = 1;
inline constexpr uint32_t PASSING_STAMINA = 25;
inline constexpr uint32_t INTERCEPT_STAMINA = 40;
inline constexpr uint32_t FIRST_TOUCH_STAMINA = 25;
inline constexpr uint32_t MARKING_STAMINA = 25;
inline constexpr uint32_t DRIBBLING_STAMINA = 40;
inline constexpr uint32_t TACKLING_STAMINA = 40;
inline constexpr uint32_t FINISHING_STAMINA = 80;
inline constexpr uint32_t SAVING_STAMINA = 80;

// Stat limits.
inline constexpr int LEFT_PROFICIENT_MIN = 44;
inline constexpr int RIGHT_PROFICIENT_MIN = 56;
inline constexpr int PROFICIENT_BUFF_INTERVAL = 3;
inline constexpr int WALK_SPEED_WITH_BALL_MIN = 80;
inline constexpr int WALK_SPEED_WITH_BALL_MAX = 250;
inline constexpr int WALK_SPEED_MIN = 100;
inline constexpr int WALK_SPEED_MAX = 250;
inline constexpr int SHOOT_DISTANCE_MIN = 80;
inline constexpr int SHOOT_DISTANCE_MAX = 250;
inline constexpr int STAMINA_MIN = 2500;
inline constexpr int SAVING_RANGE = 10;
inline constexpr int SAVING_RANGE_MIN = 5;
inline constexpr int SAVING_RANGE_MAX = 25;
inline constexpr int DIVING_SPEED_MIN = 10;
inline constexpr int DIVING_SPEED_MAX = 50;
// The stat at which the first touch rate reaches its maximum; a higher one adds nothing there.
// Contests between two players use the plain difference, so points above 250 still count in them.
inline constexpr int SOFT_CAP_STATS = 250;
// A divisor in `CompareStats`, as is `DRIBBLING_MAX`, so it must not be zero. Raising it makes the
// same stat worth less: 50 is half of 100 but a quarter of 200.
inline constexpr uint32_t COMPOSURE_MAX = 100;
inline constexpr uint32_t SHOOTING_PRECISION_MAX = 100;
// Distinct from `MAX_STAMINA`, which is 15000; swapping the two compiles without complaint.
inline constexpr uint32_t STAMINA_MAX = 5000;
inline constexpr uint32_t RECOVERY_MAX = 100;
inline constexpr uint32_t SIDE_PROF_MAX = 100;
inline constexpr uint32_t DRIBBLING_MAX = 100;
inline constexpr uint32_t PASS_RISK_MAX = 100;

// Cats, items and progression.
inline constexpr char DEFAULT_CAT_NAME[] = "แมวไร้นาม";
inline constexpr char DEFAULT_NPC_CAT_NAME[] = "???";
inline constexpr uint32_t DEFAULT_SLOT = 65535;
inline constexpr char ITEM_CAT_ENERGY[] = "cat_energy";
inline constexpr int MAX_RANK = 20;
inline constexpr int MAX_LEVEL = 50;
inline constexpr int MAX_EQUIPMENT_SLOT = 6;
inline constexpr float EXP_ITEM_PENALTY = 0.15f;
inline constexpr int SR_LEVEL = 3;
inline constexpr int SSR_LEVEL = 4;
inline constexpr int ARENA_COST = 1;
inline constexpr char GREEN_COLOR[] = "#2B9667";
inline constexpr int PRESET_SLOT_MAX = 3;
inline constexpr int DEFAULT_LANGUAGE = 1;
inline constexpr uint32_t DEFAULT_ITEM_SLOT = 50000;
inline constexpr uint32_t BASE_FORMATION_ID = 3100;
inline constexpr char BADGE_DEFAULT_KEY[] = "default";

// Cat house rooms.
inline constexpr uint32_t ROOM_SCALE = 2;
inline constexpr uint32_t ROOM_SCALE_2 = 4;
inline constexpr uint32_t ROOM_WIDHT = 20;
inline constexpr uint32_t ROOM_DEPTH = 12;
inline constexpr uint32_t ROOM_HEIGHT = 4;
inline constexpr uint32_t DIRECTION_DIVIDER = 256;
inline constexpr uint32_t DEFAULT_THEME_SLOT = 59001;
inline constexpr uint32_t NEW_ROOM_SILVER_SLOT = 254;
inline constexpr uint32_t NEW_ROOM_GOLD_SLOT = 255;
inline constexpr uint32_t MAX_CAT_IN_ROOM = 7;
inline constexpr int CAT_LAYER = 7;
inline constexpr int MAX_IDLE_STATE = 7;
inline constexpr uint32_t FURNITURE_BASE_ID = 9000;
inline constexpr uint32_t FURNITURE_GROUND_LIMIT = 40;
inline constexpr float CAT_IDLE_SFX_RATE = 0.1f;

// Preference keys. Players' devices hold them, so their spelling must stay.
inline constexpr char KEY_ACCEPT_POLICY[] = "accept_policy";
inline constexpr char DEMO_SCORE_1[] = "demo_score_1";
inline constexpr char DEMO_SCORE_2[] = "demo_score_2";
inline constexpr char DEMO_MATCH_REPORT[] = "demo_match_report";
inline constexpr char LOG_CONTROLLER_STATUS[] = "log_controller_status";
inline constexpr char LOBBY_WELCOME[] = "lobby_welcone";
inline constexpr char TUTORIAL_ID_KEY[] = "tutorial_id";
inline constexpr char TUTORIAL_STEP_KEY[] = "tutorial_step";

// Tutorials, timers and confirmations.
inline constexpr int LOBBY_WELCOME_TIMEOUT = 120;
inline constexpr char INIT_TUTORIAL_ID[] = "tutorial_cat_room";
inline constexpr uint32_t INIT_STEP = 255;
inline constexpr char COMPLETE_TUTORIAL[] = "complete";
inline constexpr char FIRST_MAP[] = "map1";
inline constexpr uint32_t TUTORIAL_END_STAGE = 5;
inline constexpr char CLIENT_TUTORIAL[] = "client_tutorial";
inline constexpr char FURNITURE_FULL_TUTORIAL[] = "furniture_full_tutorial";
inline constexpr char TUTORIAL_ARENA[] = "tutorial_arena";
inline constexpr char TUTORIAL_UP_RANK[] = "tutorial_up_rank";
inline constexpr char TUTORIAL_INSTRUCTION[] = "tutorial_instruction";
inline constexpr char TUTORIAL_ENERGY[] = "tutorial_energy";
inline constexpr char TUTORIAL_SELECT_CAT_ROOM[] = "tutorial_select_cat_room";
inline constexpr char TUTORIAL_EQUIPMENT_FUSION[] = "tutorial_equipment_fusion";
inline constexpr char TUTORIAL_BADGE[] = "tutorial_badge";
inline constexpr char TUTORIAL_MISSION[] = "tutorial_mission";
inline constexpr char DELETE_KEY[] = "delete";

}  // namespace qf::Qen::Const
