/*
 * Builds one side's players from the entries of a plan, runs them in slot order and passes their
 * events on with the team's number added. The roster owns the players in number order, while
 * teamInfo.player points to the same players in slot order, and a change of plan reorders only the
 * pointers. Team data must be set before player data, which is mirrored with its multipliers, and
 * the lines come last because they depend on each player's role and origin.
 */
#include "match_engine/soccer_team.h"

#include <stdexcept>
#include <utility>

#include "match_engine/list_sort.h"
#include "match_engine/match_log.h"
#include "match_engine/slot_order.h"

namespace qf {
namespace {

// ExecutePlayers and ChangeTeamPlan index every slot up to MAX_PLAYER without a bounds check of
// their own, so any other count has to stop here.
void CheckPlayerCount(size_t count) {
    if (count != Qen::Const::MAX_PLAYER) {
        throw std::invalid_argument("A team needs 7 players, not " + std::to_string(count));
    }
}

// Ranges are copied as the plan states them, not mirrored for the team's end of the pitch. Only
// the position is mirrored, in GetPlayerBuildData.
PlayerParams ConvertPlayerEntryToPlayerParams(const PlayerEntry& entry) {
    return {
        .withTheBall = entry.with_ball,
        .attackRangeX = entry.attack_range_x,
        .attackRangeY = entry.attack_range_y,
        .defRangeX = entry.def_range_x,
        .defRangeY = entry.def_range_y,
        .chaseRange = entry.chase_range,
        .coverRange = entry.cover_range,
        .passBallTriggerRange = entry.pass_ball.trigger_range,
        .passBallSortBy = entry.pass_ball.sort,
        .passBallSide = Utils::GetPassSide(entry.pass_ball.side),
        .passBallFilterRange = entry.pass_ball.filter_range,
        .passBallFilterNumber = entry.pass_ball.filter_number,
        .passBallMinDistance = entry.pass_ball.min_distance,
        .passBallMaxDistance = entry.pass_ball.max_distance,
        .passBallWaitCounter = entry.pass_ball.wait_counter,
        .passBallPreferZone = entry.pass_ball.prefer_zone,
        .preferTackle = entry.prefer_tackle,
        .preferences = entry.preferences,
        .supportPosition = entry.support_move,
        .stats = entry.stats,
        .equipmentStats = entry.equipmentStats,
    };
}

/// The players of one line, from the team's left to its right.
PlayerList GetLinePlayers(const Qen::Team& team, LineUnit unit) {
    PlayerList line =
        team.player.Filter([unit](const Player* player) { return player->GetLineUnit() == unit; });
    // Origins are already mirrored, so multiplying by xMultiply again restores the plan's view,
    // where left has the larger x. Plan positions 100 and -100 become -100 and 100 for a
    // multiplier of -1, yet the first player still sorts first.
    Utils::Sort(line, [&team](const Player* a, const Player* b) {
        return a->GetOriginPosition().x * team.xMultiply > b->GetOriginPosition().x * team.xMultiply;
    });
    return line;
}

}  // namespace

SoccerTeam::SoccerTeam(int team, std::span<const PlayerEntry> playerEntry, TeamBuilderData buildData,
                       SoccerTeamListener* listener)
    : listener(listener) {
    CheckPlayerCount(playerEntry.size());
    teamInfo.team = team;
    // The pointer leads to this object's own member, so a copied team would read the buff of the
    // team it was copied from.
    teamInfo.buff = &buff;
    UpdateTeamInfo(std::move(buildData));
    for (const PlayerEntry& entry : playerEntry) {
        // Numbers run from 1 in entry order and never change afterwards. Until the first change of
        // plan, slot i holds number i + 1.
        const int number = static_cast<int>(roster.size()) + 1;
        roster.push_back(std::make_unique<Player>(teamInfo, GetPlayerBuildData(number, entry), this));
        teamInfo.player.push_back(roster.back().get());
    }
    UpdateTeamUnitData();
}

void SoccerTeam::CheckTeamPlan(const SoccerTeamData& data, std::span<const uint32_t> playerOrder) {
    CheckPlayerCount(data.players.size());
    Utils::CheckChangingOrder(playerOrder, data.players.size());
}

void SoccerTeam::ChangeTeamPlan(const SoccerTeamData& data, std::span<const uint32_t> playerOrder) {
    // Checking comes before the first change, so a rejected plan throws and leaves the team as it
    // was.
    CheckTeamPlan(data, playerOrder);
    // Players must move before entries are handed out by slot. If playerOrder[0] is 3, the player
    // from slot 3 comes to slot 0 and receives data.players[0], but keeps the same number.
    Utils::SortEntryFromChangingOrder(teamInfo.player, playerOrder);
    // The new plan brings no side of its own, so the multipliers and the goal are carried over
    // from the current data. They are read into the argument before UpdateTeamInfo overwrites
    // teamData.
    UpdateTeamInfo({data.formation, data.inPossession, data.outPossession, teamData.x_multiply,
                    teamData.y_multiply, teamData.goal});
    ExecutePlayers([&](Player& player, int slot) {
        player.SetPlayerData(GetPlayerBuildData(player.GetNumber(), data.players[slot]));
    });
    UpdateTeamUnitData();
}

// Uses the multipliers in teamData, so UpdateTeamInfo has to run first. With both at -1, a plan
// position of (100, 300) becomes the origin (-100, -300).
PlayerBuildData SoccerTeam::GetPlayerBuildData(int number, const PlayerEntry& entry) const {
    const Role role = Utils::GetRole(entry.role);
    return {
        .role = role,
        .lineUnit = Utils::GetLineUnit(role),
        .number = number,
        .origin = {teamData.x_multiply * entry.position[0], teamData.y_multiply * entry.position[1]},
        .energy = entry.energy,
        .playerParams = ConvertPlayerEntryToPlayerParams(entry),
    };
}

void SoccerTeam::UpdateTeamInfo(TeamBuilderData data) {
    teamData = std::move(data);
    // A change of plan also passes through here, so an intent set through SetIntent falls back to
    // ATTACK.
    teamInfo.intent = Intent::ATTACK;
    teamInfo.xMultiply = teamData.x_multiply;
    teamInfo.yMultiply = teamData.y_multiply;
    teamInfo.goal = teamData.goal;
    teamInfo.inPossession = teamData.inPossession;
    teamInfo.outPossession = teamData.outPossession;
}

void SoccerTeam::UpdateTeamUnitData() {
    teamInfo.teamUnit.clear();
    for (const LineUnit unit : LINE_UNITS) {
        LineUnitPlayer& line = teamInfo.linePlayer[static_cast<size_t>(unit)];
        // The order is the number of non-empty lines further forward, taken before this line is
        // added. Without midfielders FW gets 0 and DEF gets 1; the empty MC entry also gets 1 but
        // stays out of teamUnit.
        line = {static_cast<int>(teamInfo.teamUnit.size()), unit, GetLinePlayers(teamInfo, unit)};
        if (!line.player.empty()) {
            teamInfo.teamUnit.push_back(unit);
        }
    }
}

void SoccerTeam::Decide(uint32_t tick, Ball& ball, const Qen::Team& opponent, const FieldStatus& info) {
    // Expired items must be gone and new ones summed before any player decides. The ball is
    // mutable here, so what one slot does to it is seen by the slots after it.
    buff.Update(tick);
    for (Player* player : GetPlayers()) {
        player->Decide(ball, opponent, info);
    }
}

void SoccerTeam::Update(const Ball& ball) {
    for (Player* player : GetPlayers()) {
        player->Update(ball);
    }
}

void SoccerTeam::ResetPlayerPosition() {
    for (Player* player : GetPlayers()) {
        player->ResetPlayer();
    }
}

void SoccerTeam::SetPlayerAction(Qen::PlayerAction action) {
    for (Player* player : GetPlayers()) {
        player->SetAction(action);
    }
}

void SoccerTeam::ExecutePlayers(const std::function<void(Player& player, int index)>& action) {
    for (int index = 0; index < Qen::Const::MAX_PLAYER; ++index) {
        action(*GetPlayers()[index], index);
    }
}

void SoccerTeam::AddBuff(ItemEffect item) {
    buff.AddItemEffect(std::move(item));
}

std::vector<Vector3> SoccerTeam::GetPlayerPositions() const {
    std::vector<Vector3> positions;
    for (const Player* player : GetPlayers()) {
        positions.push_back(player->GetPosition());
    }
    return positions;
}

std::vector<uint32_t> SoccerTeam::GetUsedEnergy() const {
    std::vector<uint32_t> usedEnergy;
    for (const Player* player : GetPlayers()) {
        usedEnergy.push_back(player->GetUsedEnergy());
    }
    return usedEnergy;
}

// Players report only their number; the team is added here. As in the other event methods, a null
// listener drops the event.
void SoccerTeam::OnPass(int number) {
    if (listener) {
        listener->OnPlayerPass(teamInfo.team, number);
    }
}

void SoccerTeam::OnReceivePass(int number) {
    if (listener) {
        listener->OnPlayerReceiveBall(teamInfo.team, number);
    }
}

void SoccerTeam::OnShot(int number) {
    if (listener) {
        listener->OnPlayerShot(teamInfo.team, number);
    }
}

void SoccerTeam::OnTackle(int number, bool success) {
    if (listener) {
        listener->OnPlayerTackle(teamInfo.team, number, success);
    }
}

void SoccerTeam::OnIntercept(int number) {
    if (listener) {
        listener->OnPlayerIntercept(teamInfo.team, number);
    }
}

void SoccerTeam::OnShotOnTarget(int number) {
    if (listener) {
        listener->OnPlayerShotOnTarget(teamInfo.team, number);
    }
}

void SoccerTeam::OnLog(const std::string& log) {
    if (listener) {
        listener->OnPlayerLog(MatchLog::OfTeam(teamInfo.team, log));
    }
}

}  // namespace qf
