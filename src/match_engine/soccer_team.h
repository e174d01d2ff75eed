#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "match_engine/listeners.h"
#include "match_engine/player/player.h"
#include "match_engine/team.h"
#include "match_engine/team_data.h"
#include "match_engine/team_item_buff.h"

namespace qf {

/// A plan's shapes, and the end of the pitch that the team plays them from.
struct TeamBuilderData {
    std::string formation;
    InPossession inPossession;
    OutPossession outPossession;
    int x_multiply = 1;
    int y_multiply = 1;
    const Goal* goal = nullptr;  ///< The team's own.
};

/// One side of a match: it owns seven players, lets them act in slot order and passes their events on.
class SoccerTeam final : public PlayerListener {
public:
    /// The goal and the listener, which may be null, must outlive the team.
    SoccerTeam(int team, std::span<const PlayerEntry> playerEntry, TeamBuilderData buildData,
               SoccerTeamListener* listener);
    SoccerTeam(const SoccerTeam&) = delete;
    SoccerTeam& operator=(const SoccerTeam&) = delete;

    /// Throws unless the plan has seven players and the order loses none of them.
    static void CheckTeamPlan(const SoccerTeamData& data, std::span<const uint32_t> playerOrder);

    /// Moves the player of slot `playerOrder[i]` to slot i, then gives each slot its entry of the plan.
    void ChangeTeamPlan(const SoccerTeamData& data, std::span<const uint32_t> playerOrder);

    void Decide(uint32_t tick, Ball& ball, const Qen::Team& opponent, const FieldStatus& info);
    void Update(const Ball& ball);
    void ResetPlayerPosition();
    void SetPlayerAction(Qen::PlayerAction action);
    void ExecutePlayers(const std::function<void(Player& player, int index)>& action);
    void AddBuff(ItemEffect item);
    void SetIntent(Intent intent) { teamInfo.intent = intent; }

    // These three are in slot order.
    const PlayerList& GetPlayers() const { return teamInfo.player; }
    std::vector<Vector3> GetPlayerPositions() const;
    std::vector<uint32_t> GetUsedEnergy() const;

    const Qen::Team& GetTeam() const { return teamInfo; }
    int GetTeamNumber() const { return teamInfo.team; }
    const std::string& GetTeamFormation() const { return teamData.formation; }
    const InPossession& GetInPossession() const { return teamInfo.inPossession; }
    const OutPossession& GetOutPossession() const { return teamInfo.outPossession; }
    int GetXMultiply() const { return teamInfo.xMultiply; }
    int GetYMultiply() const { return teamInfo.yMultiply; }
    Intent GetIntent() const { return teamInfo.intent; }

    void OnPass(int number) override;
    void OnReceivePass(int number) override;
    void OnShot(int number) override;
    void OnTackle(int number, bool success) override;
    void OnIntercept(int number) override;
    void OnShotOnTarget(int number) override;
    void OnLog(const std::string& log) override;
    bool WantsLog() const override { return listener && listener->WantsLog(); }

private:
    PlayerBuildData GetPlayerBuildData(int number, const PlayerEntry& entry) const;
    void UpdateTeamInfo(TeamBuilderData data);
    void UpdateTeamUnitData();

    Qen::Team teamInfo;
    TeamBuilderData teamData;
    std::vector<std::unique_ptr<Player>> roster;  ///< In the order of their numbers.
    TeamItemBuff buff;
    SoccerTeamListener* listener;
};

}  // namespace qf
