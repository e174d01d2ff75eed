/*
 * Checks the strength of saved teams and the advice given after a lost match. Both are worked out
 * from the fixture's player, database and story position, so the tests change those and ask again.
 * The first test compares team power with the sum of its cats' powers in their roles; the second
 * moves through the story and the roster to make each piece of advice appear or vanish.
 */
#include "data/store/match_advice.h"
#include "data/store/player_cats.h"
#include "tests/data/store/store_fixture.h"

namespace qf::Utility {
namespace {

using namespace testing;
using enum MatchSuggestType;
using PlayerTeam = test::StoreFixture;

TEST_F(PlayerTeam, PresetPowerResolvesFormationsAndCats) {
    user.SetInventory({.unique = {{3104}}}, database);
    AddCat(7, 10);
    user.EditCat(0).cat.equipments = {{1, 1}};
    // 65535 stands for the default cat. The third preset names a formation that the inventory
    // lacks and the fourth a cat that nobody owns.
    user.SetPresetTeamData(
        {{53101, {}, {65535, 7}}, {3104, {}, {65535, 7}}, {3105, {}, {}}, {53101, {}, {8}}});

    const int keeper = CombineData::CalculateFormationRolePower(Role::GK, GetDefaultCatData().cat.stats);
    const CatStats equipped = user.GetCatDataSlot(0)->GetTotalStat();
    // Without a difference here, the sums below could not show that equipment counts.
    EXPECT_NE(equipped, database.GetDefaultPlayer().Stats);
    EXPECT_EQ(GetTeamPower(0), keeper + CombineData::CalculateFormationRolePower(Role::LCB, equipped));
    EXPECT_EQ(GetTeamPower(1), keeper + CombineData::CalculateFormationRolePower(Role::LB, equipped));
    EXPECT_THROW(GetTeamPower(2), std::runtime_error);
    EXPECT_THROW(GetTeamPower(3), std::runtime_error);
    // An index past the last preset gives 0 and does not throw.
    EXPECT_EQ(GetTeamPower(4), 0);

    EXPECT_EQ(GetDefaultCatData().Slot, 65535U);
    EXPECT_THAT(GetCatEquipmentBySlot(65535), AllOf(SizeIs(6), Each(FieldsAre(0, 0))));
}

TEST_F(PlayerTeam, AdviceAfterALoss) {
    table::Tables tables = database.GetTables();
    tables.formationEntry.TryAdd(99, {.RoleInfo = std::vector<table::RoleInfo>(8, {"ST"})});
    database.SetTables(tables);
    ResultMatchState match{
        .MyTeam = {.players = std::vector<wire::InGameCat>(7, {.energy = 6}), .formation = 99}};

    EXPECT_THAT(GetMatchSuggest(std::nullopt), IsEmpty());
    // The story stands at map2, so this stage of map1 is behind it, even at index 0.
    EXPECT_TRUE(CheckStageClear(3));
    story = {"map1", 2};
    EXPECT_FALSE(CheckStageClear(3));
    story = {"map1", 4};
    // Up to index 4 the only advice is to try again; from 5 on the team is examined.
    EXPECT_THAT(GetMatchSuggest(match), ElementsAre(TRY_AGAIN_STORY));
    story = {"map1", 5};
    EXPECT_THAT(GetMatchSuggest(match), ElementsAre(USE_CAT_DEFAULT, NEED_MORE_COMBAT_POWER));

    // Seven cats of their own fill a team, and the advice about default cats goes away.
    for (uint64_t id = 1; id <= 7; ++id) {
        AddCat(id, 10);
    }
    EXPECT_THAT(GetMatchSuggest(match), ElementsAre(NEED_MORE_COMBAT_POWER));
    // A sweeper in an ST position does not fit. Energy 5 counts as low and 6 did not; the cats in
    // the store all have 10, so the match's own record decides.
    match.MyTeam.players[6] = {.archetype = static_cast<uint32_t>(Archetype::SWEEPER), .energy = 5};
    EXPECT_THAT(GetMatchSuggest(match),
                ElementsAre(INCOMPATIBLE_ROLE, NEED_MORE_COMBAT_POWER, CAT_LOW_ENERGY));
}

}  // namespace
}  // namespace qf::Utility
