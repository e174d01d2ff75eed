/*
 * Fills the user data and game state with fixed values, so that tests see the same player on each
 * run. Cats and item counts are computed from their index or id, with stats copied from opponents
 * in the loaded tables. The database must therefore hold map2 and the item entries beforehand.
 */
#include "tests/support/game_stage/sample_account.h"

#include <array>

#include "core/state/game_state.h"
#include "data/store/user_data.h"
#include "data/tables/const_tables.h"

namespace qf {
namespace {

constexpr std::array CAT_NAMES{"Mochi", "Biscuit", "Pepper", "Tofu",    "Ginger", "Noodle",
                               "Olive", "Waffles", "Miso",   "Pumpkin", "Suki",   "Marble"};
constexpr uint64_t FIRST_CAT_ID = 101;
// Cats from this index on get an energy of 2; those before it get 8 to 10.
constexpr uint32_t RESTED_CATS = 10;
constexpr uint32_t FIRST_FORMATION = 53101;

/// Borrows the stats of the story's opponents, which suit their archetypes.
wire::Cat SampleCat(uint32_t index, const Database& database) {
    const int squad = Qen::Const::MAX_PLAYER;
    const int number = static_cast<int>(index);
    // Walks through the stages squad by squad: with seven players to a squad, index 8 takes player
    // 1 of stage 1, both counted from 0. A missing player makes at() throw.
    const auto& model =
        database.GetStageFromMap("map2", number / squad).OpponentData.Players.at(number % squad);
    // The remainders spread the values within fixed bounds: levels 3 to 10, ranks 1 to 4. Index 11
    // gives energy 2, level 3 + 55 % 8 = 10, exp 220 and rank 4. Exp stays below exp_max for all
    // twelve names.
    return {.id = FIRST_CAT_ID + index,
            .name = CAT_NAMES.at(index),
            .energy = index < RESTED_CATS ? 10 - index % 3 : 2,
            .level = 3 + index * 5 % 8,
            .exp = 20 * index,
            .exp_max = 300,
            .rank = 1 + index % 4,
            .archetype = model.Archetype,
            .appearance = {number % 7, number % 4, number / 2 % 4},
            .stats = {model.Stats.begin(), model.Stats.end()},
            .equipments = {}};
}

wire::Inventory SampleInventory(const Database& database) {
    wire::Inventory inventory;
    for (const auto& [id, item] : database.GetItemEntry()) {
        // Gives 1 to 9 of each item, so none is absent; an id of 3104 would give 1 + 8 = 9.
        inventory.items.push_back({id, 1 + id % 9});
    }
    inventory.unique = {{3104}, {3201}, {3202}, {3204}, {4002}, {6001}, {6002},
                        {6003}, {6004}, {6101}, {6103}, {6202}, {6203}};
    inventory.equipments = {{1, 1, 3}, {2, 2, 1}, {3, 1, 2}, {8, 3, 1}, {12, 1, 1}};
    for (uint32_t index = 0; index < CAT_NAMES.size(); ++index) {
        inventory.cats.push_back(SampleCat(index, database));
    }
    return inventory;
}

}  // namespace

void FillSampleAccount(UserData& userData, const Database& database) {
    userData.SetUserId(100042);
    userData.SetDisplayName("Whisker United");
    userData.SetBadge(Qen::Const::DEFAULT_PLAYER_BADGE);

    userData.SetCurrency(CurrencyType::Silver, 12500);
    userData.SetCurrency(CurrencyType::Gold, 860);
    userData.SetCurrency(CurrencyType::Ticket_Single, 24);
    userData.SetCurrencyLimit(CurrencyType::Ticket_Single, 30);
    userData.SetCurrency(CurrencyType::Ticket_Multi, 3);
    userData.SetCurrencyLimit(CurrencyType::Ticket_Multi, 5);
    userData.SetCurrency(CurrencyType::Ticket_Sweep, 6);
    userData.SetCurrency(CurrencyType::Fusion, 1500);

    userData.SetInventory(SampleInventory(database), database);
    // The instruction 3201 is also among the unique items of the inventory, so the team uses one
    // that the account owns.
    UserData::PresetTeamData team{.Formation = FIRST_FORMATION, .Instructions = {3201}, .Players = {}};
    for (int place = 0; place < Qen::Const::MAX_PLAYER; ++place) {
        // These ids must belong to cats in the inventory, so there must be at least MAX_PLAYER
        // names.
        team.Players.push_back(FIRST_CAT_ID + place);
    }
    userData.SetPresetTeamData({team});
    // Every account has a room; the lobby stands in front of it.
    userData.SetHomeData(0, {wire::HomeData{}});
}

void FillSampleProgress(GameState& gameState) {
    gameState.SetUnlockedMap({"map1"});
    // Stages count from 0, so 3 is the fourth.
    gameState.SetSinglePlayerData("map1", 3);
}

}  // namespace qf
