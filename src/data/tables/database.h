// The read-only game data and the localised text, behind the lookups that screens and the server call.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/tables.h"
#include "match_engine/enums.h"

namespace qf {

/// A lookup that returns a reference throws, naming what is missing; one that returns a pointer gives null.
/// Both hold for as long as the database does, since the tables are set once. DatabaseLoader fills it in
/// the client, table::LoadTables anywhere else.
class Database {
public:
    using Arena = table::Arena;
    using CatAppearanceData = table::CatAppearanceData;
    using CatData = table::CatData;
    using CharacterData = table::CharacterData;
    using Const = table::Const;
    using CostData = table::CostData;
    using Currency = table::Currency;
    using EquipmentEntry = table::EquipmentEntry;
    using EquipmentFusionRate = table::EquipmentFusionRate;
    using EquipmentFusionRateData = table::EquipmentFusionRateData;
    using FormationEntry = table::FormationEntry;
    using FormationLayout = table::FormationLayout;
    using GachaCost = table::GachaCost;
    using GachaEntry = table::GachaEntry;
    using GachaRate = table::GachaRate;
    using HomeGenData = table::HomeGenData;
    using IAPData = table::IAPData;
    using ItemEntry = table::ItemEntry;
    using ItemFurnitureEntry = table::ItemFurnitureEntry;
    using MissionDetail = table::MissionDetail;
    using MissionReward = table::MissionReward;
    using MissionStruct = table::MissionStruct;
    using OpponentData = table::OpponentData;
    using PlayerData = table::PlayerData;
    using PlayerEquipment = table::PlayerEquipment;
    using RoleInfo = table::RoleInfo;
    using RoleInstructionParams = table::RoleInstructionParams;
    using ShopEntry = table::ShopEntry;
    using StageData = table::StageData;
    using TeamInstructionData = table::TeamInstructionData;
    using TeamInstructionEntry = table::TeamInstructionEntry;
    using TeamInstructionParams = table::TeamInstructionParams;
    using Tutorial = table::Tutorial;
    using TutorialAction = table::TutorialAction;
    using UniqueEntry = table::UniqueEntry;
    using WorldEntry = table::WorldEntry;

    Database() = default;
    explicit Database(table::Tables loaded) : tables(std::move(loaded)) {}

    void SetTables(table::Tables loaded) { tables = std::move(loaded); }
    const table::Tables& GetTables() const { return tables; }

    // Text

    /// The text in the current language, else the built-in text, else the key itself.
    std::string GetText(const std::string& key) const;
    std::string GetTextFallback(const std::string& key) const;
    void SetText(table::Texts text) { tables.text = std::move(text); }
    void SetFallbackText(table::Texts text) { fallbackText = std::move(text); }

    // Shop and gacha

    const IAPData& GetIAPData() const { return tables.iapData; }
    const ShopEntry& GetShopIapEntry(const std::string& productId) const;
    const ShopEntry* GetShopIapEntryById(uint32_t shopId) const;
    /// A text key.
    std::string GetShopTitle(int shopId) const;
    const KeyedTable<std::string, GachaEntry>& GetGachaEntry() const { return tables.gachaEntry; }
    const GachaEntry& GetGacha(const std::string& id) const;
    bool IsPlayerCanRollGacha(CurrencyType currencyType, int64_t amount) const;

    // Worlds and settings

    const KeyedTable<std::string, WorldEntry>& GetWorldEntry() const { return tables.worldEntry; }
    const WorldEntry& GetWorld(const std::string& id) const;
    const StageData& GetStageFromMap(const std::string& worldId, int stage) const;
    uint32_t GetStadium(const std::string& worldId, const StageData& stage) const;
    uint32_t GetStadium(const std::string& worldId, int stage) const;
    const Const& GetConst() const { return tables.constants; }
    const Arena& GetArena() const { return tables.arena; }
    const PlayerData& GetDefaultPlayer() const { return tables.defaultPlayer; }
    const EquipmentFusionRate& GetEquipmentFusionRate() const { return tables.equipmentFusionRate; }
    const std::vector<CostData>& GetBuyRoomCost() const;

    // Formations and instructions

    const FormationEntry& GetFormation(uint32_t id) const;
    Role GetFormationRole(uint32_t id, int index) const;
    const KeyedTable<uint32_t, FormationEntry>& GetFormationDict() const { return tables.formationEntry; }
    std::vector<std::vector<int>> GetFormationRolePosition(uint32_t id) const;
    const FormationLayout& GetFormationLayout(int id) const;
    const TeamInstructionEntry& GetTeamInstruction(uint32_t id) const;
    const TeamInstructionParams& GetTeamInstructionParam(uint32_t id) const;
    const KeyedTable<uint32_t, TeamInstructionEntry>& GetTeamInstructionDict() const {
        return tables.teamInstructionEntry;
    }

    // Cats and speakers

    const CatData& GetCatData(const std::string& id) const;
    const table::Talents* GetTalentDictByArchetype(Archetype archetype) const;
    /// An unknown speaker gets the look of "default", with its key as its name.
    CharacterData GetCharacterData(const std::string& key) const;

    // Inventory. The three lookups that return a row by value give a placeholder for an unknown id.

    ItemEntry MapIdToItemEntry(uint32_t id) const;
    EquipmentEntry MapIdToEquipmentEntry(uint32_t id) const;
    ItemFurnitureEntry MapIdToItemFurnitureEntry(uint32_t id) const;
    const UniqueEntry* MapIdToItemUniqueEntry(uint32_t id) const;
    const KeyedTable<uint32_t, ItemEntry>& GetItemEntry() const { return tables.itemEntry; }
    std::vector<ItemEntry> FilterItemEntryFromType(ItemType type) const;
    std::vector<UniqueEntry> FilterUniqueEntryFromType(UniqueType type) const;
    /// 0 for an unknown id.
    int GetValueFromUniqueId(uint32_t id) const;

    // House

    const ItemFurnitureEntry* GetFurnitureEntryFromValue(int value) const;
    bool HasFurnitureData(uint32_t id) const { return tables.furnitureEntry.Contains(id); }
    const FurnitureData& GetFurnitureData(uint32_t id) const;
    const FurnitureData* TryGetFurnitureData(uint32_t id) const { return tables.furnitureEntry.Find(id); }
    const FurnitureData* GetFurnitureDataByItemId(uint32_t itemId) const;
    std::vector<FurnitureData> GetFurnitureDataList() const;
    const HomeGenData& GetHomeGenData(uint32_t id) const;

    // Missions and tutorials

    /// The daily missions for 0, else the weekly ones.
    const MissionStruct& GetMissionByMissionType(int type) const;
    /// The event that the mission counts, or "unknown mission".
    std::string GetMissionNameFromId(const std::string& id) const;
    int GetMissionPointFromId(const std::string& id) const;
    const KeyedTable<std::string, Tutorial>& GetTutorialEntries() const { return tables.tutorialEntry; }
    const std::vector<Tutorial>& GetTutorials() const { return tables.tutorialList; }

    // Currencies and colours

    const Currency& GetCurrency(CurrencyType type) const;
    std::string GetCurrencyNameKey(CurrencyType type) const;
    std::string GetCurrencyUnitKey(CurrencyType type) const;
    std::string GetCurrencyName(CurrencyType type) const;
    std::string GetCurrencyUnit(CurrencyType type) const;
    /// The tint of a badge colour's unique id.
    static Color GetColorFromId(uint32_t id);

private:
    const MissionDetail* FindMission(const std::string& id) const;

    table::Tables tables;
    std::optional<table::Texts> fallbackText;
};

}  // namespace qf
