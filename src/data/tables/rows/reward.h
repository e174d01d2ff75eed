// The reward and price lines that several tables embed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/tables/enums.h"
#include "net/wire/records.h"

namespace qf {

struct Reward {
    RewardTypeRaw Type{};
    std::string Id;  ///< The id of the item, equipment, unique, furniture item or cat template.
    int Quantity = 0;
    int Rank = 0;  ///< Of a cat or a piece of equipment.
    std::optional<wire::CatAppearance> Appearance;
};

namespace table {

struct CostData {
    qf::CurrencyType CurrencyType{};
    int Cost = 0;

    bool operator==(const CostData&) const = default;
};

}  // namespace table
}  // namespace qf
