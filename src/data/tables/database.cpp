/*
 * Answers lookups over the loaded tables, which these const methods only read. Most go through one
 * of three helpers: RowOf finds a row by key and throws when it is missing, FirstRow scans for the
 * first match and gives null, and RowsWhere copies the matching rows. Text lookups fall back step
 * by step and end at the key itself, so they don't throw for a missing text. Lookups that build on
 * others, such as stage from world or currency name from currency, inherit the failures of the
 * first step.
 */
#include "data/tables/database.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "data/tables/enum_text.h"
#include "engine/base/log.h"
#include "match_engine/const.h"

namespace qf {
namespace {

constexpr const char* DEFAULT_SPEAKER = "default";

/// The row of a key; `missing` is the error's text, with {} for the key.
template <class Key, class Row>
const Row& RowOf(const KeyedTable<Key, Row>& rows, const Key& key, std::string_view missing) {
    // The reference points into the table itself, so it lasts only until the tables are replaced.
    if (const Row* row = rows.Find(key)) {
        return *row;
    }
    // The choice is made at compile time because an enum key needs its name or number as text,
    // while other keys are formatted directly. The message arrives as a parameter, so fmt::runtime
    // is needed to use it as a format string.
    if constexpr (std::is_enum_v<Key>) {
        throw std::runtime_error(fmt::format(fmt::runtime(missing), EnumNameOrNumber(key)));
    } else {
        throw std::runtime_error(fmt::format(fmt::runtime(missing), key));
    }
}

// Walks the table in its own order, so when several rows match, the earliest one wins. The result
// points into the table.
template <class Key, class Row, class Predicate>
const Row* FirstRow(const KeyedTable<Key, Row>& rows, Predicate matches) {
    for (const auto& [key, row] : rows) {
        if (matches(row)) {
            return &row;
        }
    }
    return nullptr;
}

// Returns copies, which the caller may change or keep without touching the tables. No match gives
// an empty vector.
template <class Key, class Row, class Predicate>
std::vector<Row> RowsWhere(const KeyedTable<Key, Row>& rows, Predicate matches) {
    std::vector<Row> result;
    for (const auto& [key, row] : rows) {
        if (matches(row)) {
            result.push_back(row);
        }
    }
    return result;
}

}  // namespace

std::string Database::GetText(const std::string& key) const {
    const auto found = tables.text.find(key);
    // An entry that exists but holds an empty text still counts as found and doesn't reach the
    // fallback.
    return found != tables.text.end() ? found->second : GetTextFallback(key);
}

std::string Database::GetTextFallback(const std::string& key) const {
    // True until SetFallbackText has been called. An empty fallback that has been set gets past
    // this check and returns the key without the warning.
    if (!fallbackText) {
        Log::Warning("Localization system fallback not ready");
        return key;
    }
    const auto found = fallbackText->find(key);
    return found != fallbackText->end() ? found->second : key;
}

const Database::ShopEntry& Database::GetShopIapEntry(const std::string& productId) const {
    return RowOf(tables.shopIapEntry, productId, "Not found shop entry for product id: {}");
}

// The table is keyed by product id, so finding a row by its numeric id takes a scan.
const Database::ShopEntry* Database::GetShopIapEntryById(uint32_t shopId) const {
    return FirstRow(tables.shopIapEntry, [&](const ShopEntry& row) { return row.Id == shopId; });
}

// Shop 12 gives "shop_title_12", or "shop_title_12_android" when shopTitlePlatform contains 12.
// The result still has to go through GetText.
std::string Database::GetShopTitle(int shopId) const {
    return fmt::format("shop_title_{}{}", shopId,
                       tables.shopTitlePlatform.contains(shopId) ? "_android" : "");
}

const Database::GachaEntry& Database::GetGacha(const std::string& id) const {
    return RowOf(tables.gachaEntry, id, "gacha data {} not found");
}

// One affordable option in one box is enough. With an amount of 100, a cost of 100 in the same
// currency passes and 101 does not; options in other currencies are ignored.
bool Database::IsPlayerCanRollGacha(CurrencyType currencyType, int64_t amount) const {
    const auto affordable = [&](const GachaCost& option) {
        return option.Cost.CurrencyType == currencyType && option.Cost.Cost <= amount;
    };
    return FirstRow(tables.gachaEntry, [&](const GachaEntry& box) {
               return std::ranges::any_of(box.Costs, affordable);
           }) != nullptr;
}

const Database::WorldEntry& Database::GetWorld(const std::string& id) const {
    return RowOf(tables.worldEntry, id, "world data {} not found");
}

const Database::StageData& Database::GetStageFromMap(const std::string& worldId, int stage) const {
    // An unknown world throws from GetWorld. A stage that is negative or past the end throws
    // std::out_of_range from at.
    return GetWorld(worldId).StageData.at(static_cast<std::size_t>(stage));
}

uint32_t Database::GetStadium(const std::string& worldId, const StageData& stage) const {
    // The world is looked up even when the stage names its own stadium, so an unknown world id
    // throws in both cases.
    const WorldEntry& world = GetWorld(worldId);
    // A stage's Stadium of 0 means that it uses the world's.
    return stage.Stadium != 0 ? stage.Stadium : world.Stadium;
}

uint32_t Database::GetStadium(const std::string& worldId, int stage) const {
    return GetStadium(worldId, GetStageFromMap(worldId, stage));
}

const std::vector<Database::CostData>& Database::GetBuyRoomCost() const {
    // An empty list counts as missing data, so callers can rely on at least one cost.
    if (tables.buyRoomCosts.empty()) {
        throw std::runtime_error("Buy room costs not found");
    }
    return tables.buyRoomCosts;
}

const Database::FormationEntry& Database::GetFormation(uint32_t id) const {
    return RowOf(tables.formationEntry, id, "Formation data {} not found");
}

Role Database::GetFormationRole(uint32_t id, int index) const {
    const FormationEntry& formation = GetFormation(id);
    if (index < 0 || index >= Qen::Const::MAX_PLAYER) {
        Fail("Formation data {} find role index out of range", id);
    }
    // The check above bounds the index by MAX_PLAYER, not by this row's size; at covers a
    // formation that lists fewer positions.
    return Utils::GetRole(formation.RoleInfo.at(static_cast<std::size_t>(index)).Role);
}

// The origins keep the order of RoleInfo, so entry i belongs to the same position as index i in
// GetFormationRole.
std::vector<std::vector<int>> Database::GetFormationRolePosition(uint32_t id) const {
    const FormationEntry& formation =
        RowOf(tables.formationEntry, id, "Formation role position from id {} not found");
    std::vector<std::vector<int>> origins;
    for (const RoleInfo& position : formation.RoleInfo) {
        origins.push_back(position.Origin);
    }
    return origins;
}

const Database::FormationLayout& Database::GetFormationLayout(int id) const {
    return RowOf(tables.formationLayout, id, "Formation layout data {} not found");
}

const Database::TeamInstructionEntry& Database::GetTeamInstruction(uint32_t id) const {
    return RowOf(tables.teamInstructionEntry, id, "Team instruction data {} not found");
}

const Database::TeamInstructionParams& Database::GetTeamInstructionParam(uint32_t id) const {
    return GetTeamInstruction(id).Params;
}

const Database::CatData& Database::GetCatData(const std::string& id) const {
    return RowOf(tables.catData, id, "cat data {} not found");
}

const table::Talents* Database::GetTalentDictByArchetype(Archetype archetype) const {
    return tables.talentEntry.Find(archetype);
}

// Returns a copy because the fallback row must be altered for the unknown key while the shared
// "default" row stays as it is. It throws only when "default" is missing too, and then the error
// names the requested key.
Database::CharacterData Database::GetCharacterData(const std::string& key) const {
    if (const CharacterData* speaker = tables.character.Find(key)) {
        return *speaker;
    }
    const std::string missing = fmt::format("character data {} not found", key);
    const CharacterData* fallback = tables.character.Find(DEFAULT_SPEAKER);
    if (!fallback) {
        throw std::runtime_error(missing);
    }
    // The message goes in as an argument, so braces in the key aren't read as format fields.
    Log::Warning("{}", missing);
    CharacterData speaker = *fallback;
    speaker.Key = key;
    speaker.Name = key;
    return speaker;
}

Database::ItemEntry Database::MapIdToItemEntry(uint32_t id) const {
    const ItemEntry* row = tables.itemEntry.Find(id);
    // An unknown id is reported as a CONSUMABLE, so the type alone doesn't prove that the item
    // exists.
    return row ? *row : ItemEntry{{id}, ItemType::CONSUMABLE};
}

Database::EquipmentEntry Database::MapIdToEquipmentEntry(uint32_t id) const {
    const EquipmentEntry* row = tables.equipmentEntry.Find(id);
    return row ? *row : EquipmentEntry{id};
}

Database::ItemFurnitureEntry Database::MapIdToItemFurnitureEntry(uint32_t id) const {
    const ItemFurnitureEntry* row = tables.itemFurnitureEntry.Find(id);
    return row ? *row : ItemFurnitureEntry{{id}};
}

const Database::UniqueEntry* Database::MapIdToItemUniqueEntry(uint32_t id) const {
    return tables.itemUniqueEntry.Find(id);
}

std::vector<Database::ItemEntry> Database::FilterItemEntryFromType(ItemType type) const {
    return RowsWhere(tables.itemEntry, [&](const ItemEntry& row) { return row.Type == type; });
}

std::vector<Database::UniqueEntry> Database::FilterUniqueEntryFromType(UniqueType type) const {
    return RowsWhere(tables.itemUniqueEntry, [&](const UniqueEntry& row) { return row.Type == type; });
}

int Database::GetValueFromUniqueId(uint32_t id) const {
    const UniqueEntry* row = MapIdToItemUniqueEntry(id);
    // A row whose Value is 0 looks the same as an unknown id. Use MapIdToItemUniqueEntry to tell
    // them apart.
    return row ? row->Value : 0;
}

const Database::ItemFurnitureEntry* Database::GetFurnitureEntryFromValue(int value) const {
    return FirstRow(tables.itemFurnitureEntry,
                    [&](const ItemFurnitureEntry& row) { return row.Value == value; });
}

const FurnitureData& Database::GetFurnitureData(uint32_t id) const {
    return RowOf(tables.furnitureEntry, id, "Furniture id {} not found");
}

const FurnitureData* Database::GetFurnitureDataByItemId(uint32_t itemId) const {
    // An item's Value is the id of its furniture, so this takes two steps: item id to Value, then
    // Value to furniture row. It gives null when no furniture has that id.
    return TryGetFurnitureData(static_cast<uint32_t>(MapIdToItemFurnitureEntry(itemId).Value));
}

std::vector<FurnitureData> Database::GetFurnitureDataList() const {
    return RowsWhere(tables.furnitureEntry, [](const FurnitureData&) { return true; });
}

const Database::HomeGenData& Database::GetHomeGenData(uint32_t id) const {
    return RowOf(tables.homeGenEntry, id, "Furniture id {} not found");
}

const Database::MissionStruct& Database::GetMissionByMissionType(int type) const {
    // Any type other than 0 gives the weekly missions, including numbers that name no period.
    return type == 0 ? tables.missionEntry.Daily : tables.missionEntry.Weekly;
}

const Database::MissionDetail* Database::FindMission(const std::string& id) const {
    // Daily missions are searched first, so an id present in both periods resolves to the daily
    // one.
    for (const MissionStruct* period : {&tables.missionEntry.Daily, &tables.missionEntry.Weekly}) {
        const auto found = std::ranges::find(period->Mission, id, &MissionDetail::Id);
        if (found != period->Mission.end()) {
            return &*found;
        }
    }
    return nullptr;
}

std::string Database::GetMissionNameFromId(const std::string& id) const {
    const MissionDetail* mission = FindMission(id);
    return mission ? mission->Cond.Type : "unknown mission";
}

int Database::GetMissionPointFromId(const std::string& id) const {
    const MissionDetail* mission = FindMission(id);
    return mission ? mission->Point : 0;
}

const Database::Currency& Database::GetCurrency(CurrencyType type) const {
    return RowOf(tables.currencyEntry, type, "Currency layout data {} not found");
}

std::string Database::GetCurrencyNameKey(CurrencyType type) const {
    // The key is built from the Id in the currency's row, not from the enumerator's number. An
    // unknown type therefore throws here and in GetCurrencyName, while a missing translation only
    // shows the key.
    return fmt::format("currency_name_{}", GetCurrency(type).Id);
}

std::string Database::GetCurrencyUnitKey(CurrencyType type) const {
    return fmt::format("currency_unit_{}", GetCurrency(type).Id);
}

std::string Database::GetCurrencyName(CurrencyType type) const {
    return GetText(GetCurrencyNameKey(type));
}

std::string Database::GetCurrencyUnit(CurrencyType type) const {
    return GetText(GetCurrencyUnitKey(type));
}

Color Database::GetColorFromId(uint32_t id) {
    constexpr uint32_t UNKNOWN_TINT = 0xFA8072FF;
    // Built once, on the first call. Ids 6001 to 6004 share one value, and an id not listed, such
    // as 6009, gets UNKNOWN_TINT.
    static const std::map<uint32_t, uint32_t> TINTS{
        {0, 0x00000000},    {6001, 0xFFFFFFFF}, {6002, 0xFFFFFFFF}, {6003, 0xFFFFFFFF}, {6004, 0xFFFFFFFF},
        {6005, 0x1E90FFFF}, {6006, 0x7B68EEFF}, {6007, 0xFF69B4FF}, {6008, 0xC0C0C0FF},
    };
    const auto found = TINTS.find(id);
    return table::ColorFromRgba(found != TINTS.end() ? found->second : UNKNOWN_TINT);
}

}  // namespace qf
