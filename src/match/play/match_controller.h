/// Runs one half of the match engine in real time and shows it on the pitch.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "match/cameras/auto_switch_camera.h"
#include "match/pitch/match_renderer.h"
#include "match/pitch/soccer_field.h"
#include "match/play/item_handler.h"
#include "match/play/render_data_builder.h"
#include "match/report/match_report.h"
#include "match_engine/team_data.h"

namespace qf {

class Database;
class MatchStatistics;
class Soccer;
class TrailRenderer;

struct SoccerTime {
    uint32_t Half = 1;
    uint32_t Tick = 0;
};

/// A team given as a number is the engine's: mine is 0 in the first half and 1 in the second.
class MatchController : public Component {
public:
    static constexpr float TIME_TO_TICK = 0.0075001875F;

    enum class GameState { WAITING, PLAYING, HIGHLIGHT, END };

    struct HalfResult {
        uint32_t Half = 1;
        std::vector<uint32_t> UsedItems;
        std::vector<uint32_t> UsedEnergy;
        /// Shirt numbers minus 1, in line-up order.
        std::vector<uint32_t> PlayerOrder;
        uint32_t Score1 = 0;
        uint32_t Score2 = 0;
        qf::TeamReports TeamReports{};
    };

    struct Listener {
        std::function<void(uint32_t myScore, uint32_t oppScore)> OnScored;
        std::function<void(SoccerTime)> OnUpdateTime;
        std::function<void(const HalfResult&)> OnHalfEnd;
        std::function<void(int celebrateTeam, int team, int playerIndex, Handle<Node> scorer)> OnCelebrate;
        std::function<void(Handle<Node> ball, Handle<Node> holder)> OnUpdateCameraTarget;
        std::function<void(Handle<Node> ball)> OnKickOff;
        std::function<void(PlayerActionEffect, OnEffectObject)> OnPlayerActionEffect;
        std::function<void(int effectId, OnEffectObject)> OnItemEffect;
        std::function<void(const RenderDisplay&)> OnUpdateRenderDisplay;
        std::function<void(int tick, bool isMyGoal)> OnSaveHighlight;
        Action OnResetKickoffCamera;
        Action OnBallHitGround;
        std::function<void(bool isHeld)> OnPlayerWithBall;
        std::function<void(const PlayerRenderData&)> OnPlayerUpdateRenderData;
    };

    struct SetupParam {
        /// Must outlive the controller.
        const qf::Database* Database = nullptr;
        uint32_t Half = 1;
        uint32_t Tick = 0;
        uint32_t Seed = 0;
        uint32_t ScoreTeam1 = 0;
        uint32_t ScoreTeam2 = 0;
        bool IsDebug = false;
        std::string TeamReports;
        TeamBuildData MyTeam;
        TeamBuildData Opponent;
        TeamModels MyPlayers;
        TeamModels OppPlayers;
        Handle<qf::SoccerField> SoccerField;
        MatchController::Listener Listener;
    };

    MatchController();
    ~MatchController() override;

    void Describe(Fields& fields) override;

    /// Once, before anything else. The teams then stand ready for the first kick-off.
    void Setup(const SetupParam& param);

    /// Lines the teams up after a goal.
    void PrepareStart(int teamStart);
    void StartGame();

    void UpdateSpeed(int value);
    /// 0 while paused.
    int Speed() const { return isPause ? 0 : speed; }
    void SetPause(bool pause);
    bool IsPaused() const { return isPause; }

    /// Plays the rest of the half unseen, and ends it.
    void Skip();
    void SkipTo(uint32_t tick);

    /// Nothing is called back for a use that the rules or the engine refuse.
    void UseItem(int index, Action onUseItem, ItemHandler::OnTimer onEffectTimeUpdate,
                 ItemHandler::OnTimer onItemCooldownUpdate, Action onItemEffectEnd, Action onItemCooldownEnd);
    void ChangeTeamPlan(const TeamBuildData& team, std::vector<uint32_t> playerOrder);

    /// `ticks` must not be empty.
    void ReplayLastHighlight(std::deque<RenderDisplay> ticks, Action onEnd);

    /// The tick that is on screen.
    uint32_t GetTick() const { return matchRenderer->GetTick(); }
    GameState GetState() const { return state; }
    SoccerState GetSoccerState() const;
    const Handle<Node>& GetBall() const { return ball; }

private:
    // match_controller.cpp
    void Update() override;
    void Simulate();
    void SimulateReplay();
    void SkipSimulate(uint32_t untilTick);
    void OnGameEnd();
    HalfResult CreateHalfResult() const;
    SoccerTeamData CreateSoccerTeamData(const TeamBuildData& team) const;
    void CreateEngine(const SetupParam& param);
    int MyTeam() const { return MyEngineTeam(half); }

    // match_controller_display.cpp
    void OnCreated() override;
    void CreateRenderer(const SetupParam& param);
    MatchRenderer::Listener CreateRendererListener();
    AutoCameraController::Param CreateAutoCameraParam() const;
    std::vector<Vec3> PlayerPositions(int team) const;
    Vec3 KickOffBallPosition() const;
    RenderDisplay CreateRenderDisplay();
    PlayerModel& ModelOf(int team, int index) const;
    void OnCelebrate(int teamCelebrate, int team, int playerIndex);
    void OnUpdateGoalScale(float left, float right);
    void OnPlayerWithBallHighlight(const Handle<Node>& player);

    Handle<AutoSwitchCamera> autoCamera;
    Handle<Node> ball;
    std::array<Handle<Node>, Qen::Const::MAX_TEAM> catnip;
    float fieldScale = 1;
    Handle<Node> goalLeft;
    Handle<Node> goalRight;
    Handle<Node> playerWithBallHighlight;
    Handle<TrailRenderer> playerWithBallTrail;
    Template<> myCatMarker;

    const Database* database = nullptr;
    Listener listener;
    uint32_t half = 1;
    GameState state = GameState::WAITING;
    int speed = 1;
    bool isPause = false;
    bool isSkipping = false;
    bool hasHalfEnded = false;

    /// Time that has passed and is not yet a whole tick.
    float simulateTime = 0;
    /// Holds the window of the latest engine tick.
    RenderDataBuilder renderData;
    /// When the latest replayed tick begins.
    float replayBeginTime = 0;
    std::deque<RenderDisplay> highlight;
    Action onHighlightEnd;

    ItemHandler itemHandler;
    std::unique_ptr<MatchStatistics> statistics;
    std::unique_ptr<Soccer> matchEngine;
    std::unique_ptr<MatchRenderer> matchRenderer;
};

}  // namespace qf
