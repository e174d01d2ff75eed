/*
 * Builds complete team plans in memory: one fixed, and one that starts from the fixed plan and
 * overwrites its settings with draws from the caller's generator. The draws come from that one
 * generator in a set order, so a given seed leads to the same team each time. Adding, removing or
 * moving a draw shifts the values drawn after it, and with them whatever was recorded from such a
 * team.
 */
#include "tests/match_engine/support/sample_teams.h"

#include <string>

#include "match_engine/const.h"
#include "match_engine/enums.h"

namespace qf {
namespace {

using Pair = std::array<int, 2>;

// The sample team uses these values as they stand, while DrawStats takes them as the base that it
// scales.
constexpr PlayerStats MID_LEVEL_STATS{
    .composure = 50,
    .dive_speed = 25,
    .dribbling = 100,
    .finishing = 100,
    .first_touch = 100,
    .intercept = 100,
    .marking = 100,
    .passing = 100,
    .recovery = 50,
    .saving = 100,
    .saving_range = 10,
    .shoot_precision = 50,
    .stamina = 3750,
    .tackling = 100,
    .walk = 1.5,
    .walk_with_ball = 1.25,
};

// One x range serves for both attack and defence; the two plans differ only in their y ranges.
PlayerEntry CreatePlayer(const char* role, Pair position, Pair rangeX, Pair attackY, Pair defenseY) {
    return {
        .role = role,
        .position = position,
        .energy = Qen::Const::MAX_ENERGY,
        .with_ball = {.sort = "forward"},
        .attack_range_x = rangeX,
        .attack_range_y = attackY,
        .def_range_x = rangeX,
        .def_range_y = defenseY,
        .chase_range = 70,
        .cover_range = 15,
        .pass_ball = {.trigger_range = 30,
                      .sort = "nearestfront",
                      .side = "none",
                      .filter_range = 30,
                      .min_distance = 25,
                      .max_distance = 500},
        .prefer_tackle = 1,
        .support_move =
            {.row = 5, .col = 5, .space = 50, .easy_pass = 2, .role_space = 1, .dist_multiply = 1},
        .stats = MID_LEVEL_STATS,
        .preferences = {.final_third = {1, 2, 3, 2, 1},
                        .pass_risk = 50,
                        .pass_side = {100, 100, 100},
                        .prefer_dribble = 50,
                        .shoot_distance = 140},
    };
}

// Each place in the list is equally likely, so a text given twice is drawn twice as often. The
// list must not be empty: DrawBetween would turn the range 0 to -1 into index 0, which does not
// exist.
const char* DrawText(RandomGenerator& random, std::initializer_list<const char*> texts) {
    return texts.begin()[DrawBetween(random, 0, static_cast<int>(texts.size()) - 1)];
}

// The elements of a braced list are evaluated in order, so the draws below are the same everywhere.

Pair DrawPair(RandomGenerator& random, int firstMin, int firstMax, int secondMin, int secondMax) {
    return {DrawBetween(random, firstMin, firstMax), DrawBetween(random, secondMin, secondMax)};
}

std::vector<double> DrawWeights(RandomGenerator& random, size_t count) {
    std::vector<double> weights(count);
    for (double& weight : weights) {
        // Just 0, 1 or 2, so weights of zero and ties between weights come up often.
        weight = DrawBetween(random, 0, 2);
    }
    return weights;
}

PlayerStats DrawStats(RandomGenerator& random, double scale) {
    using S = PlayerStats;
    PlayerStats stats = MID_LEVEL_STATS;
    // saving_range is not in this list and keeps its base value whatever the scale.
    for (const auto stat : {&S::composure, &S::dive_speed, &S::dribbling, &S::finishing, &S::first_touch,
                            &S::intercept, &S::marking, &S::passing, &S::recovery, &S::saving,
                            &S::shoot_precision, &S::stamina, &S::tackling, &S::walk, &S::walk_with_ball}) {
        // A draw of 0.5 gives a factor of 0.3 + 0.85 = 1.15, so a base of 100 becomes 115 at scale
        // 1 and 11.5 at scale 0.1.
        stats.*stat *= scale * (0.3 + 1.7 * random.Random());
    }
    return stats;
}

PassBall DrawPassing(RandomGenerator& random) {
    // The settings are drawn independently, so min_distance can exceed max_distance. Zones count
    // from 1, hence a draw from 0 to 17 plus one.
    const auto upTo = [&random](int max) { return static_cast<uint32_t>(DrawBetween(random, 0, max)); };
    return {
        .trigger_range = upTo(60),
        .sort = DrawText(random, {"nextfront", "nearestfront", "nearest", "frontmost", "preferzone"}),
        .side = DrawText(random, {"left", "center", "right", "none"}),
        .filter_range = upTo(60),
        .filter_number = upTo(2),
        .min_distance = upTo(150),
        .max_distance = upTo(500),
        .wait_counter = upTo(20),
        .prefer_zone = {upTo(17) + 1, upTo(17) + 1, upTo(17) + 1, upTo(17) + 1},
    };
}

void Scramble(PlayerEntry& player, RandomGenerator& random) {
    // A goalkeeper mostly keeps role and place. For other players the test stops at the role and
    // uses up no draw, so the number of draws depends on who is scrambled.
    if (player.role != "GK" || random.RandomPercent() < 10) {
        player.role = Utils::GetRoleString(static_cast<Role>(DrawBetween(random, -1, 16)));
        player.position = DrawPair(random, -280, 280, 0, 420);
    }
    player.energy = DrawBetween(random, 0, 20);
    player.with_ball = {DrawText(random, {"forward", "forward", "target", "pass"}),
                        DrawPair(random, -280, 280, -420, 420)};
    // The spans for the two ends overlap, so a range may come out reversed, such as 50 to -50.
    player.attack_range_x = DrawPair(random, -280, 50, -50, 280);
    player.attack_range_y = DrawPair(random, -100, 420, -420, 0);
    player.def_range_x = DrawPair(random, -280, 50, -50, 280);
    player.def_range_y = DrawPair(random, 100, 420, -100, 200);
    player.pass_ball = DrawPassing(random);

    const std::vector<double> weights = DrawWeights(random, 6);
    // The first three values are the sample team's own grid and spacing; the six weights alone are
    // drawn.
    player.support_move = {5, 5, 50, weights[0], weights[1], weights[2], weights[3], weights[4], weights[5]};
    player.stats = DrawStats(random, 1);
    player.equipmentStats = DrawStats(random, 0.1);
    player.preferences = {DrawWeights(random, 5), 100 * random.Random(), DrawWeights(random, 3),
                          100 * random.Random(), 60 + 140 * random.Random()};
}

}  // namespace

int DrawBetween(RandomGenerator& random, int min, int max) {
    // The product is cut to a whole number before min is added, which keeps negative ranges even.
    // For -1 to 2 there are four values, and a draw of 0.5 gives -1 + 2 = 1.
    return min + static_cast<int>(random.Random() * (max - min + 1));
}

SoccerTeamData CreateSampleTeam() {
    // Here y falls from the keeper at 405 to the striker at 60, and attack ranges reach on into
    // negative y.
    return {
        .formation = "2-3-1",
        .inPossession = {.def_y = 100, .optimal_dist = 200},
        .outPossession = {.def_x_space = 90, .def_start_y = 40, .def_vertical_gap = 80},
        .players =
            {
                CreatePlayer("GK", {0, 405}, {-56, 56}, {420, 380}, {420, 350}),
                CreatePlayer("LCB", {-80, 280}, {-220, 20}, {340, 40}, {420, 100}),
                CreatePlayer("RCB", {80, 280}, {-20, 220}, {340, 40}, {420, 100}),
                CreatePlayer("LM", {-170, 150}, {-280, -60}, {180, -300}, {340, 0}),
                CreatePlayer("CM", {0, 160}, {-120, 120}, {200, -240}, {340, 0}),
                CreatePlayer("RM", {170, 150}, {60, 280}, {180, -300}, {340, 0}),
                CreatePlayer("ST", {0, 60}, {-140, 140}, {0, -380}, {160, 0}),
            },
    };
}

SoccerTeamData CreateRandomTeam(RandomGenerator& random) {
    // Starting from the sample keeps its formation text and its seven players, with the keeper
    // first.
    SoccerTeamData team = CreateSampleTeam();
    team.inPossession = {DrawBetween(random, -140, 400), DrawBetween(random, 100, 400)};
    team.outPossession = {DrawBetween(random, 40, 120), DrawBetween(random, 0, 420),
                          DrawBetween(random, 50, 150)};
    for (PlayerEntry& player : team.players) {
        Scramble(player, random);
    }
    return team;
}

}  // namespace qf
