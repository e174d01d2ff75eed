#pragma once

#include <array>
#include <cstdint>

#include "match_engine/const.h"
#include "match_engine/match_display.h"

namespace qf {

/// Remembers, for the display, which players each team's latest item acts on.
class ItemEffectHolder {
public:
    using Displays = std::array<ItemEffectDisplay, Qen::Const::MAX_TEAM>;

    void SetItemEffect(int team, int itemId, uint32_t endTick, const PlayerIndices& team1,
                       const PlayerIndices& team2) {
        itemEffectDisplay.at(team) = {team, itemId, endTick, team1, team2};
    }

    /// An effect that has ended loses its id first and its players one call later, so that the display
    /// sees whom to take it off.
    void ClearItemEffect(uint32_t tick) {
        for (ItemEffectDisplay& effect : itemEffectDisplay) {
            if (effect.itemId == 0) {
                effect.playerTeam1.clear();
                effect.playerTeam2.clear();
            } else if (effect.endTick < tick) {
                effect.itemId = 0;
                effect.endTick = 0;
            }
        }
    }

    Displays GetItemEffectDisplay() const { return itemEffectDisplay; }

private:
    Displays itemEffectDisplay;
};

}  // namespace qf
