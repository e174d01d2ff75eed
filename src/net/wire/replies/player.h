/// What the server sends about player data, team, inventory, gacha, leaderboard and cats.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/wire/message.h"
#include "net/wire/records.h"

namespace qf::wire::reply {

struct UserData {
    static constexpr MessageKind KIND{1000, "UserData"};

    uint32_t user_id = 0;
    UserInfo user_info;
    std::vector<uint32_t> currency;  ///< Indexed by the server's currency code.
    Inventory inventory;
    uint32_t outfit = 0;
    UserBadge badge;
    std::vector<Team> teams;
    GameMission mission_daily;
    GameMission mission_weekly;
    std::vector<wire::ShopPromotion> shop_promotion;

    static void Describe(auto& self, auto&& fields) {
        fields(U32(self.user_id), self.user_info, U32(self.currency), self.inventory, U16(self.outfit),
               self.badge, self.teams, self.mission_daily, self.mission_weekly, self.shop_promotion);
    }
};

struct UpdateUserLevel {
    static constexpr MessageKind KIND{1001, "UpdateUserLevel"};

    uint32_t level = 0;

    static void Describe(auto& self, auto&& fields) { fields(U32(self.level)); }
};

struct UpdateUserExp {
    static constexpr MessageKind KIND{1002, "UpdateUserExp"};

    uint32_t exp = 0;

    static void Describe(auto& self, auto&& fields) { fields(U32(self.exp)); }
};

struct UpdateUserOutfit {
    static constexpr MessageKind KIND{1003, "UpdateUserOutfit"};

    uint32_t outfit = 0;

    static void Describe(auto& self, auto&& fields) { fields(U16(self.outfit)); }
};

struct UpdateUserCurrency {
    static constexpr MessageKind KIND{1004, "UpdateUserCurrency"};

    uint32_t key = 0;  ///< The server's currency code.
    uint32_t value = 0;

    static void Describe(auto& self, auto&& fields) { fields(U8(self.key), U32(self.value)); }
};

struct UpdateTeam {
    static constexpr MessageKind KIND{1005, "UpdateTeam"};

    uint32_t slot = 0;
    Team team;

    static void Describe(auto& self, auto&& fields) { fields(U8(self.slot), self.team); }
};

struct UpdateUserBadge {
    static constexpr MessageKind KIND{1006, "UpdateUserBadge"};

    UserBadge badge;

    static void Describe(auto& self, auto&& fields) { fields(self.badge); }
};

struct EnterSceneGame : NoFields {
    static constexpr MessageKind KIND{1100, "EnterSceneGame"};
};

struct UpdateInventoryItem {
    static constexpr MessageKind KIND{1200, "UpdateInventoryItem"};

    uint32_t slot = 0;
    uint32_t id = 0;
    uint32_t quantity = 0;

    static void Describe(auto& self, auto&& fields) {
        fields(U8(self.slot), U16(self.id), U16(self.quantity));
    }
};

struct RemoveInventoryItem {
    static constexpr MessageKind KIND{1201, "RemoveInventoryItem"};

    uint32_t slot = 0;

    static void Describe(auto& self, auto&& fields) { fields(U8(self.slot)); }
};

struct UpdateInventoryEquipment {
    static constexpr MessageKind KIND{1202, "UpdateInventoryEquipment"};

    uint32_t slot = 0;
    uint32_t id = 0;
    uint32_t rank = 0;
    uint32_t quantity = 0;

    static void Describe(auto& self, auto&& fields) {
        fields(U8(self.slot), U16(self.id), U16(self.rank), U16(self.quantity));
    }
};

struct RemoveInventoryEquipment {
    static constexpr MessageKind KIND{1203, "RemoveInventoryEquipment"};

    uint32_t slot = 0;

    static void Describe(auto& self, auto&& fields) { fields(U8(self.slot)); }
};

struct UpdateInventoryCat {
    static constexpr MessageKind KIND{1204, "UpdateInventoryCat"};

    uint32_t slot = 0;
    Cat cat;

    static void Describe(auto& self, auto&& fields) { fields(U8(self.slot), self.cat); }
};

struct RemoveInventoryCat {
    static constexpr MessageKind KIND{1205, "RemoveInventoryCat"};

    uint32_t slot = 0;

    static void Describe(auto& self, auto&& fields) { fields(U8(self.slot)); }
};

struct UpdateCatEnergy {
    static constexpr MessageKind KIND{1206, "UpdateCatEnergy"};

