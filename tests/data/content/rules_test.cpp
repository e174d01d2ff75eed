// What the code takes for granted about the game's own tables.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "data/formulas/cat_classes.h"
#include "data/tables/const_tables.h"
#include "data/tables/enum_text.h"
#include "tests/support/game_data/game_data.h"

namespace qf {
namespace {

using namespace testing;
using namespace Qen::Const;

// The fixture holds references only, so every test reads the one shared game database and copies
// no table.
class TableRules : public Test {
protected:
    // Checks both ends of the range. Pointee fails on a null pointer, so an id without a row fails
    // just as a wrong type does, and the id is printed to tell which.
    void ExpectUniques(uint32_t first, uint32_t last, UniqueType type) const {
        for (uint32_t id = first; id <= last; ++id) {
            EXPECT_THAT(database.MapIdToItemUniqueEntry(id), Pointee(Field(&table::UniqueEntry::Type, type)))
                << id;
        }
    }

    const Database& database = test::GameDatabase();
    // Has to stay below database, since members are initialised in the order of their declaration
    // and this one reads it.
    const table::Tables& tables = database.GetTables();
};

TEST_F(TableRules, TheIdsThatTheCodeNamesAreThere) {
    for (const auto& defaults : {FORMATION_DEFAULT, DEFAULT_THEME}) {
        for (const auto& [raw, unique] : defaults) {
            EXPECT_EQ(database.GetValueFromUniqueId(unique), static_cast<int>(raw));
        }
    }
    ExpectUniques(3202, 3202, UniqueType::INSTRUCTION);
    ExpectUniques(4000, 4001, UniqueType::OUTFIT);
    ExpectUniques(6001, 6008, UniqueType::COLOR);
    ExpectUniques(6101, 6104, UniqueType::BACKGROUND);
    ExpectUniques(6201, 6204, UniqueType::FOREGROUND);
    // The last id comes from the number of themes, so the ids must run on without a gap: three
    // themes have to be 9001, 9002 and 9003. With 9001, 9002 and 9004 the check of 9003 fails.
    ExpectUniques(9001,
                  9000 + static_cast<uint32_t>(database.FilterUniqueEntryFromType(UniqueType::THEME).size()),
                  UniqueType::THEME);
    for (int number = 1; number <= 16; ++number) {
        EXPECT_EQ(database.MapIdToItemEntry(static_cast<uint32_t>(3000 + number)).Value, number);
    }
    // Compares addresses, not contents: item id 10000 + n and furniture id n must lead to the same
    // row. Counting up to the size of the table also requires the furniture ids to run from 1
    // without a gap.
    for (uint32_t id = 1; id <= tables.furnitureEntry.size(); ++id) {
        EXPECT_EQ(database.GetFurnitureDataByItemId(10000 + id), &database.GetFurnitureData(id));
    }
    EXPECT_TRUE(tables.itemEntry.Contains(5003));
    EXPECT_FALSE(tables.equipmentEntry.Contains(0));
    EXPECT_TRUE(tables.gachaEntry.Contains("tutorial"));
    // Looks at the first entry in iteration order, so a world that sorts before FIRST_MAP fails
    // here even while FIRST_MAP still has its row.
    EXPECT_EQ(tables.worldEntry.begin()->first, FIRST_MAP);
}

// The first loop holds uniques against both other tables and the second holds items against
// furniture, which covers all three pairs.
TEST_F(TableRules, ItemsUniquesAndFurnitureShareOneIdSpace) {
    for (const auto& [id, unique] : tables.itemUniqueEntry) {
        EXPECT_FALSE(tables.itemEntry.Contains(id) || tables.itemFurnitureEntry.Contains(id)) << id;
    }
    for (const auto& [id, item] : tables.itemEntry) {
        EXPECT_FALSE(tables.itemFurnitureEntry.Contains(id)) << id;
    }
}

TEST_F(TableRules, EveryArchetypeHasACatTalentsAndASnack) {
    std::set<uint32_t> withCat;
    for (const auto& [id, cat] : tables.catData) {
        withCat.insert(cat.Archetype);
    }
    // Takes the archetypes to be numbered from 0 with NONE behind the last; one numbered after
    // NONE would go unchecked.
    for (uint32_t number = 0; number < static_cast<uint32_t>(Archetype::NONE); ++number) {
        const auto archetype = static_cast<Archetype>(number);
        SCOPED_TRACE(EnumName(archetype));
        EXPECT_TRUE(withCat.contains(number));
        EXPECT_THAT(database.GetTalentDictByArchetype(archetype), Pointee(SizeIs(AllOf(Ge(1), Le(4)))));
        // The item's Params must hold the class name in lower case, as the comparison is exact.
        const std::string catClass = ToLowerAscii(EnumName(Utility::GetCatClassFromArchetype(archetype)));
        EXPECT_THAT(database.FilterItemEntryFromType(ItemType::UPLEVEL),
                    Contains(Field(&table::ItemEntry::Params, catClass)));
    }
}

TEST_F(TableRules, GachaBoxesHaveBothPricesAndRatesThatAddUp) {
    for (const auto& [id, box] : tables.gachaEntry) {
        // Exactly two costs in this order: the one whose second field is 1, then the one with 10.
        // The first field may be anything.
        EXPECT_THAT(box.Costs, ElementsAre(FieldsAre(_, 1), FieldsAre(_, 10))) << id;
        float sum = 0;
        for (const table::GachaRate& group : box.Rate) {
            sum += group.GroupRate;
        }
        // The exact comparison suits whole rates, because a float holds whole numbers of this size
        // without rounding.
        EXPECT_EQ(sum, 100000) << id;
    }
}

TEST_F(TableRules, FormationsAreAsTheEngineReadsThem) {
    for (const auto& [id, formation] : tables.formationEntry) {
        SCOPED_TRACE(id);
        EXPECT_THAT(formation.RoleInfo, SizeIs(MAX_PLAYER));
        EXPECT_THAT(database.GetFormationLayout(static_cast<int>(id)).Positions,
                    AllOf(SizeIs(MAX_PLAYER), Each(SizeIs(2))));
        EXPECT_EQ(database.GetFormationRole(id, 0), Role::GK);
        // The keeper stays near its goal line, and the last position takes the kick-off from the centre spot.
        const table::RoleInfo& keeper = formation.RoleInfo.front();
        EXPECT_GE(keeper.Origin.at(1), 380);
        // The second end of a Y range is the smaller one, as the loop below checks, so this keeps
        // the whole of both ranges at 300 or more.
        EXPECT_GE(std::min(keeper.AttackRangeY.at(1), keeper.DefRangeY.at(1)), 300);
        const table::RoleInfo& kicker = formation.RoleInfo.back();
        EXPECT_EQ(Utility::GetRoleBadgeFromRoleString(kicker.Role), RoleBadge::ST);
        // Adds the distances along both axes: (10, -20) gives 30 and passes, (20, -15) gives 35
        // and fails.
        EXPECT_LE(std::abs(kicker.Origin.at(0)) + std::abs(kicker.Origin.at(1)), 30);
        for (const table::RoleInfo& position : formation.RoleInfo) {
            EXPECT_NE(Utils::GetRole(position.Role), Role::NONE);
            EXPECT_GT(position.AttackRangeY.at(0), position.AttackRangeY.at(1));
            EXPECT_GT(position.DefRangeY.at(0), position.DefRangeY.at(1));
            // The X range must mirror around 0, as -120 and 120 do.
            EXPECT_EQ(position.DefRangeX.at(0), -position.DefRangeX.at(1));
        }
    }
}

TEST_F(TableRules, ConstantsFitTheRanksAndTheWire) {
    const table::Const& constants = database.GetConst();
    EXPECT_THAT(constants.EquipmentLock, AllOf(SizeIs(MAX_RANK), Each(Le(MAX_EQUIPMENT_SLOT))));
    EXPECT_LE(
        std::max({constants.InvItemSlotsLimit, constants.InvEquipmentSlotsLimit, constants.InvCatSlotsLimit}),
        250);
}

}  // namespace
}  // namespace qf
