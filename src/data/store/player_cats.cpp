/*
 * Fills in the current database and the current player's data for callers that have only a cat, a
 * team or a slot at hand. Four of the functions just forward to a formula that takes the database
 * as its last argument. GetTeamPower does more: it reads a preset, resolves its formation and its
 * cats through the two helpers above it, and adds up the power of the places. No state is kept
 * here, so a result is out of date once the player's data changes.
 */
#include "data/store/player_cats.h"

#include "data/store/current_data.h"
#include "data/tables/wrapping_sum.h"
#include "engine/base/log.h"
#include "match_engine/const.h"

namespace qf {

CatStats store::CatData::GetTotalStat() const {
    return Utility::GetTotalStat(cat.stats, cat.equipments);
}

namespace Utility {
namespace {

using namespace Qen::Const;

// DEFAULT_ITEM_SLOT splits the numbers that a preset can hold. From it upwards the difference is
// looked up, so DEFAULT_ITEM_SLOT + 3 asks the database for 3; below it, the number must be the id
// of a unique that the player owns.
uint32_t FormationIdOf(const UserData::PresetTeamData& team) {
    if (team.Formation >= DEFAULT_ITEM_SLOT) {
        return static_cast<uint32_t>(
            CurrentDatabase().GetValueFromUniqueId(team.Formation - DEFAULT_ITEM_SLOT));
    }
    for (const UserData::UniqueData& owned : CurrentUserData().GetUniqueData()) {
        if (owned.Unique.Id == team.Formation) {
            return static_cast<uint32_t>(owned.Unique.Value);
        }
    }
    Fail("The player does not own formation {}", team.Formation);
}

CatStats TotalStatOf(uint64_t catId) {
    if (catId == DEFAULT_SLOT) {
        return CurrentDatabase().GetDefaultPlayer().Stats;
    }
    const std::optional<UserData::CatData> cat = CurrentUserData().GetCatDataById(catId);
    if (!cat) {
        Fail("The player does not own cat {}", catId);
    }
    return cat->GetTotalStat();
}

}  // namespace

CatStats CombineEquipmentStats(const std::vector<wire::CatEquipment>& equipments) {
    return CombineData::CombineEquipmentStats(equipments, CurrentDatabase());
}

CatStats GetTotalStat(const CatStats& stats, const std::vector<wire::CatEquipment>& equipments) {
    // The database argument picks the other overload; without it the function would call itself
    // without end.
    return GetTotalStat(stats, equipments, CurrentDatabase());
}

uint32_t GetCombatPower(Archetype archetype, const CatStats& stats,
                        const std::vector<wire::CatEquipment>& equipments) {
    return GetCombatPower(archetype, stats, equipments, CurrentDatabase());
}

uint32_t GetInGameTeamPower(const wire::InGameTeam& team) {
    return GetInGameTeamPower(team, CurrentDatabase());
}

int GetTeamPower(int slot) {
    const std::optional<UserData::PresetTeamData> team = CurrentUserData().GetPresetTeamData(slot);
    if (!team) {
        return 0;
    }
    const Database::FormationEntry& formation = CurrentDatabase().GetFormation(FormationIdOf(*team));
    int power = 0;
    for (std::size_t i = 0; i < team->Players.size(); ++i) {
        // Player i takes role i of the formation, so a formation with fewer roles than the team
        // has players throws here.
        const Role role = Utils::GetRole(formation.RoleInfo.at(i).Role);
        AddWrapping(power, CombineData::CalculateFormationRolePower(role, TotalStatOf(team->Players[i])));
    }
    return power;
}

std::vector<wire::CatEquipment> GetCatEquipmentBySlot(uint32_t slot) {
    const std::optional<UserData::CatData> cat = CurrentUserData().GetCatDataSlot(slot);
    return cat ? cat->cat.equipments : std::vector<wire::CatEquipment>(MAX_EQUIPMENT_SLOT);
}

UserData::CatData GetDefaultCatData() {
    const Database::PlayerData& player = CurrentDatabase().GetDefaultPlayer();
    const wire::Cat cat{
        .id = DEFAULT_SLOT,
        .name = player.Name,
        .energy = CAT_MAX_ENERGY,
        .level = player.Level,
        .rank = player.Rank,
        .archetype = player.Archetype,
        .appearance = player.CatAppearance,
        .stats = player.Stats,
        .equipments = player.Equipments,
    };
    // TotalStatOf tests for this same id, so a team that holds this cat gets the default stats.
    return {cat, DEFAULT_SLOT};
}

const table::Talents* GetTalentDictByArchetype(Archetype archetype) {
    return CurrentDatabase().GetTalentDictByArchetype(archetype);
}

}  // namespace Utility
}  // namespace qf
