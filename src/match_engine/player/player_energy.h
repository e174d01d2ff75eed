#pragma once

#include <algorithm>
#include <cstdint>

#include "match_engine/const.h"
#include "match_engine/team_data.h"

namespace qf {

/// A cat's stamina, the energy points that refill it, and its stats as low energy weakens them.
class PlayerEnergy {
public:
    PlayerEnergy(uint32_t energy, const PlayerStats& stats, const PlayerStats& equipmentStats);

    bool IsEnergyLeft() const { return energy != 0; }
    bool IsStaminaLeft() const { return stamina > 0; }
    uint32_t GetEnergy() const { return energy; }
    uint32_t GetUsedEnergy() const { return usedEnergy; }
    double GetStamina() const { return stamina; }
    double GetRestoreStamina() const;

    void SetStamina(double value) { stamina = value; }
    void UpdateStamina(double delta) { stamina = std::max(0.0, stamina + delta); }
    void UpdatePlayerStats(const PlayerStats& newStats) { stats = newStats; }

    /// Spends one energy point, if there is one, to refill the stamina.
    bool TryUseEnergy();

    /// A skill stat, such as `&PlayerStats::passing`. What equipment adds is never weakened.
    double GetSkill(double PlayerStats::*stat) const { return GetStat(stats.*stat) + equipmentStats.*stat; }

    /// The same for `walk`, `walk_with_ball` and `dive_speed`, which halve early and are not rounded.
    double GetSpeed(double PlayerStats::*stat) const {
        return equipmentStats.*stat + GetQuarterPenaltyStat(stats.*stat);
    }

private:
    static constexpr auto TIRED_ENERGY =
        static_cast<uint32_t>(Qen::Const::MAX_ENERGY * Qen::Const::CAT_ENERGY_PENALTY_THRESHOLD);
    static constexpr auto EXHAUSTED_ENERGY =
        static_cast<uint32_t>(Qen::Const::MAX_ENERGY * Qen::Const::CAT_SECOND_ENERGY_PENALTY_THRESHOLD);

    double GetStat(double baseValue) const;

    double GetQuarterPenaltyStat(double baseValue) const {
        return energy <= TIRED_ENERGY ? baseValue * Qen::Const::QUARTER_PENALTY_RATE : baseValue;
    }

    uint32_t energy;
    uint32_t usedEnergy = 0;
    double stamina;
    PlayerStats stats;
    PlayerStats equipmentStats;
};

}  // namespace qf
