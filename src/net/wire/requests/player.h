/// What the client sends about player data, team, inventory, gacha, leaderboard and cats.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/wire/message.h"
#include "net/wire/records.h"

namespace qf::wire::request {

struct ChangeTeamOutfit {
    static constexpr MessageKind KIND{1000, "ChangeTeamOutfit"};

    uint32_t slot = 0;

    // The outfit slot is 16-bit here, whereas the slot in UpdateTeam and those of the inventory
    // messages are 8-bit, so the widths are not interchangeable.
    static void Describe(auto& self, auto&& fields) { fields(U16(self.slot)); }
};

struct UpdateTeam {
    static constexpr MessageKind KIND{1001, "UpdateTeam"};

    uint32_t slot = 0;
    Team team;

    // The slot goes before the team record, and the record is passed without a width wrapper
    // because its widths are not set in this list.
    static void Describe(auto& self, auto&& fields) { fields(U8(self.slot), self.team); }
};

// Describes the badge as four layers, each a shape slot followed by its color slot.
struct ChangeTeamBadge {
    static constexpr MessageKind KIND{1002, "ChangeTeamBadge"};

    uint32_t background_slot = 0;
    uint32_t background_color_slot = 0;
    uint32_t foreground_slot = 0;
    uint32_t foreground_color_slot = 0;
    uint32_t header_slot = 0;
    uint32_t header_color_slot = 0;
    uint32_t footer_slot = 0;
    uint32_t footer_color_slot = 0;

    static void Describe(auto& self, auto&& fields) {
        // All eight values are 16-bit neighbours, so two swapped entries would still fit the
        // layout and only show as a wrong badge. Keep each color right after its own shape.
        fields(U16(self.background_slot), U16(self.background_color_slot), U16(self.foreground_slot),
               U16(self.foreground_color_slot), U16(self.header_slot), U16(self.header_color_slot),
               U16(self.footer_slot), U16(self.footer_color_slot));
    }
};

// Removes by slot and amount. RemoveInventoryEquipment and RemoveInventoryFurniture have the same
// layout, so the kind number alone says which inventory the slot counts in.
struct RemoveInventoryItem {
    static constexpr MessageKind KIND{1200, "RemoveInventoryItem"};

    uint32_t slot = 0;
    uint32_t quantity = 0;

    static void Describe(auto& self, auto&& fields) { fields(U8(self.slot), U16(self.quantity)); }
};

struct RemoveInventoryEquipment {
    static constexpr MessageKind KIND{1201, "RemoveInventoryEquipment"};

    uint32_t slot = 0;
    uint32_t quantity = 0;

    static void Describe(auto& self, auto&& fields) { fields(U8(self.slot), U16(self.quantity)); }
};

// Has no quantity, unlike the other three removals: a cat slot is named by itself.
struct RemoveInventoryCat {
    static constexpr MessageKind KIND{1202, "RemoveInventoryCat"};

    uint32_t slot = 0;

    static void Describe(auto& self, auto&& fields) { fields(U8(self.slot)); }
};

struct RemoveInventoryFurniture {
    static constexpr MessageKind KIND{1203, "RemoveInventoryFurniture"};

    uint32_t slot = 0;
    uint32_t quantity = 0;

    static void Describe(auto& self, auto&& fields) { fields(U8(self.slot), U16(self.quantity)); }
};

// Sends the chosen slots as one list of 8-bit values; nothing here limits its length or rejects a
// slot listed twice, so the sender has to see to both.
struct EquipmentFusionRequest {
    static constexpr MessageKind KIND{1300, "EquipmentFusionRequest"};

    std::vector<uint32_t> slots;

    static void Describe(auto& self, auto&& fields) { fields(U8(self.slots)); }
};

struct GachaOpen {
    static constexpr MessageKind KIND{1500, "GachaOpen"};

    std::string id;
    uint32_t index = 0;

    // The text id goes first and the 8-bit index after it; a receiver that expects a number first
    // would misread the id.
    static void Describe(auto& self, auto&& fields) { fields(self.id, U8(self.index)); }
};

struct GachaReload : NoFields {
    static constexpr MessageKind KIND{1501, "GachaReload"};
};

struct UpdateRegenTicketSingle : NoFields {
    static constexpr MessageKind KIND{1600, "UpdateRegenTicketSingle"};
};

struct UpdateRegenTicketMulti : NoFields {
    static constexpr MessageKind KIND{1601, "UpdateRegenTicketMulti"};
};

// Needs a slot because the energy belongs to one cat, while the two ticket messages before it have
// no fields.
struct UpdateRegenCatEnergy {
    static constexpr MessageKind KIND{1602, "UpdateRegenCatEnergy"};

    uint32_t slot = 0;

    static void Describe(auto& self, auto&& fields) { fields(U8(self.slot)); }
};

struct LeaderboardRequest : NoFields {
    static constexpr MessageKind KIND{1800, "LeaderboardRequest"};
};

struct LeaderboardRewardRequest : NoFields {
    static constexpr MessageKind KIND{1801, "LeaderboardRewardRequest"};
};

struct LeaderboardRewardClaim : NoFields {
    static constexpr MessageKind KIND{1802, "LeaderboardRewardClaim"};
};

struct CatEquip {
    static constexpr MessageKind KIND{1900, "CatEquip"};

    uint32_t inv_equipment_slot = 0;
    uint32_t cat_slot = 0;

    static void Describe(auto& self, auto&& fields) {
        // The equipment slot goes before the cat slot. CatUnequip puts the cat slot first, and
        // since all of these are 8-bit, mixing up the two orders would go unnoticed in the layout.
        fields(U8(self.inv_equipment_slot), U8(self.cat_slot));
    }
};

struct CatUnequip {
    static constexpr MessageKind KIND{1901, "CatUnequip"};

    uint32_t cat_slot = 0;
    uint32_t unequip_slot = 0;

    static void Describe(auto& self, auto&& fields) { fields(U8(self.cat_slot), U8(self.unequip_slot)); }
};

struct ChangeCatName {
    static constexpr MessageKind KIND{1902, "ChangeCatName"};

    uint32_t slot = 0;
    std::string name;

    // The name is passed as it stands, with no length limit applied here, so any limit has to be
    // kept before the message is filled.
    static void Describe(auto& self, auto&& fields) { fields(U8(self.slot), self.name); }
};

struct UseItemEnergy {
    static constexpr MessageKind KIND{1903, "UseItemEnergy"};

    uint32_t cat_slot = 0;
    uint32_t inv_item_slot = 0;

    // The cat goes first and the item second, the reverse of CatEquip, where the inventory slot
    // leads.
    static void Describe(auto& self, auto&& fields) { fields(U8(self.cat_slot), U8(self.inv_item_slot)); }
};

}  // namespace qf::wire::request
