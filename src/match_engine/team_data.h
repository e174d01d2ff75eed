#pragma once

// A team's plan, as it is handed to the match engine.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qf {

/// The team's shape while it attacks.
struct InPossession {
    int def_y = 0;
    int optimal_dist = 0;  ///< The distance a supporting player likes to keep from the ball holder.
};

/// The team's shape while it defends.
struct OutPossession {
    int def_x_space = 0;
    int def_start_y = 0;
    int def_vertical_gap = 0;
};

/// What a player does with the ball: "target" runs to `target_move`, "pass" waits and passes, and any
/// other text runs forward.
struct WithTheBall {
    std::string sort;
    std::array<int, 2> target_move{};
};

/// How a player picks the receiver of a pass.
struct PassBall {
    uint32_t trigger_range = 0;  ///< Opponents this close make the player less keen to dribble.
    std::string sort;            ///< "nextfront", "nearestfront", "nearest", "frontmost" or "preferzone".
    std::string side;            ///< "left", "center" or "right".
    uint32_t filter_range = 0;   ///< Opponents this close to a receiver crowd it.
    uint32_t filter_number = 0;  ///< How many may crowd it.
    uint32_t min_distance = 0;
    uint32_t max_distance = 0;
    uint32_t wait_counter = 0;
    std::vector<uint32_t> prefer_zone;  ///< Zones 1 to 18, from the team's own point of view.
};

/// A player's stats, or what equipment or an item adds to them. Speeds are pitch units per tick.
struct PlayerStats {
    double composure = 0;
    double dive_speed = 0;
    double dribbling = 0;
    double finishing = 0;
    double first_touch = 0;
    double intercept = 0;
    double marking = 0;
    double passing = 0;
    double recovery = 0;
    double saving = 0;
    double saving_range = 0;
    double shoot_precision = 0;
    double stamina = 0;
    double tackling = 0;
    double walk = 0;
    double walk_with_ball = 0;
};

/// The weights behind a player's random choices.
struct Preferences {
    std::vector<double> final_third;  ///< One weight per `FinalThirdArea`.
    double pass_risk = 0;
    std::vector<double> pass_side;  ///< One weight per `FieldSide`.
    double prefer_dribble = 0;
    double shoot_distance = 0;
};

/// The grid on which a player looks for a support position, and the weights that score its spots.
struct SupportPositionParams {
    uint32_t row = 0;
    uint32_t col = 0;
    double space = 0;
    double easy_shoot = 0;
    double easy_pass = 0;
    double stay_wider = 0;
    double final_third = 0;
    double role_space = 0;
    double dist_multiply = 0;
};

/// One player of a plan, placed as if the team defended the goal at y = +420. X ranges are
/// [left, right]; Y ranges are [back, front], the larger number first.
struct PlayerEntry {
    std::string role;
    std::array<int, 2> position{};
    uint32_t energy = 0;
    WithTheBall with_ball;
    std::array<int, 2> attack_range_x{};
    std::array<int, 2> attack_range_y{};
    std::array<int, 2> def_range_x{};
    std::array<int, 2> def_range_y{};
    uint32_t chase_range = 0;
    uint32_t cover_range = 0;
    PassBall pass_ball;
    uint32_t prefer_tackle = 0;
    SupportPositionParams support_move;
    PlayerStats stats;
    PlayerStats equipmentStats;
    Preferences preferences;
};

/// A plan has exactly seven players; the last of them takes the kick-offs.
struct SoccerTeamData {
    std::string formation;
    InPossession inPossession;
    OutPossession outPossession;
    std::vector<PlayerEntry> players;
};

}  // namespace qf
