/*
 * Keeps one team's item effects, drops them when their tick comes and holds the sum of the rest
 * for readers, which changes only in Update.
 */
#include "match_engine/team_item_buff.h"

#include <array>
#include <utility>

namespace qf {
namespace {

/// Items have no hold on the other six stats.
constexpr std::array BUFFED_STATS{
    &PlayerStats::dribbling, &PlayerStats::finishing,      &PlayerStats::first_touch, &PlayerStats::intercept,
    &PlayerStats::marking,   &PlayerStats::passing,        &PlayerStats::saving,      &PlayerStats::tackling,
    &PlayerStats::walk,      &PlayerStats::walk_with_ball,
};

}  // namespace

void TeamItemBuff::AddItemEffect(ItemEffect itemEffect) {
    effectList.push_back(std::move(itemEffect));
}

void TeamItemBuff::Update(uint32_t tick) {
    for (size_t i = 0; i < effectList.size();) {
        if (tick < effectList[i].ExpiredTick) {
            ++i;
            continue;
        }
        // The callback is moved out because erasing destroys its effect, and it runs after the
        // erase so that it may add effects without disturbing this one. The index stays put, as
        // the next effect has slid into its place.
        const auto onEnd = std::move(effectList[i].OnEnd);
        effectList.erase(effectList.begin() + static_cast<std::ptrdiff_t>(i));
        if (onEnd) {
            onEnd(tick);
        }
    }
    UpdateBuff();
}

void TeamItemBuff::UpdateBuff() {
    // Summing afresh from zero leaves no rounding residue from ended effects.
    currentBuff = {};
    for (const ItemEffect& effect : effectList) {
        for (const auto stat : BUFFED_STATS) {
            currentBuff.*stat += effect.Params.*stat;
        }
    }
}

}  // namespace qf
