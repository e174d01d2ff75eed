/// Turns the server's and the tables' rewards into rows that a slot can show.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/loading/resource_loader.h"
#include "data/tables/database.h"
#include "net/wire/records.h"

namespace qf {

class SlotScript;

enum class RewardType { None, Item, Equipment, Cat, Currency, Unique, Furniture };

struct RewardData {
    RewardType Type = RewardType::None;
    /// None for a currency, and for a cat that the player does not own.
    std::optional<uint32_t> Id{};
    uint32_t Quantity = 0;
    /// For a currency, also the key of its name.
    std::string Image{};
    int Rank = 0;
    // Cats only
    std::optional<wire::CatAppearance> Appearance{};
    std::string Name{};
    uint32_t Archetype = 0;

    bool operator==(const RewardData&) const = default;
};

namespace Utility {

std::vector<RewardData> CreateRewardDataFromRewardResult(const wire::RewardResult& reward,
                                                         const Database& database);
/// Throws on an id that is no number, and on an unknown cat.
std::vector<RewardData> CreateRewardDataFromRewardDetail(const std::vector<Reward>& rewards);

/// Does not call back for a row of no type.
void LoadRewardImage(const RewardData& row, Owner owner, OnSprite callback);
void SetSlotFromStageRewardList(SlotScript& slot, const RewardData& row);

}  // namespace Utility
}  // namespace qf
