// The gacha boxes and the products of the store.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/rows/reward.h"

namespace qf::table {

struct GachaCost {
    CostData Cost;
    int Roll = 0;  ///< How many draws it buys: 1 or 10.
};

/// One outcome group of a box.
struct GachaRate {
    int DisplayRate = 0;
    float GroupRate = 0;  ///< In thousandths of a percent.
    std::vector<qf::Reward> Reward;
    int Effect = 0;  ///< How grand the reveal is.
};

struct GachaEntry {
    std::string Id;
    std::string Title;
    std::vector<GachaCost> Costs;  ///< The single draw first.
    std::vector<GachaRate> Rate;

    std::string Image() const { return "gacha_" + Id; }
};

struct ShopLimit {
    uint32_t Count = 0;
};

struct ShopEntry {
    uint32_t Id = 0;
    std::string ProductId;
    ShopLimit Limit;  ///< How often it may be bought; 0 for no limit.
};

struct IAPData {
    std::vector<std::string> consumable;
    std::vector<std::string> nonconsumable;
};

}  // namespace qf::table
