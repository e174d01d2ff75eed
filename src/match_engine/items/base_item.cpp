/*
 * Carries one use of an item through a fixed order: the validity check, the report of the use,
 * then the item's own DoUse, which works through the Usage helpers. The end of the use is reported
 * at once by EndNow or from an action queued on the match by EndAfter.
 */
#include "match_engine/items/base_item.h"

#include <utility>

#include "match_engine/soccer.h"

namespace qf {

void BaseItem::Use(int teamUsed, Soccer& soccer, const OnItemUsed& onItemUsed,
                   const OnItemDurationEnd& onItemDurationEnd, const OnPlayerEffect& onPlayerEffect) const {
    if (!IsValid(teamUsed, soccer)) {
        return;
    }
    if (onItemUsed) {
        onItemUsed(soccer.GetTick(), GetTickDuration());
    }
    DoUse({teamUsed, soccer, onItemDurationEnd, onPlayerEffect});
}

bool BaseItem::IsValid(int /*teamUsed*/, const Soccer& /*soccer*/) const {
    return true;
}

void BaseItem::Usage::ShowEffectOn(int affectedTeam, const PlayerIndices& slots) const {
    if (onPlayerEffect) {
        const PlayerIndices nobody;
        onPlayerEffect(affectedTeam == 0 ? slots : nobody, affectedTeam == 0 ? nobody : slots);
    }
}

void BaseItem::Usage::EndNow() const {
    if (onItemDurationEnd) {
        onItemDurationEnd(soccer.GetTick());
    }
}

void BaseItem::Usage::EndAfter(uint32_t ticks, std::function<void(Soccer& soccer)> undo) const {
    // Usage holds the callback only by reference and is gone when the action runs, so the lambda
    // takes a copy. 600 ticks from tick 100 means tick 700.
    soccer.AddActionAtTick(soccer.GetTick() + ticks,
                           [undo = std::move(undo), onEnd = onItemDurationEnd](Soccer& match) {
                               undo(match);
                               if (onEnd) {
                                   onEnd(match.GetTick());
                               }
                           });
}

}  // namespace qf
