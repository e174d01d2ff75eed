/*
 * Drives one half of a match: frame time becomes fixed engine ticks, each tick becomes a display
 * for the renderer and the listener, and the renderer draws in between. `state` decides what a
 * tick does: PLAYING advances the engine, HIGHLIGHT feeds recorded displays instead, and WAITING
 * stops both until a kick-off or a replay. Setup comes first, then PrepareStart and StartGame for
 * each kick-off. Skipping runs the engine in a bare loop without drawing, and OnGameEnd reports
 * the result once.
 */
#include "match/play/match_controller.h"

#include "data/formulas/team_builder.h"
#include "engine/base/clock.h"
#include "match/play/match_statistics.h"
#include "match_engine/soccer.h"

namespace qf {

QF_COMPONENT(MatchController);

MatchController::MatchController() = default;
// Defined where Soccer and MatchStatistics are complete types, which destroying their unique_ptr
// members needs.
MatchController::~MatchController() = default;

void MatchController::Describe(Fields& fields) {
    fields("autoCamera", autoCamera);
    fields("ball", ball);
    fields("catnip", catnip);
    fields("fieldScale", fieldScale);
    fields("goalLeft", goalLeft);
    fields("goalRight", goalRight);
    fields("playerWithBallHighlight", playerWithBallHighlight);
    fields("myCatMarker", myCatMarker);
}

void MatchController::Setup(const SetupParam& param) {
    database = param.Database;
    half = param.Half;
    listener = param.Listener;
    itemHandler = ItemHandler(param.MyTeam.Items);
    // The database and the half must be set by now: the teams are built from the one, and their
    // engine numbers follow from the other.
    CreateEngine(param);
    CreateRenderer(param);
}

void MatchController::CreateEngine(const SetupParam& param) {
    const bool isFirst = MyTeam() == 0;
    // Created before the engine, which gets a plain pointer to it and so relies on it living at
    // least as long.
    statistics = std::make_unique<MatchStatistics>(param.TeamReports, MyTeam(), param.IsDebug);
    // ScoreTeam1 belongs to the player's team, whatever its engine number. As engine team 1 with a
    // score of 3 to 1, team0Score is 1 and team1Score is 3.
    SoccerOptions options{
        .tick = param.Tick,
        .randomSeed = param.Seed,
        .team0Score = isFirst ? param.ScoreTeam1 : param.ScoreTeam2,
        .team1Score = isFirst ? param.ScoreTeam2 : param.ScoreTeam1,
    };
    if (param.IsDebug) {
        options.OnLog = [this](const std::string& log) { statistics->OnLog(log); };
    }
    matchEngine = std::make_unique<Soccer>(CreateSoccerTeamData(isFirst ? param.MyTeam : param.Opponent),
                                           CreateSoccerTeamData(isFirst ? param.Opponent : param.MyTeam),
                                           options, statistics.get());
}

SoccerTeamData MatchController::CreateSoccerTeamData(const TeamBuildData& team) const {
    return CombineData::CreateSoccerTeamData(*database, team.InGameTeam);
}

SoccerState MatchController::GetSoccerState() const {
    return matchEngine->GetSoccerTimer().state;
}

void MatchController::Update() {
    if (state == GameState::WAITING) {
        return;
    }
    // If a tick lasted 0.1 s, a frame of 0.08 s at speed 2 would add 0.16: one tick runs, and 0.06
    // remains for drawing and for the next frame.
    simulateTime += static_cast<float>(Speed()) * Time::Delta();
    while (simulateTime >= TIME_TO_TICK) {
        // The state is checked anew for each tick, because a tick can change it. Once it is
        // WAITING, the remaining whole ticks are used up without effect.
        if (state == GameState::HIGHLIGHT) {
            SimulateReplay();
        } else if (state != GameState::WAITING) {
            Simulate();
        }
        simulateTime -= TIME_TO_TICK;
    }

    // The time left over says how far through the latest tick to draw, so the two clocks never drift apart.
    const float tickBegan = state == GameState::HIGHLIGHT ? replayBeginTime : renderData.beginTime;
    // The end of a replay zeroes simulateTime inside the loop, which then takes one more tick off;
    // the clamp keeps the drawing time from falling before the tick's begin.
    matchRenderer->Render(tickBegan + std::max(simulateTime, 0.0F));
    // Runs once a frame, not once a tick, so the item timers may hear the same tick several times.
    itemHandler.Update(GetTick());
    CallIfSet(listener.OnUpdateTime, SoccerTime{half, GetTick()});
}

void MatchController::Simulate() {
    matchEngine->Simulation();
    // Each window begins exactly where the last one ended, which keeps the moves free of gaps.
    renderData.beginTime = renderData.endTime;
    renderData.endTime += TIME_TO_TICK;

    const RenderDisplay display = CreateRenderDisplay();
    matchRenderer->UpdateState(display);
    CallIfSet(listener.OnUpdateRenderDisplay, display);

    if (display.State == SoccerState::CELEBRATE && display.ballData.isStop) {
        Log::Info("save highlight at tick {}", display.Tick);
        // Comes after OnUpdateRenderDisplay, so a listener that records displays already has this
        // tick.
        CallIfSet(listener.OnSaveHighlight, static_cast<int>(display.Tick), display.TeamScored == MyTeam());
        // Set after the callback and overwrites what it did to the state, so a replay has to start
        // later, not from inside OnSaveHighlight.
        state = GameState::WAITING;
    }
}

void MatchController::PrepareStart(int teamStart) {
    if (state == GameState::END || isSkipping) {
        return;
    }
    // Holds the clock until StartGame, so the teams stand in their kick-off places.
    state = GameState::WAITING;
    matchEngine->PrepareStart(teamStart);
    for (int team = 0; team < Qen::Const::MAX_TEAM; ++team) {
        const std::vector<Vec3> positions = PlayerPositions(team);
        for (int index = 0; index < std::ssize(positions); ++index) {
            matchRenderer->SetPlayerPosition(team, index, positions[index]);
        }
    }
    matchRenderer->SetBallPosition(KickOffBallPosition());
    // Last, because a player's reset stands its model at the position it was given before.
    matchRenderer->ResetRenderData(false);
}

void MatchController::StartGame() {
    if (state != GameState::END && !isSkipping) {
        state = GameState::PLAYING;
        matchEngine->StartGame();
    }
}

void MatchController::UpdateSpeed(int value) {
    speed = value;
    // Not `Speed()`: a pause has its own switch, and nothing would undo a factor of 0 when it ends.
    matchRenderer->ForEachModel(
        [this](PlayerModel& model) { model.UpdateAnimatorSpeed(static_cast<float>(speed)); });
}

void MatchController::SetPause(bool pause) {
    isPause = pause;
    // The animators have to be paused separately, since they do not run on the match clock.
    matchRenderer->ForEachModel([pause](PlayerModel& model) { model.SetPauseAnimator(pause); });
    matchRenderer->GetBall().GetBallObject()->SetPause(pause);
    if (!pause && matchRenderer->GetBall().IsWithPlayer()) {
        CallIfSet(listener.OnPlayerWithBall, true);
    }
}

void MatchController::Skip() {
    if (hasHalfEnded || isSkipping) {
        return;
    }
    // One past the longest half, so the loop normally stops at the END state rather than at this
    // tick.
    SkipSimulate(Qen::Const::MAX_HALF_TIME + 1);
    // After SkipSimulate, which leaves the state at PLAYING; here it becomes END.
    OnGameEnd();
    SetPause(false);
}

void MatchController::SkipTo(uint32_t tick) {
    if (!hasHalfEnded && !isSkipping) {
        SkipSimulate(tick);
    }
}

void MatchController::SkipSimulate(uint32_t untilTick) {
    // Makes PrepareStart and StartGame of this class do nothing while the loop handles kick-offs
    // itself.
    isSkipping = true;
    state = GameState::WAITING;
    while (matchEngine->GetTick() < untilTick && GetSoccerState() != SoccerState::END) {
        if (const int scorers = matchEngine->GetTeamScored(); scorers >= 0) {
            // The side that conceded kicks off: after a goal by team 0, team 1 starts. This calls
            // the engine directly, with no positions sent to the renderer.
            matchEngine->PrepareStart(1 - scorers);
        }
        // Called before every tick, so play goes on at once after a goal.
        matchEngine->StartGame();
        matchEngine->Simulation();
    }
    // Also applies when the engine had already reached the tick and the loop did not run.
    state = GameState::PLAYING;
    isSkipping = false;
}

void MatchController::OnGameEnd() {
    // The flag is set before the listener is called, so a Skip from inside OnHalfEnd returns at
    // once.
    if (std::exchange(hasHalfEnded, true)) {
        return;
    }
    state = GameState::END;
    CallIfSet(listener.OnHalfEnd, CreateHalfResult());
    statistics->Report().PrintTeamReport();
}

MatchController::HalfResult MatchController::CreateHalfResult() const {
    HalfResult result{
        .Half = half,
        .UsedItems = itemHandler.GetUsedItemSlot(),
        .UsedEnergy = matchEngine->GetSoccerTeam(MyTeam()).GetUsedEnergy(),
        .Score1 = ScoreOf(matchEngine->GetScoreline(), MyTeam()),
        .Score2 = ScoreOf(matchEngine->GetScoreline(), 1 - MyTeam()),
        .TeamReports = statistics->Report().GetTeamReport(),
    };
    for (const Player* player : matchEngine->GetPlayers(MyTeam())) {
        // Back from shirt numbers to indices: shirt 1 becomes 0.
        result.PlayerOrder.push_back(player->GetNumber() - 1);
    }
    return result;
}

void MatchController::UseItem(int index, Action onUseItem, ItemHandler::OnTimer onEffectTimeUpdate,
                              ItemHandler::OnTimer onItemCooldownUpdate, Action onItemEffectEnd,
                              Action onItemCooldownEnd) {
    const std::optional<int> itemId = itemHandler.TryGetUseItemId(index);
    if (state != GameState::PLAYING || Speed() <= 0 || !itemId) {
        return;
    }
    // The item is marked as used only when the engine calls this, so a request alone does not
    // spend it. The callbacks are captured by value because they can run after UseItem has
    // returned.
    const auto onUsed = [=, this](uint32_t atTick, uint32_t duration) {
        CallIfSet(onUseItem);
        itemHandler.SetItemIsUsed(index, atTick, duration, onEffectTimeUpdate);
    };
    const auto onOver = [=, this](uint32_t endTick) {
        CallIfSet(onItemEffectEnd);
        // Replaces the effect's phase, so the items stay blocked from the effect straight into the
        // cooldown.
        itemHandler.SetUseItemCooldown(endTick, onItemCooldownUpdate, onItemCooldownEnd);
    };
    matchEngine->UseItem(MyTeam(), *itemId, onUsed, onOver);
}

void MatchController::ChangeTeamPlan(const TeamBuildData& team, std::vector<uint32_t> playerOrder) {
    matchEngine->ChangeTeamPlan(MyTeam(), CreateSoccerTeamData(team), std::move(playerOrder));
}

void MatchController::ReplayLastHighlight(std::deque<RenderDisplay> ticks, Action onEnd) {
    // A copy, since the deque is moved away on the next line. An empty deque throws here, before
    // anything has changed.
    const RenderDisplay first = ticks.at(0);
    highlight = std::move(ticks);
    onHighlightEnd = std::move(onEnd);
    // The replay runs on the recorded times: a tick that began at 42 is drawn at 42.03 when 0.03
    // is left over.
    replayBeginTime = first.beginTime;

    for (int team = 0; team < Qen::Const::MAX_TEAM; ++team) {
        for (const PlayerRenderData& data : team == 0 ? first.team1RenderData : first.team2RenderData) {
            matchRenderer->SetPlayerPosition(team, data.index, data.beginPos);
        }
    }
    CallIfSet(listener.OnResetKickoffCamera);
    matchRenderer->SetBallPosition(first.ballData.beginPos);
    matchRenderer->ResetRenderData(true);
    matchRenderer->PrepareHighlightRenderData();
    speed = 1;
    state = GameState::HIGHLIGHT;
}

void MatchController::SimulateReplay() {
    // The end is noticed one tick after the last display was taken, so that display is shown for
    // its whole window.
    if (!highlight.empty()) {
        replayBeginTime = highlight.front().beginTime;
        matchRenderer->UpdateState(highlight.front());
        highlight.pop_front();
        return;
    }
    // The callback comes last, so that it may start the next replay.
    simulateTime = 0;
    // The engine stood still during the replay, so its own state tells whether the half is over or
    // a kick-off is due.
    state = GetSoccerState() == SoccerState::END ? GameState::END : GameState::WAITING;
    // Emptied before the call, so a new callback stored by the next replay is not wiped.
    CallIfSet(std::exchange(onHighlightEnd, nullptr));
}

}  // namespace qf
