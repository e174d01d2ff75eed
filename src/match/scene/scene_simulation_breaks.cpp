// The windows at half-time and at full time: statistics, highlights, the team and the reward.
#include "core/state/window_controller.h"
#include "lobby/header/header_controller.h"
#include "lobby/rewards/reward_view.h"
#include "lobby/team/setup_team.h"
#include "match/hud/scoreline.h"
#include "match/scene/halftime_energy.h"
#include "match/scene/scene_simulation.h"
#include "net/client/delegate_receiver.h"
#include "ui/sound/sound_fx_player.h"

namespace qf {

// Turns the server's replies into the windows of a break. A reply first fills the shared state
// (score, `reports`, and at half-time `halftime` and `selection`), then opens the report, from
// which the highlights and the team window can be reached. Those windows read that state when they
// are built, so it has to be filled before `OpenReport`. `LeaveBreak` is the common exit: it
// starts the second half while `halftime` holds a value and goes back to the lobby otherwise.
// `state` and its `Receiver` must exist before `ListenToServer` runs.
void SceneSimulation::ListenToServer() {
    const auto onHalftime = [this](bool autoNextHalf, const Slots& team1, const wire::InGameTeam& team2,
                                   uint32_t formation, const Slots& instructions, const Slots& items,
                                   uint32_t score1, uint32_t score2, const std::vector<uint32_t>& energy) {
        CreateUIHalftime({{team1, formation, instructions, items}, energy, team2, score1, score2},
                         autoNextHalf);
    };
    DelegateReceiver& receiver = *state->Receiver;
    receiver.OnManageTeam.Add(this, [onHalftime](uint32_t stage, const auto&... reply) {
        onHalftime(stage != Qen::Const::DEMO_STAGE, reply...);
    });
    receiver.OnManageArenaTeam.Add(this, [onHalftime](const std::string&, const wire::UserBadge&,
                                                      const auto&... reply) { onHalftime(true, reply...); });
    receiver.OnEndGame.Add(this, [this](uint32_t, const auto&... reply) { OnEndGame(reply...); });
    receiver.OnEndGameArena.Add(this, [this](const std::string&, const wire::UserBadge&,
                                             const auto&... reply) { OnEndGame(reply...); });
}

// A reply that comes while one of the three window handles is set is dropped whole, its score and
// line-up included.
void SceneSimulation::CreateUIHalftime(Halftime reply, bool autoNextHalf) {
    if (uiHighlight || uiSetupTeam || uiMatchReport) {
        return;
    }
    OnScored(reply.scoreTeam1, reply.scoreTeam2);
    // Copied before `reply` is moved away on the next line. `selection` then follows the player's
    // edits, while `halftime->myTeam` keeps the line-up as the server sent it.
    selection = reply.myTeam;
    halftime = std::move(reply);
    if (autoNextHalf) {
        // The deadline is published for display, while the countdown below does the acting. Both
        // use the same 15 seconds, and `StopAutoStart` has to end both together.
        nextHalfAutoPubSub.SetValue(Time::Utc() + std::chrono::seconds(NEXT_HALF_AUTO_TIMEOUT));
        countdown->StartCountdown(NEXT_HALF_AUTO, NEXT_HALF_AUTO_TIMEOUT, [this] { LeaveBreak(); });
    }
    OpenReport();
}

// Adds the closing sound to `CreateUIResult`, which plays none itself. A strictly higher first
// score takes the win branch, so 2-1 does, while 1-1 and 0-1 do not.
void SceneSimulation::OnEndGame(uint32_t score1, uint32_t score2, const wire::RewardResult& reward,
                                const std::string& report) {
    SoundFxPlayerEx::PlaySfx(score1 > score2 ? Sfx::MatchWin : Sfx::MatchLose);
    CreateUIResult(score1, score2, reward, report);
}

void SceneSimulation::CreateUIResult(uint32_t scoreTeam1, uint32_t scoreTeam2,
                                     const wire::RewardResult& reward, const std::string& report,
                                     bool skipReward) {
    if (uiHighlight || uiMatchReport) {
        return;
    }
    OnScored(scoreTeam1, scoreTeam2);
    // Must come before `OpenReport`: the empty value is what puts the report in its second-half
    // mode and makes `LeaveBreak` return to the lobby.
    halftime.reset();
    // The result opens either way, since it holds the only way out of the match.
    if (!MatchReportUtils::TryLoadTeamReportRaw(report, reports)) {
        Log::Warning("Cannot load team report");
    }
    // The reward popup needs a win and no `skipReward`: 2-1 goes on to it, 1-1 stops at the
    // report.
    if (skipReward || scoreTeam1 <= scoreTeam2) {
        OpenReport();
        return;
    }
    // `reward` is captured by value because the window's callback may run after this method has
    // returned and the caller's object is gone.
    OpenReport([this, reward] {
        UIReward::Create(*state->ResourceLoader, this,
                         [this, reward](Handle<UIReward> popup) { popup->Setup(*state->Database, reward); });
    });
}

// Reads scores, names and `reports` inside the creation callback, so the window shows the state of
// that moment. `onOpened` runs last, once the window has been set up, which lets a popup follow
// the report.
void SceneSimulation::OpenReport(Action onOpened) {
    HideHeader();
    WindowController::CreateUI<UIMatchReport>(
        "MatchReport", this, [this, onOpened](Handle<UIMatchReport> window) {
            using enum UIMatchReport::Mode;
            uiMatchReport = window;
            // The mode hangs on `halftime` alone, not on `state->Half`.
            window->Setup({.Mode = halftime ? FirstHalf : SecondHalf,
                           .Result = OutcomeOf(state->ScoreTeam1, state->ScoreTeam2),
                           .Summary = {.TeamName1 = state->NameTeam1,
                                       .TeamName2 = state->NameTeam2,
                                       .Badge1 = state->BadgeTeam1,
                                       .Badge2 = state->BadgeTeam2,
                                       .Score1 = state->ScoreTeam1,
                                       .Score2 = state->ScoreTeam2,
                                       .MatchReport = reports},
                           .OnHighlight = Guard([this] { OpenHighlights(); }),
                           .OnManageTeam = Guard([this] { OpenHalftimeTeam([this] { OpenReport(); }); }),
                           .OnContinue = Guard([this] { LeaveBreak(); })});
            // Bound to the window's own method, so a change of the deadline reaches the text of
            // the continue button, including the empty value that `StopAutoStart` sets.
            nextHalfAutoPubSub.Subscribe(window,
                                         std::bind_front(&UIMatchReport::SetContinueAutoText, window));
            CallIfSet(onOpened);
        });
}

// Looking at the highlights ends the automatic start for good: going back through `OpenReport`
// does not start the countdown again, so the player has to continue by hand.
void SceneSimulation::OpenHighlights() {
    StopAutoStart();
    HideHeader();
    WindowController::CreateUI<UIHighlight>("Highlight", this, [this](Handle<UIHighlight> window) {
        uiHighlight = window;
        window->Setup({.Half = state->Half,
                       .Result = OutcomeOf(state->ScoreTeam1, state->ScoreTeam2),
                       .Entries = HighlightEntries(),
                       .OnMatchStats = Guard([this] { OpenReport(); }),
                       .OnManageTeam = Guard([this] { OpenHalftimeTeam([this] { OpenHighlights(); }); }),
                       .OnContinue = Guard([this] { LeaveBreak(); })});
    });
}

std::vector<UIHighlight::Entry> SceneSimulation::HighlightEntries() {
    std::vector<UIHighlight::Entry> entries;
    entries.reserve(highlightManager.GetHighlightCount());
    for (const HighlightManager::Highlight& goal : highlightManager.GetHighlightList()) {
        // `index` is taken before the entry is pushed, so the first goal gets 0 and the second 1.
        // The replay looks the goal up again when it is asked for, so the manager's list must keep
        // its order while the window is in use.
        const auto replay = [this, index = entries.size()](Action onEnded) {
            matchController->ReplayLastHighlight(highlightManager.GetHighlightList().at(index).RenderDisplay,
                                                 std::move(onEnded));
        };
        entries.push_back({.Minutes = goal.Tick / static_cast<int>(TICKS_PER_MINUTE),
                           .IsPlayerScore = goal.IsPlayerTeamScore,
                           .ScorerName = goal.IsPlayerTeamScore ? state->NameTeam1 : state->NameTeam2,
                           .OnReplayHighlight = Guard(replay)});
    }
    return entries;
}

// `onBack` reopens the window the player came from, the report or the highlights, so the caller
// decides where the back button leads.
void SceneSimulation::OpenHalftimeTeam(Action onBack) {
    StopAutoStart();
    WindowController::CreateUI<UISetupTeam>("SetupTeam", this, [this, onBack](Handle<UISetupTeam> window) {
        uiSetupTeam = window;
        // The header is created on the first visit and reused afterwards; `HideHeader` merely
        // switches it off in between.
        if (!uiHeader) {
            uiHeader = state->HeaderController->Setup({});
        }
        uiHeader->SetActive(true);
        uiHeader->SetHeaderTitle(UIHeader::HeaderPage::Back);
        uiHeader->SetBackAction(Guard(onBack));

        SetupTeamParam param = NewSetupTeamParam();
        if (!selection.Players.empty()) {
            param.SlotTeamPlayerData = selection;
        }
        // Needs `halftime` to hold a value, so this window belongs to half-time alone. The same
        // goes for the energy callback below.
        param.OpponentTeam = halftime->oppTeam;
        param.Items = halftime->myTeam.Items;
        param.StartMode = StartMode::Start2nd;
        param.ReadOnlyMode = ReadOnlyMode::ManageScene;
        // Each reported edit goes back into `selection`, so reopening the window shows it, and
        // leaving from another window starts the half with it.
        param.OnUpdateCurrentData = Guard([this](const SetupTeamData& team) { selection = team; });
        param.OnStartMatch = Guard([this](const MatchStart& choice) { StartSecondHalf(choice.team); });
        param.GetCatEnergyFromSlot = [this](uint32_t slot) {
            // The energies are matched against the server's line-up, not `selection`, because they
            // are in the order of the former and the player may have rearranged the latter.
            return EnergyAfterHalf(halftime->myTeam.Players, halftime->myTeamEnergy, slot, *state->UserData);
        };
        window->Setup(std::move(param));
    });
}

void SceneSimulation::LeaveBreak() {
    halftime ? StartSecondHalf(selection) : CallIfSet(state->OnBackLobby);
}

// Calls off the countdown first, so that a start by hand is not followed by an automatic one.
void SceneSimulation::StartSecondHalf(const SetupTeamData& team) {
    StopAutoStart();
    CallIfSet(state->OnStartSecondHalf, team.Players, team.Formation, team.Instructions, team.Items);
}

void SceneSimulation::StopAutoStart() {
    countdown->CancelCountdown(NEXT_HALF_AUTO);
    nextHalfAutoPubSub.SetValue(std::nullopt);
}

// There is no header until the team window has been opened once, hence the check.
void SceneSimulation::HideHeader() const {
    if (uiHeader) {
        uiHeader->SetActive(false);
    }
}

}  // namespace qf
