/*
 * Checks how a match team is worked out from a formation, a list of instructions and one cat per
 * position. The shared FORMATION and CAT are first combined without instructions, which shows the
 * base figures and the limits put on them. They are then combined with two instructions, whose
 * offsets add up for the roles they name. The last test feeds in data whose sizes do not fit
 * together and expects an exception.
 */
#include "data/formulas/team_builder.h"

#include <gmock/gmock.h>

namespace qf::CombineData {
namespace {

using namespace testing;

// The y ranges run from high to low, and the attack range is expected to come out as 260, -100,
// not sorted.
Database::RoleInfo Position(std::string role) {
    return {std::move(role), {10, 20}, {-100, 260},     {260, -100},
            {-50, 50},       {400, 0}, {1, 2, 3, 4, 5}, {.EasyPass = 0.1F}};
}

const Database::FormationEntry FORMATION{"test", {380, 50}, {200, -10, 60}, {Position("LB"), Position("ST")}};

const PlayerParam CAT{
    .Energy = 7,
    .BaseAttributes =
        {.WalkSpeed = 150, .Finishing = 40, .SideProficient = 30, .PassRisk = 90, .ShootDistance = 40},
    .EquipmentAttributes = {.WalkSpeed = 5, .ShootDistance = 100},
};

TEST(TeamBuilder, WithoutInstructionsTheFormationIsOnlyClamped) {
    const SoccerTeamData team = CreateSoccerTeamData(FORMATION, {}, {CAT, CAT});
    // The 50 is raised to a lower limit of 100. Out of possession, 200 comes down to 120 and -10
    // goes up to 0, while 60 is within its limits.
    EXPECT_THAT(team.inPossession, FieldsAre(380, 100));
    EXPECT_THAT(team.outPossession, FieldsAre(120, 0, 60));

    const PlayerEntry& back = team.players.at(0);
    EXPECT_THAT(back.attack_range_y, ElementsAre(260, -100));
    EXPECT_THAT(back.pass_ball, FieldsAre(30, "nearestfront", "none", 30, 0, 25, 500, 0, IsEmpty()));
    EXPECT_THAT(back.preferences,
                FieldsAre(ElementsAre(1, 2, 3, 4, 5), 90, ElementsAre(100, 100, 100), 0, 60));
    // Finishing depends on the role: from the same base of 40, LB gets 45 and ST keeps 40.
    EXPECT_EQ(back.stats.finishing, 45);
    EXPECT_EQ(team.players.at(1).stats.finishing, 40);
    EXPECT_EQ(back.equipmentStats.finishing, 0);
    // Walk speed is divided by 100. The equipment's 5 becomes the float nearest to 0.05, widened
    // to a double, hence the long literal below.
    EXPECT_EQ(back.stats.walk, 1.5);
    EXPECT_EQ(back.equipmentStats.walk, 0.05000000074505806);
    EXPECT_EQ(back.equipmentStats.saving_range, 10);
    EXPECT_EQ(back.stats.saving_range, 10);
    EXPECT_THAT(std::tuple(back.chase_range, back.cover_range, back.prefer_tackle), FieldsAre(70, 15, 1));
    EXPECT_THAT(std::tuple(back.support_move.row, back.support_move.col, back.support_move.space),
                FieldsAre(5, 5, 50.0));
    EXPECT_EQ(back.energy, 7U);
}

TEST(TeamBuilder, InstructionsAddUpForTheRolesTheyName) {
    const Database::RoleInstructionParams offsets({.AttackRangeX = std::vector{0, 20},
                                                   .AttackRangeY = std::vector{20, 0},
                                                   .PassingArea = std::vector{5, 0, -5},
                                                   .PassingMin = 200,
                                                   .PassingMax = -100,
                                                   .PassingRisk = 10,
                                                   .EasyPass = 0.1F});
    const Instructions instructions{
        {"a", {{.DefenseLine = 50, .DefVerticalGap = 30}, {{"ST", offsets}}}},
        {"b", {{.DefVerticalGap = 40}, {{"ST", offsets}}}},
    };
    const SoccerTeamData team = CreateSoccerTeamData(FORMATION, instructions, {CAT, CAT});
    // 380 + 50 is held at 400, while the gap of 60 + 30 + 40 = 130 goes through in full.
    EXPECT_EQ(team.inPossession.def_y, 400);
    EXPECT_EQ(team.outPossession.def_vertical_gap, 130);
    EXPECT_THAT(team.players.at(0).attack_range_x, ElementsAre(-100, 260));

    const PlayerEntry& striker = team.players.at(1);
    // The offsets count once per instruction: 260 + 20 + 20 is cut to 280 in x, but the same sum
    // reaches 300 in y.
    EXPECT_THAT(striker.attack_range_x, ElementsAre(-100, 280));
    EXPECT_THAT(striker.attack_range_y, ElementsAre(300, -100));
    // 25 + 2 * 200 and 500 - 2 * 100: the minimum may end up above the maximum.
    EXPECT_THAT(std::pair(striker.pass_ball.min_distance, striker.pass_ball.max_distance), Pair(425, 300));
    EXPECT_THAT(striker.preferences, FieldsAre(_, 100, ElementsAre(110, 100, 90), _, _));
    // Doubling 0.1F gives exactly 0.2F, so the sum can be compared without a tolerance.
    EXPECT_EQ(striker.support_move.easy_pass, 0.1F + 0.2F);
}

TEST(TeamBuilder, InconsistentDataFails) {
    // Two positions cannot take a third cat.
    EXPECT_THROW(CreateSoccerTeamData(FORMATION, {}, {CAT, CAT, CAT}), std::out_of_range);

    Database::RoleInfo shortRange = Position("ST");
    shortRange.DefRangeY.pop_back();
    EXPECT_THROW(CreatePlayerEntry(CAT, shortRange, {}), std::out_of_range);

    Database::RoleInfo sixLanes = Position("ST");
    sixLanes.FinalThird.push_back(6);
    EXPECT_THROW(CreatePlayerEntry(CAT, sixLanes, {}), std::out_of_range);
}

}  // namespace
}  // namespace qf::CombineData
