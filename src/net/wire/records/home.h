/// The cats' homes and the generators that they feed.
#pragma once

#include <cstdint>
#include <vector>

#include "net/wire/field.h"

namespace qf::wire {

/// A piece of furniture placed in a home.
struct HomeProp {
    static constexpr auto NAME = "HomeProp";

    uint32_t item_slot = 0;
    uint32_t position = 0;  ///< Cell and facing, packed.

    static void Describe(auto& self, auto&& fields) { fields(U16(self.item_slot), U16(self.position)); }
    bool operator==(const HomeProp&) const = default;
};

/// A home as the server reports it.
struct HomeData {
    static constexpr auto NAME = "HomeData";

    uint32_t theme_slot = 0;
    std::vector<HomeProp> prop;
    std::vector<uint32_t> cats_slot;

    static void Describe(auto& self, auto&& fields) {
        fields(U16(self.theme_slot), self.prop, U16(self.cats_slot));
    }
    bool operator==(const HomeData&) const = default;
};

/// A home as the client saves it.
struct HomeParam {
    static constexpr auto NAME = "HomeParam";

    uint32_t theme_slot = 0;
    std::vector<HomeProp> prop;
    std::vector<uint32_t> cats_slot;

    static void Describe(auto& self, auto&& fields) {
        fields(U16(self.theme_slot), self.prop, U16(self.cats_slot));
    }
    bool operator==(const HomeParam&) const = default;
};

/// A generator that collects points towards a reward, round by round.
struct HomeGenData {
    static constexpr auto NAME = "HomeGenData";

    uint32_t id = 0;
    uint32_t point = 0;
    uint32_t point_per_round = 0;
    uint32_t value = 0;
    uint64_t remain = 0;           ///< Seconds until the next round.
    uint32_t received_reward = 0;  ///< Not 0 when the reward can be claimed.

    static void Describe(auto& self, auto&& fields) {
        fields(U16(self.id), U16(self.point), U16(self.point_per_round), U16(self.value), Vu64(self.remain),
               U8(self.received_reward));
    }
    bool operator==(const HomeGenData&) const = default;
};

}  // namespace qf::wire
