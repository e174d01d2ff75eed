#pragma once

#include <cstdint>
#include <functional>

#include "match_engine/match_display.h"

namespace qf {

class Soccer;

using OnItemUsed = std::function<void(uint32_t tick, uint32_t durationTicks)>;
using OnItemDurationEnd = std::function<void(uint32_t tick)>;
using OnPlayerEffect = std::function<void(const PlayerIndices& team0, const PlayerIndices& team1)>;

/// An item that a team uses during a match. Items keep no state, so one of each serves every match.
class BaseItem {
public:
    static constexpr uint32_t DEFAULT_DURATION = 600;

    virtual ~BaseItem() = default;

    /// Does nothing, and calls nothing back, unless the item is valid now. Any callback may be empty.
    void Use(int teamUsed, Soccer& soccer, const OnItemUsed& onItemUsed,
             const OnItemDurationEnd& onItemDurationEnd, const OnPlayerEffect& onPlayerEffect) const;

    /// 0 for an item that acts at once.
    uint32_t GetTickDuration() const { return tickDuration; }

    virtual bool IsValid(int teamUsed, const Soccer& soccer) const;

protected:
    /// One use of an item; it lasts for the call of `DoUse`.
    struct Usage {
        int team;
        Soccer& soccer;
        const OnItemDurationEnd& onItemDurationEnd;
        const OnPlayerEffect& onPlayerEffect;

        /// Reports the slots of one team that the item acts on.
        void ShowEffectOn(int affectedTeam, const PlayerIndices& slots) const;

        void EndNow() const;

        /// Runs `undo` and reports the end, that many ticks from now.
        void EndAfter(uint32_t ticks, std::function<void(Soccer& soccer)> undo) const;
    };

    explicit BaseItem(uint32_t tickDuration) : tickDuration(tickDuration) {}

    virtual void DoUse(const Usage& usage) const = 0;

private:
    uint32_t tickDuration;
};

}  // namespace qf
