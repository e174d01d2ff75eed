// Reads the missions, tutorials, currencies, constants, arena prizes and fusion groups.
#include "data/tables/reading/readers.h"
#include "data/tables/reading/typed.h"

namespace qf::table {

static void Describe(RecordFields& fields, MissionCondition& row) {
    fields("type", row.Type);
    fields("count", row.Count);
}

static void Describe(RecordFields& fields, MissionDetail& row) {
    fields("id", row.Id);
    fields("point", row.Point);
    fields("cond", row.Cond);
}

static void Describe(RecordFields& fields, MissionReward& row) {
    fields("point", row.Point);
    fields("reward", row.Reward);
}

static void Describe(RecordFields& fields, MissionStruct& row) {
    fields("reward", row.Reward);
    fields("mission", row.Mission);
}

// The tree goes from the period to its MissionStruct, which holds the missions with their
// conditions and, apart from them, the rewards with the points they are set at.
static void Describe(RecordFields& fields, Mission& row) {
    fields("daily", row.Daily);
    fields("weekly", row.Weekly);
}

static void Describe(RecordFields& fields, TutorialAction& row) {
    fields("type", row.Type);
    fields("message", row.Message);
    fields("character", row.Character);
    fields("bg", row.Bg);
    fields("hilight", row.Hilight);
    fields("no_pointer", row.NoPointer);
    fields("bg_cleanup", row.BgCleanup);
    fields("server_action", row.ServerAction);
}

static void Describe(RecordFields& fields, Tutorial& row) {
    fields.Required("id", row.Id);
    fields("condition", row.Condition);
    fields("action", row.Action);
}

static void Describe(RecordFields& fields, Currency& row) {
    fields("id", row.Id);
    fields("type", row.Type);
}

static void Describe(RecordFields& fields, Const& row) {
    fields("arena_refresh_cost", row.ArenaRefreshCost);
    fields("arena_play_cost", row.ArenaPlayCost);
    fields("equipment_lock", row.EquipmentLock);
    // ReadConst also copies the two home_unlock values into buyRoomCosts, so a change to their
    // meaning affects both places.
    fields("home_unlock_gold", row.HomeUnlockGold);
    fields("home_unlock_silver", row.HomeUnlockSilver);
    fields("inv_item_slots_limit", row.InvItemSlotsLimit);
    fields("inv_equipment_slots_limit", row.InvEquipmentSlotsLimit);
    fields("inv_cat_slots_limit", row.InvCatSlotsLimit);
}

static void Describe(RecordFields& fields, Arena& row) {
    // The key is longer than the member's name; the file is matched by "leaderboard_reward".
    fields("leaderboard_reward", row.Reward);
    fields("test", row.Test);
}

static void Describe(RecordFields& fields, EquipmentFusionRateData& row) {
    fields("group_rate", row.GroupRate);
    fields("equipments", row.Equipments);
    fields("effect", row.Effect);
}

static void Describe(RecordFields& fields, EquipmentFusionRate& row) {
    fields("rate", row.Rate);
}

void ReadMissions(const Document& document, Tables& tables) {
    // The root is one record and not a list of rows. The table is assigned after ReadTyped has
    // returned, so an exception leaves the earlier value in place.
    tables.missionEntry = ReadTyped<Mission>(document.root, Keys::STRICT);
}

void ReadTutorials(const Document& document, Tables& tables) {
    ReadKeyed(document, Keys::LENIENT, &Tutorial::Id, tables.tutorialEntry);
    // Has to follow ReadKeyed, which fills the table walked here. The list gets copies of the rows
    // in the table's own order, so a later change to a row in tutorialEntry does not show in
    // tutorialList.
    for (const auto& [id, tutorial] : tables.tutorialEntry) {
        tables.tutorialList.push_back(tutorial);
    }
}

void ReadCurrencies(const Document& document, Tables& tables) {
    // The key is the currency's type and not its id, so a lookup takes a type and there can be one
    // row for each type.
    ReadKeyed(document, Keys::STRICT, &Currency::Type, tables.currencyEntry);
}

void ReadConst(const Document& document, Tables& tables) {
    tables.constants = ReadTyped<Const>(document.root, Keys::LENIENT);
    // Derived from the constants just read, so it must come after them. With HomeUnlockSilver at
    // 500 and HomeUnlockGold at 20, the costs are 500 for Silver and 20 for Gold. These are
    // copies: code that changes the constants later has to rebuild them.
    tables.buyRoomCosts = {
        {CurrencyType::Silver, tables.constants.HomeUnlockSilver},
        {CurrencyType::Gold, tables.constants.HomeUnlockGold},
    };
}

void ReadArena(const Document& document, Tables& tables) {
    tables.arena = ReadTyped<Arena>(document.root, Keys::LENIENT);
}

void ReadEquipmentFusion(const Document& document, Tables& tables) {
    tables.equipmentFusionRate = ReadTyped<EquipmentFusionRate>(document.root, Keys::LENIENT);
}

}  // namespace qf::table