    uint32_t slot = 0;
    uint32_t energy = 0;

    static void Describe(auto& self, auto&& fields) { fields(U8(self.slot), U32(self.energy)); }
};

struct UpdateCatName {
    static constexpr MessageKind KIND{1207, "UpdateCatName"};

    uint32_t slot = 0;
    std::string name;

    static void Describe(auto& self, auto&& fields) { fields(U8(self.slot), self.name); }
};

struct UpdateInventoryUnique {
    static constexpr MessageKind KIND{1208, "UpdateInventoryUnique"};

    uint64_t slot = 0;
    uint32_t id = 0;

    static void Describe(auto& self, auto&& fields) { fields(Vu64(self.slot), U16(self.id)); }
};

struct UpdateInventoryFurniture {
    static constexpr MessageKind KIND{1209, "UpdateInventoryFurniture"};

    uint32_t slot = 0;
    uint32_t id = 0;
    uint32_t quantity = 0;

    static void Describe(auto& self, auto&& fields) {
        fields(U8(self.slot), U16(self.id), U16(self.quantity));
    }
};

struct RemoveInventoryFurniture {
    static constexpr MessageKind KIND{1210, "RemoveInventoryFurniture"};

    uint32_t slot = 0;

    static void Describe(auto& self, auto&& fields) { fields(U8(self.slot)); }
};

struct EquipmentFusionResult {
    static constexpr MessageKind KIND{1300, "EquipmentFusionResult"};

    uint32_t effect = 0;
    uint32_t id = 0;
    uint32_t rank = 0;

    static void Describe(auto& self, auto&& fields) { fields(U8(self.effect), U16(self.id), U16(self.rank)); }
};

struct GachaResult {
    static constexpr MessageKind KIND{1500, "GachaResult"};

    std::vector<GachaResultData> data;

    static void Describe(auto& self, auto&& fields) { fields(self.data); }
};

struct GachaActiveList {
    static constexpr MessageKind KIND{1501, "GachaActiveList"};

    std::vector<GachaActive> list;

    static void Describe(auto& self, auto&& fields) { fields(self.list); }
};

struct UpdateTicketSingleRegenTime {
    static constexpr MessageKind KIND{1600, "UpdateTicketSingleRegenTime"};

    uint32_t time = 0;  ///< Seconds until the next ticket; 0 stops the countdown.

    static void Describe(auto& self, auto&& fields) { fields(U32(self.time)); }
};

struct UpdateTicketMultiRegenTime {
    static constexpr MessageKind KIND{1601, "UpdateTicketMultiRegenTime"};

    uint32_t time = 0;  ///< Seconds until the next ticket; 0 stops the countdown.

    static void Describe(auto& self, auto&& fields) { fields(U32(self.time)); }
};

struct UpdateRegenTicketSingleMax {
    static constexpr MessageKind KIND{1602, "UpdateRegenTicketSingleMax"};

    uint32_t time = 0;

    static void Describe(auto& self, auto&& fields) { fields(U32(self.time)); }
};

struct UpdateRegenTicketMultiMax {
    static constexpr MessageKind KIND{1603, "UpdateRegenTicketMultiMax"};

    uint32_t time = 0;

    static void Describe(auto& self, auto&& fields) { fields(U32(self.time)); }
};

struct UpdateCatEnergyRegenTime {
    static constexpr MessageKind KIND{1604, "UpdateCatEnergyRegenTime"};

    uint32_t slot = 0;
    uint32_t time = 0;

    static void Describe(auto& self, auto&& fields) { fields(U8(self.slot), U32(self.time)); }
};

struct LeaderboardResult {
    static constexpr MessageKind KIND{1800, "LeaderboardResult"};

    uint32_t rank = 0;
    std::vector<PlayerInfo> players;
    uint32_t last_updated = 0;

    static void Describe(auto& self, auto&& fields) {
        fields(U32(self.rank), self.players, U32(self.last_updated));
    }
};

struct LeaderboardRewardData {
    static constexpr MessageKind KIND{1801, "LeaderboardRewardData"};

    uint32_t round = 0;
    uint32_t rank = 0;
    std::string reward;

    static void Describe(auto& self, auto&& fields) { fields(U16(self.round), U32(self.rank), self.reward); }
};

struct LeaderboardRewardResult {
    static constexpr MessageKind KIND{1802, "LeaderboardRewardResult"};

    RewardResult result;

    static void Describe(auto& self, auto&& fields) { fields(self.result); }
};

}  // namespace qf::wire::reply
