/*
 * Checks the database's lookups in three situations: the entry is missing and an exception names
 * it, the id is unknown and a placeholder stands in, or the answer is put together from several
 * tables. Some tests use the game's own tables, others an empty database or a few entries made up
 * on the spot. The last tests cover the order in which text is looked up and the mapping from
 * roles and server numbers to enums.
 */
#include "data/tables/database.h"

#include <gmock/gmock.h>

#include "data/tables/enum_utility.h"
#include "tests/net/support/log_lines.h"
#include "tests/support/game_data/game_data.h"

namespace qf {
namespace {

using namespace testing;
using test::GameDatabase;

TEST(Database, AFailedLookupNamesWhatIsMissing) {
    const Database empty;
    // The messages are compared in full. The id "p{}" shows that braces in an id are printed as
    // they are and not treated as a format.
    const std::pair<std::function<void()>, std::string> CASES[]{
        {[&] { empty.GetShopIapEntry("p{}"); }, "Not found shop entry for product id: p{}"},
        {[&] { empty.GetStageFromMap("w", 0); }, "world data w not found"},
        {[&] { empty.GetBuyRoomCost(); }, "Buy room costs not found"},
        {[&] { empty.GetFormationRolePosition(9); }, "Formation role position from id 9 not found"},
        {[&] { empty.GetCurrencyName(CurrencyType::Gold); }, "Currency layout data Gold not found"},
        {[&] { empty.GetCharacterData("eve"); }, "character data eve not found"},
        {[] { GameDatabase().GetFormationRole(1, 7); }, "Formation data 1 find role index out of range"},
        {[] { GameDatabase().GetFormationRole(1, -1); }, "Formation data 1 find role index out of range"},
    };
    for (const auto& [lookUp, message] : CASES) {
        EXPECT_THAT(lookUp, ThrowsMessage<std::runtime_error>(message));
    }
    // A bad stage index is a different kind of exception: out_of_range is not a runtime_error.
    EXPECT_THROW(GameDatabase().GetStageFromMap("map1", -1), std::out_of_range);
}

TEST(Database, UnknownIdsGetPlaceholders) {
    const Database& database = GameDatabase();
    const Database::ItemEntry item = database.MapIdToItemEntry(77);
    // The value -1 tells an unknown item from a real one; the id asked for is kept.
    EXPECT_EQ(std::tuple(item.Id, item.Type, item.Value), std::tuple(77U, ItemType::CONSUMABLE, -1));
    EXPECT_THAT(database.MapIdToEquipmentEntry(77), FieldsAre(77, IsEmpty()));
    EXPECT_EQ(database.GetFurnitureDataByItemId(77), nullptr);
    EXPECT_EQ(database.GetValueFromUniqueId(77), 0);
    EXPECT_EQ(database.GetMissionNameFromId("x"), "unknown mission");
    EXPECT_EQ(Database::GetColorFromId(7000), Color::From({250, 128, 114, 255}));
    EXPECT_EQ(Database::GetColorFromId(6005), Color::From({30, 144, 255, 255}));
    EXPECT_EQ(Database::GetColorFromId(0), Color::CLEAR);

    test::LogLines warnings(LogType::Warning);
    // An unknown speaker keeps its own name and borrows the model of "default". An empty database
    // has no such entry to borrow from, so there the same call throws.
    EXPECT_THAT(database.GetCharacterData("who"),
                FieldsAre("who", "who", database.GetCharacterData("default").Model, _, _, _));
    EXPECT_THAT(warnings.Take(), ElementsAre("character data who not found"));
}

TEST(Database, DerivedAnswers) {
    table::Tables tables;
    tables.worldEntry.TryAdd("w", {.Stadium = 5, .StageData = {{}, {.Stadium = 3}}});
    tables.gachaEntry.TryAdd("g", {.Costs = {{{CurrencyType::Gold, 300}, 1}}});
    tables.shopTitlePlatform = {4};
    tables.missionEntry = {.Daily = {.Mission = {{"a", 1, {"daily"}}}},
                           .Weekly = {.Mission = {{"a", 2}, {"b", 3}}}};
    const Database database(tables);

    // Stage 0 names no stadium and takes the world's 5; stage 1 has its own 3.
    EXPECT_EQ(database.GetStadium("w", 0), 5U);
    EXPECT_EQ(database.GetStadium("w", 1), 3U);
    // The price itself is enough, one less is not, and the currency has to match.
    EXPECT_TRUE(database.IsPlayerCanRollGacha(CurrencyType::Gold, 300));
    EXPECT_FALSE(database.IsPlayerCanRollGacha(CurrencyType::Gold, 299));
    EXPECT_FALSE(database.IsPlayerCanRollGacha(CurrencyType::Silver, 300));
    // Title 4 is listed as different per platform and gets the suffix; 5 is not listed.
    EXPECT_EQ(database.GetShopTitle(4), "shop_title_4_android");
    EXPECT_EQ(database.GetShopTitle(5), "shop_title_5");
    // Mission "a" is in both lists and the daily one wins. "b" is found in the weekly list.
    EXPECT_EQ(database.GetMissionNameFromId("a"), "daily");
    EXPECT_EQ(database.GetMissionPointFromId("b"), 3);
}

TEST(Database, TextFallsBackToTheBuiltInCopyAndThenToTheKey) {
    test::LogLines warnings(LogType::Warning);
    Database database;
    // With no built-in text set yet, the key comes back and a warning is logged. The later miss
    // for "c" adds no warning, as the fallback is ready by then.
    EXPECT_EQ(database.GetText("a"), "a");
    database.SetFallbackText({{"a", "built-in a"}, {"b", "built-in b"}});
    database.SetText({{"a", "bundled a"}});

    EXPECT_EQ(database.GetText("a"), "bundled a");
    EXPECT_EQ(database.GetText("b"), "built-in b");
    EXPECT_EQ(database.GetText("c"), "c");
    EXPECT_THAT(warnings.Take(), ElementsAre("Localization system fallback not ready"));
}

TEST(EnumUtility, EveryRoleHasItsRadarAxis) {
    std::string axes;
    // Starts one below the first role and ends one above the last, so the dashes at both ends show
    // that values outside the 17 roles have no badge.
    for (int role = -1; role <= 17; ++role) {
        const RoleBadge badge = EnumUtility::ConvertRoleRawToRoleBadge(static_cast<Role>(role));
        axes += badge == RoleBadge::NONE ? "-" : std::to_string(EnumUtility::ConvertRoleBadgeToNumber(badge));
    }
    EXPECT_EQ(axes, "-34422215511100000-");
    EXPECT_EQ(EnumUtility::ConvertCurrencyFromServer(0), CurrencyType::Gold);
    // A number that the server should not send becomes None and not an arbitrary currency.
    EXPECT_EQ(EnumUtility::ConvertCurrencyFromServer(9), CurrencyType::None);
}

}  // namespace
}  // namespace qf
