/// What a player owns, and what a reward adds to it.
#pragma once

#include <cstdint>
#include <vector>

#include "net/wire/field.h"
#include "net/wire/records/cat.h"

namespace qf::wire {

/// A stack of one item.
struct Item {
    static constexpr auto NAME = "Item";

    uint32_t id = 0;
    uint32_t quantity = 0;

    static void Describe(auto& self, auto&& fields) { fields(U32(self.id), U32(self.quantity)); }
    bool operator==(const Item&) const = default;
};

/// Something that is owned at most once, such as a formation or an outfit.
struct Unique {
    static constexpr auto NAME = "Unique";

    uint32_t id = 0;

    static void Describe(auto& self, auto&& fields) { fields(U32(self.id)); }
    bool operator==(const Unique&) const = default;
};

/// A stack of one piece of furniture.
struct Furniture {
    static constexpr auto NAME = "Furniture";

    uint32_t id = 0;
    uint32_t quantity = 0;

    static void Describe(auto& self, auto&& fields) { fields(U32(self.id), U32(self.quantity)); }
    bool operator==(const Furniture&) const = default;
};

/// A stack of one piece of equipment at one rank.
struct Equipment {
    static constexpr auto NAME = "Equipment";

    uint32_t id = 0;
    uint32_t rank = 0;
    uint32_t quantity = 0;

    static void Describe(auto& self, auto&& fields) {
        fields(U32(self.id), U8(self.rank), U32(self.quantity));
    }
    bool operator==(const Equipment&) const = default;
};

/// Everything a player owns; an entry's slot is its place in its list.
struct Inventory {
    static constexpr auto NAME = "Inventory";

    std::vector<Item> items;
    std::vector<Unique> unique;
    std::vector<Equipment> equipments;
    std::vector<Cat> cats;
    std::vector<Furniture> furnitures;

    static void Describe(auto& self, auto&& fields) {
        fields(self.items, self.unique, self.equipments, self.cats, self.furnitures);
    }
    bool operator==(const Inventory&) const = default;
};

/// What one reward gave. Its lists are not in the order of `Inventory`.
struct RewardResult {
    static constexpr auto NAME = "RewardResult";

    uint32_t gold = 0;
    uint32_t silver = 0;
    uint32_t ticket_single = 0;
    uint32_t ticket_multi = 0;
    uint32_t ticket_sweep = 0;
    uint32_t fusion = 0;
    std::vector<Item> items;
    std::vector<Unique> unique;
    std::vector<Furniture> furnitures;
    std::vector<Equipment> equipments;
    std::vector<CatReward> cats;

    static void Describe(auto& self, auto&& fields) {
        fields(U32(self.gold), U32(self.silver), U32(self.ticket_single), U32(self.ticket_multi),
               U32(self.ticket_sweep), U32(self.fusion), self.items, self.unique, self.furnitures,
               self.equipments, self.cats);
    }
    bool operator==(const RewardResult&) const = default;
};

}  // namespace qf::wire
