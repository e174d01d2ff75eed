// The course of a half: kick-offs, goals, the final whistle, and their sounds.
#include "engine/audio/audio_source.h"
#include "match/cameras/camera_switch.h"
#include "match/hud/item_display.h"
#include "match/hud/scoreline.h"
#include "match/scene/banner.h"
#include "match/scene/scene_simulation.h"
#include "services/device/keep_screen_on.h"
#include "ui/kit/transitions/show_hide_ui.h"
#include "ui/kit/transitions/ui_transition.h"

namespace qf {

// Runs a half as a cycle of delayed steps: `Kickoff` covers the pitch, `StartGame` sets play
// going, and a goal leads through `OnCelebrate` back to `Kickoff`. `OnHalfEnd` leaves the cycle,
// gathers the result and hands it to `EndHalf` after a wait. Because the half may end while a fade
// or countdown is under way, the steps ask `IsEndGame` again when their turn comes.
bool SceneSimulation::IsEndGame() const {
    const MatchController::GameState phase = matchController->GetState();
    return phase == MatchController::GameState::HIGHLIGHT || phase == MatchController::GameState::END;
}

void SceneSimulation::StartGame() {
    if (IsEndGame()) {
        return;
    }
    // Play and the HUD wait for the countdown banner to finish, so the controls stay hidden until
    // the ball is live.
    Banner::Play(kickoffCountdown, Guard([this] {
                     ShowHUD(true);
                     matchController->StartGame();
                 }));
}

void SceneSimulation::Skip() {
    Banner::Reset(kickoffCountdown);
    matchController->Skip();
}

void SceneSimulation::ShowHUD(bool active) {
    cameraSwitch->SetLockButton(!active);
    const Handle<ShowHideUI> items = itemDisplay->GetComponent<ShowHideUI>();
    active ? items->Show() : items->Hide();
}

void SceneSimulation::OnUpdateTime(SoccerTime time) {
    scoreline->UpdateTime(time.Half, time.Tick);
    OnUpdateSoccerTime.Invoke(time);
}

// Takes totals, not increments, so repeating a call with the same score changes nothing. The
// windows after the half read the score from `state`.
void SceneSimulation::OnScored(uint32_t team1, uint32_t team2) {
    state->ScoreTeam1 = team1;
    state->ScoreTeam2 = team2;
    scoreline->UpdateScoreText(team1, team2);
}

void SceneSimulation::OnCelebrate(int celebrateTeam, const Handle<Node>& target) {
    if (IsEndGame()) {
        return;
    }
    cameraSwitch->SetCameraTarget(target);
    cameraSwitch->SetCelebrateCamera(target);
    ShowHUD(false);
    PlaySfx(Sfx::BallGoal);
    Banner::Play(state->GoalAnimation);
    // The half may end during these five seconds, so the check at the top is repeated before the
    // next kick-off.
    countdown->StartCountdown(CELEBRATE_KEY, CELEBRATE_COUNTDOWN, [this, celebrateTeam] {
        if (!IsEndGame()) {
            PlaySfx(Sfx::FadeIn);
            Kickoff(celebrateTeam);
        }
    });
}

// Fades the cover in, lines the teams up behind it, waits a second, fades it out and starts play.
// `onTransitionIn` runs once the pitch is covered, `onTransitionOut` once it is visible again,
// just before `StartGame`.
void SceneSimulation::Kickoff(int celebrateTeam, Action onTransitionIn, Action onTransitionOut) {
    const Action onUncovered = Guard([this, onTransitionOut] {
        kickoffFade->SetActive(false);
        CallIfSet(onTransitionOut);
        StartGame();
    });
    kickoffFade->TransitionIn(Guard([=, this] {
        CallIfSet(onTransitionIn);
        // Leaves the camera alone after the end, as `OnHalfEnd` has placed it for that.
        if (!IsEndGame()) {
            ResetKickoffCamera();
        }
        // Picks the side that did not celebrate: 1 gives 0, and any other value gives 1.
        matchController->PrepareStart(celebrateTeam == 1 ? 0 : 1);
        // Shares the celebration's key, so this wait replaces a pending celebration and
        // `CleanupCountdown` calls off either one.
        countdown->StartCountdown(CELEBRATE_KEY, KICKOFF_WAIT, [this, onUncovered] {
            PlaySfx(Sfx::FadeOut);
            kickoffFade->TransitionOut(onUncovered);
        });
    }));
}

void SceneSimulation::ResetKickoffCamera() {
    cameraSwitch->SetCameraToOrigin();
    cameraSwitch->SetCameraTarget(matchController->GetBall());
    cameraSwitch->SetupCamera();
}

void SceneSimulation::OnHalfEnd(const MatchController::HalfResult& result) {
    PlaySfx(result.Half == 1 ? Sfx::HalfGame : Sfx::EndGame);
    if (const Handle<AudioSource> loop = BallWalkLoop()) {
        loop->Stop();
    }
    cameraSwitch->SetGameEndCamera();
    ShowHUD(false);
    for (const auto& button : {manageTeamButton, speedButton, settingButton}) {
        button->SetActive(false);
    }
    OnScored(result.Score1, result.Score2);
    // Kept for the report window at half-time; at full time `CreateUIResult` loads the server's
    // version into the same field.
    reports = result.TeamReports;

    const wire::InGameTeam& myTeam = state->MyTeam.InGameTeam;
    // A snapshot taken now and captured by value, so the result sent after the wait is that of the
    // whistle. Formation and instructions come from `state->MyTeam`, which `ChangePlan` keeps up
    // to date.
    const HalfResult half{.Half = result.Half,
                          .Formation = myTeam.formation,
                          .Instructions = myTeam.instruction,
                          .UsedItems = result.UsedItems,
                          .UsedEnergy = result.UsedEnergy,
                          .PlayerOrder = result.PlayerOrder,
                          .Score1 = result.Score1,
                          .Score2 = result.Score2,
                          .Report = MatchReportUtils::SerializeMatchReport(reports),
                          .MyTeam = myTeam,
                          .OpponentTeam = state->Opponent.InGameTeam};
    const Action end = Guard([this, half] { EndHalf(half); });
    countdown->StartCountdown(HALFEND_KEY, HALFEND_COUNTDOWN, [this, end] {
        // After the first half the half-time banner plays before the result goes out; after the
        // second it goes out directly.
        state->Half == 1 ? Banner::Play(state->HalftimeCountdown, end) : end();
    });
}

void SceneSimulation::EndHalf(const HalfResult& result) {
    // Sends nothing if a give-up or an earlier result has already set the flag. The screen lock
    // below is released in either case.
    if (!std::exchange(requestEndGame, true)) {
        CallIfSet(state->OnEndHalf, result);
    }
    if (keepScreenOn) {
        keepScreenOn->Close();
    }
}

void SceneSimulation::PlaySfx(Sfx sound) const {
    CallIfSet(state->OnPlaySfx, sound, false, nullptr);
}

void SceneSimulation::PlayActionSfx(PlayerAction action, bool isKnock) const {
    switch (action) {
        case PlayerAction::DRIBBLE:
            PlaySfx(Sfx::BallDribble);
            break;
        case PlayerAction::DIVE:
            // For a dive, `isKnock` picks the defence sound over the miss. For a tackle it works
            // the other way: without a knock, the success sound is added to the tackle sound.
            PlaySfx(isKnock ? Sfx::BallDefense : Sfx::BallMiss);
            break;
        case PlayerAction::TACKLE:
            PlaySfx(Sfx::BallTackle);
            if (!isKnock) {
                PlaySfx(Sfx::TackleSuccess);
            }
            break;
        case PlayerAction::PASS:
        case PlayerAction::SHOOT:
            PlaySfx(Sfx::BallKick);
            break;
        default:
            break;
    }
}

// Uses `find`, so a missing entry yields null and is not added to the pool; callers must check the
// handle.
Handle<AudioSource> SceneSimulation::BallWalkLoop() const {
    const auto found = state->AudioPool.find(Sfx::BallWalk);
    return found == state->AudioPool.end() ? nullptr : found->second;
}

}  // namespace qf
