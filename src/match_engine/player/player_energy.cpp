/*
 * Tracks how energy points are traded for stamina and how base stats drop as those points run out.
 */
#include "match_engine/player/player_energy.h"

#include <cmath>

namespace qf {

PlayerEnergy::PlayerEnergy(uint32_t energy, const PlayerStats& stats, const PlayerStats& equipmentStats)
    : energy(energy),
      stamina(stats.stamina + equipmentStats.stamina),
      stats(stats),
      equipmentStats(equipmentStats) {}

double PlayerEnergy::GetRestoreStamina() const {
    return std::floor((stats.stamina + equipmentStats.stamina) * Qen::Const::RESTORE_STAMINA_RATE);
}

bool PlayerEnergy::TryUseEnergy() {
    if (!IsEnergyLeft()) {
        return false;
    }
    --energy;
    ++usedEnergy;
    // The refill replaces what stamina was left instead of adding to it.
    stamina = GetRestoreStamina();
    return true;
}

double PlayerEnergy::GetStat(double baseValue) const {
    // The lower threshold is tested first, or an exhausted cat would get the milder tired rate.
    if (energy <= EXHAUSTED_ENERGY) {
        return std::floor(baseValue * Qen::Const::QUARTER_PENALTY_RATE);
    }
    if (energy <= TIRED_ENERGY) {
        return std::floor(baseValue * Qen::Const::HALF_PENALTY_RATE);
    }
    return baseValue;
}

}  // namespace qf
