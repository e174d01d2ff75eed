// The lobby's flows for the arena: opening it, and the hand-shake that leads to a match.
#include "core/state/game_state.h"
#include "core/state/services.h"
#include "core/state/window_controller.h"
#include "engine/text/rich_text.h"
#include "lobby/arena/arena.h"
#include "lobby/scene_lobby.h"
#include "net/client/delegate_receiver.h"
#include "net/client/network_helper.h"
#include "shop/checks/currency_check.h"
#include "ui/kit/overlays/loading.h"
#include "ui/sound/sound_fx_player.h"

namespace qf {
namespace {

// TryCreateArena and OnManageTeam open this preset for editing, and the arena window is set up
// with it as `Slot`; the three must agree, or the player would edit a different team from the one
// that the window is given.
constexpr uint32_t DEFENCE_PRESET = 3;

}  // namespace

// While the arena is closed, the player gets the team preset window and the lobby listens for the
// feature: once the arena becomes active, OnActiveFeature opens it in place of that window. Until
// then, going back leads to the main menu.
void SceneLobby::TryCreateArena() {
    if (Utility::CurrentGameState().IsActiveFeature(ActiveFeature::ARENA)) {
        CreateArena();
        return;
    }
    CreateTeamPreset(DEFENCE_PRESET, [this] {
        Utility::CurrentGameState().UnsubscribeActiveFeature(*this);
        CreateMainMenu();
    });
    Utility::CurrentGameState().SubscribeActiveFeature(
        this, [this](ActiveFeature feature) { OnActiveFeature(feature); });
    PlayClientTutorial("tutorial_arena");
}

// Other features leave the subscription in place, so the lobby goes on waiting for the arena. The
// arena's own activation ends it before the window opens, so that a repeated one doesn't open the
// arena again.
void SceneLobby::OnActiveFeature(ActiveFeature feature) {
    if (feature == ActiveFeature::ARENA) {
        Utility::CurrentGameState().UnsubscribeActiveFeature(this);
        CreateArena();
    }
}

void SceneLobby::CreateArena() {
    const auto onLoaded = [this](const Handle<UIArena>& window) {
        state->openUI = OpenedUI::ARENA;
        // The defence team's window may have been replaced before its back action was undone.
        header->ClearBackAction();
        header->ShowCurrency({CurrencyType::Ticket_Multi, CurrencyType::Gold});
        header->SetHeaderTitle(UIHeader::HeaderPage::Both, "arena");
        const UserData& user = Utility::CurrentUserData();
        window->Setup({
            .ResourceLoader = Utility::CurrentResourceLoader(),
            .Database = Utility::CurrentDatabase(),
            .Receiver = *Services().Receiver,
            .Slot = DEFENCE_PRESET,
            .PlayerName = user.GetDisplayName(),
            .BadgeData = user.GetBadge(),
            .OnPlay = Guard([this](uint32_t index, const std::string& name) {
                SoundFxPlayerEx::PlayFxButton(SoundFxPlayerEx::ButtonSoundType::Positive);
                // PlayArena only puts up the blocker and the listeners; the request for the
                // opponent's team goes out after it returns, so that the answer finds someone
                // listening. The same `index` is sent twice: first to ask for that team, and again
                // with the player's own team when the match starts.
                PlayArena(PlayerString(name), [index](const SetupTeamData& team) {
                    NetworkHelper::SendPlayArena(index, team.Players, team.Formation, team.Instructions,
                                                 team.Items);
                });
                NetworkHelper::SendRequestPlayArena(index);
            }),
            .OnManageTeam = Guard([this] { CreateTeamPreset(DEFENCE_PRESET, [this] { CreateArena(); }); }),
            .OnRevenge = Guard([this, window](uint32_t historyId) {
                PlayArena(
                    LocalizedString("arena_revenge_on", {EscapeRichText(window->HistoryName(historyId))}),
                    [historyId](const SetupTeamData& team) {
                        NetworkHelper::SendPlayArenaRevenge(historyId, team.Players, team.Formation,
                                                            team.Instructions, team.Items);
                    });
                NetworkHelper::SendRequestPlayArenaRevenge(historyId);
            }),
        });
    };
    WindowController::CreateUI<UIArena>(UIArenaPath, this, onLoaded, [this] { CreateMainMenu(); });
}

void SceneLobby::PlayArena(ILocalizedString stageName, std::function<void(const SetupTeamData&)> callback) {
    DelegateReceiver& receiver = *Services().Receiver;
    const Handle<UIBlockingScreen> blocker = UIBlockingScreen::Create();
    const auto stop = std::make_shared<std::function<void()>>();
    // The blocker doubles as the key of this wait: the three listeners are added and removed under
    // it, so that ending the wait leaves other subscribers alone.
    const Owner waiting = blocker;
    *stop = [&receiver, blocker, waiting] {
        // Whichever of the three answers comes first removes all the listeners; otherwise a later
        // error or dialog would still reach a wait that is over.
        receiver.OnPlayArena.Remove(waiting);
        receiver.OnDialogCode.Remove(waiting);
        receiver.OnError.Remove(waiting);
        if (blocker) {
            blocker->Remove();
        }
    };
    // A refusal answers instead of the team; it takes the blocker away.
    receiver.OnDialogCode.Add(waiting, [stop](const std::string&) { (*stop)(); });
    receiver.OnError.Add(waiting, [stop](const auto&...) { (*stop)(); });
    receiver.OnPlayArena.Add(
        waiting, Guard([this, stop, stageName, callback](const wire::InGameTeam& team) {
            (*stop)();
            const auto start = [this, callback](const MatchStart& match) {
                const int cost = Utility::CurrentDatabase().GetConst().ArenaPlayCost;
                // Too few tickets sends nothing: the start is the player's again once the dialog closes.
                const Action giveBack = match.GiveBackAction();
                // `match` is a reference that may be gone by the time the check passes, so the
                // callback captures the team by itself.
                Utility::CheckCurrencyExchange(
                    CurrencyType::Ticket_Multi, cost,
                    [callback, team = match.team] {
                        UIBlockingScreen::Show();
                        callback(team);
                    },
                    giveBack);
                // The server can still answer the start with a full inventory; closing that dialog
                // then gives the start back as well.
                onCloseFullInvDialog = giveBack;
            };
            CreateSetupTeam({.OpponentTeam = team,
                             .StageName = stageName,
                             .PlayMode = PlayMode::Arena,
                             .Cost = std::to_string(Utility::CurrentDatabase().GetConst().ArenaPlayCost),
                             .SelectFirstPreset = true,
                             .OnStartMatch = Guard(start)},
                            [this] { CreateArena(); });
        }));
}

}  // namespace qf
