// Turns a formation, its instructions and seven cats into the plan that the match engine plays.
#pragma once

#include <cstdint>
#include <vector>

#include "data/formulas/cat_stats.h"
#include "match_engine/team_data.h"

namespace qf {

/// One cat as the builder sees it.
struct PlayerParam {
    int ModelId = 0;
    int SkinId = 0;
    int FaceId = 0;
    uint32_t Energy = 0;
    PlayerAttributes BaseAttributes;
    PlayerAttributes EquipmentAttributes;
};

namespace CombineData {

using Instructions = std::vector<Database::TeamInstructionEntry>;

/// Throws when the formation, an instruction or a cat's stats are missing.
SoccerTeamData CreateSoccerTeamData(const Database& database, const wire::InGameTeam& team);
/// `playerParams` is in line-up order, and no longer than the formation.
SoccerTeamData CreateSoccerTeamData(const Database::FormationEntry& formationEntry,
                                    const Instructions& instructions,
                                    const std::vector<PlayerParam>& playerParams);

PlayerParam CreatePlayerParamFromInGameCat(const Database& database, const wire::InGameCat& cat);
PlayerEntry CreatePlayerEntry(const PlayerParam& player, const Database::RoleInfo& roleInfo,
                              const Database::RoleInstructionParams& instruction);
PlayerStats ConvertPlayerAttributeToQenPlayerStats(const PlayerAttributes& attributes);

table::RoleInstructions CombineRoleInstruction(const Instructions& instructions);
Database::TeamInstructionData CombineTeamInstruction(const Instructions& instructions);
InPossession CombineInPossession(const Database::FormationEntry& formationEntry,
                                 const Database::TeamInstructionData& instructions);
OutPossession CombineOutPossession(const Database::FormationEntry& formationEntry,
                                   const Database::TeamInstructionData& instructions);

/// A stage's opponents, fully rested.
wire::InGameTeam CreateInGameTeam(const Database::OpponentData& opponents);
wire::InGameCat CreateInGameCat(const Database::PlayerData& player);

}  // namespace CombineData
}  // namespace qf
