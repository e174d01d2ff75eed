/// The offers of the shop and the gacha.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/wire/field.h"
#include "net/wire/records/inventory.h"

namespace qf::wire {

/// A shop entry that costs one of the game's currencies.
struct ShopNormalData {
    static constexpr auto NAME = "ShopNormalData";

    uint32_t id = 0;
    uint32_t cost_type = 0;  ///< The server's currency code.
    uint64_t cost_value = 0;
    uint32_t tab = 0;

    static void Describe(auto& self, auto&& fields) {
        fields(U16(self.id), U8(self.cost_type), Vu64(self.cost_value), U8(self.tab));
    }
    bool operator==(const ShopNormalData&) const = default;
};

/// A shop entry that is paid for in the store.
struct ShopIAPData {
    static constexpr auto NAME = "ShopIAPData";

    uint32_t id = 0;
    std::string product_id;
    uint32_t tab = 0;

    static void Describe(auto& self, auto&& fields) { fields(U16(self.id), self.product_id, U8(self.tab)); }
    bool operator==(const ShopIAPData&) const = default;
};

/// The limit on buying one shop entry.
struct ShopAttribute {
    static constexpr auto NAME = "ShopAttribute";

    uint32_t id = 0;
    uint32_t mode = 0;      ///< 1: a limited count; 2: a limited count and time; otherwise no limit.
    uint64_t remain = 0;    ///< Purchases left.
    uint64_t duration = 0;  ///< Seconds until the offer ends.

    static void Describe(auto& self, auto&& fields) {
        fields(U16(self.id), U8(self.mode), Vu64(self.remain), Vu64(self.duration));
    }
    bool operator==(const ShopAttribute&) const = default;
};

/// The entries of one promotion and their limits.
struct ShopPromotion {
    static constexpr auto NAME = "ShopPromotion";

    std::vector<ShopNormalData> shopNormal;
    std::vector<ShopIAPData> shopIAP;
    std::vector<ShopAttribute> shopAttribute;

    static void Describe(auto& self, auto&& fields) {
        fields(self.shopNormal, self.shopIAP, self.shopAttribute);
    }
    bool operator==(const ShopPromotion&) const = default;
};

/// A gacha that is on offer.
struct GachaActive {
    static constexpr auto NAME = "GachaActive";

    std::string gacha_id;
    uint64_t remain = 0;  ///< Seconds left, or 0 for no end.

    static void Describe(auto& self, auto&& fields) { fields(self.gacha_id, Vu64(self.remain)); }
    bool operator==(const GachaActive&) const = default;
};

/// One draw of a gacha.
struct GachaResultData {
    static constexpr auto NAME = "GachaResultData";

    uint32_t effect = 0;
    RewardResult result;

    static void Describe(auto& self, auto&& fields) { fields(U8(self.effect), self.result); }
    bool operator==(const GachaResultData&) const = default;
};

}  // namespace qf::wire
