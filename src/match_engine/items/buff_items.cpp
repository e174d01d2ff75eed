/*
 * Turns an item's stats into a timed buff on one team. DoUse picks the team and ApplyTo adds the
 * buff, then shows it through the virtual InvokePlayerEffect.
 */
#include "match_engine/items/buff_items.h"

#include "match_engine/soccer.h"

namespace qf {

void BuffItem::ApplyTo(int affectedTeam, const Usage& usage) const {
    const uint32_t expiredTick = usage.soccer.GetTick() + GetTickDuration();
    // The end callback travels with the buff, so neither EndNow nor EndAfter is called here. Used
    // at tick 1000, a 600-tick item gives expiry tick 1600.
    usage.soccer.GetSoccerTeam(affectedTeam).AddBuff({expiredTick, GetBuff(), usage.onItemDurationEnd});
    InvokePlayerEffect(affectedTeam, usage);
}

void BuffItem::InvokePlayerEffect(int affectedTeam, const Usage& usage) const {
    PlayerIndices everyone;
    for (int slot = 0; slot < Qen::Const::MAX_PLAYER; ++slot) {
        everyone.push_back(slot);
    }
    usage.ShowEffectOn(affectedTeam, everyone);
}

void BoostItem::DoUse(const Usage& usage) const {
    ApplyTo(usage.team, usage);
}

void JammingItem::DoUse(const Usage& usage) const {
    ApplyTo(OtherTeam(usage.team), usage);
}

void StickyFingerItem::InvokePlayerEffect(int affectedTeam, const Usage& usage) const {
    constexpr int KEEPER_SLOT = 0;
    usage.ShowEffectOn(affectedTeam, {KEEPER_SLOT});
}

}  // namespace qf
