#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "match_engine/team_data.h"

namespace qf {

/// What one item adds to a team's stats, and for how long.
struct ItemEffect {
    uint32_t ExpiredTick = 0;  ///< The first tick in which it no longer counts.
    PlayerStats Params;
    std::function<void(uint32_t tick)> OnEnd;
};

/// The sum of the item effects in force on one team.
class TeamItemBuff {
public:
    /// The effect counts from the next `Update`.
    void AddItemEffect(ItemEffect itemEffect);

    /// Ends the effects that have expired and sums the rest.
    void Update(uint32_t tick);

    const PlayerStats& GetBuff() const { return currentBuff; }

private:
    void UpdateBuff();

    PlayerStats currentBuff;
    std::vector<ItemEffect> effectList;
};

}  // namespace qf
