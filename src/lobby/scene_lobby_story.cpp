// The lobby's flows for the story's stages and worlds.

#include "core/state/game_state.h"
#include "core/state/services.h"
#include "core/state/window_controller.h"
#include "lobby/rewards/reward_view.h"
#include "lobby/scene_lobby.h"
#include "lobby/story/singleplayer.h"
#include "lobby/story/sweep.h"
#include "lobby/story/world_map.h"
#include "net/client/delegate_receiver.h"
#include "net/client/network_helper.h"
#include "shop/checks/currency_check.h"

namespace qf {
namespace {

using enum CurrencyType;
using SetSweepButton = std::function<void(bool)>;
using PlayStage = std::function<void(const std::string& worldId, int stage)>;
using SweepStage = std::function<void(const Database::StageData&, bool isClear, int stage, SetSweepButton)>;

// What the story window may ask of the lobby. CreateSinglePlayer fills it, and FunctionsFor and
// GetStageDetail copy it into the callbacks they return.
struct StageActions {
    PlayStage play;
    SweepStage sweep;
};

// Gives a text key, not a finished text: Id "1_2" becomes "map_1_2". CreateStorySetupTeam builds
// the same key for its title.
std::string NameOf(const Database::StageData& stage) {
    return "map_" + stage.Id;
}

// The stages are added in the order of world.StageData, so a position in map.Stages is the same
// position there.
UISingleplayer::MapData MapDataOf(const std::string& worldId, int nextStage) {
    const Database::WorldEntry& world = Utility::CurrentDatabase().GetWorld(worldId);
    UISingleplayer::MapData map{
        .BG = world.Bg, .Size = {world.Width, world.Height}, .CurrentStage = nextStage};
    for (const Database::StageData& stage : world.StageData) {
        map.Stages.push_back({{stage.Positions.x, stage.Positions.y}, NameOf(stage), stage.Image});
    }
    return map;
}

/// The shop's tab of tickets and fusion points.
constexpr uint32_t FUSION_SHOP_TAB = 1;

// Stages before nextStage count as cleared: with nextStage 3, indexes 0 to 2 are cleared and show
// the repeat rewards, while 3 and above show the first-time ones. The answer is fixed when the
// detail is built.
UISingleplayer::StageDetail GetStageDetail(const std::string& worldId, int index, int nextStage,
                                           const StageActions& actions) {
    const Database::StageData& stage = Utility::CurrentDatabase().GetStageFromMap(worldId, index);
    const bool isClear = index < nextStage;
    // OnSetupTeam copies the world and the index, but OnSweep keeps a reference to the stage in
    // the database, so that entry must stay in place for as long as the detail is used.
    return {.RewardData = isClear ? stage.RepeatReward.DisplayRewards : stage.FirstReward.Rewards,
            .StageName = NameOf(stage),
            .Cost = fmt::format("ใช้ {0} Energy", stage.Cost),
            .Difficulty = stage.Difficulty,
            .IsCleared = isClear,
            .OnSetupTeam = [=, play = actions.play] { CallIfSet(play, worldId, index); },
            .OnSweep =
                [&stage, isClear, sweep = actions.sweep](int selected, SetSweepButton setButton) {
                    CallIfSet(sweep, stage, isClear, selected, std::move(setButton));
                }};
}

// The returned functions run long after this call, so [=] copies worldId and actions, although
// both are references here. The loader is held as a plain pointer and has to outlive the window.
UISingleplayer::Function FunctionsFor(const std::string& worldId, int nextStage,
                                      const StageActions& actions) {
    const ResourceLoader* loader = &Utility::CurrentResourceLoader();
    // A map whose picture cannot be downloaded is built without it, rather than waited on for good.
    return {.LoadBG =
                [loader](const std::string& name, Owner owner, const OnSprite& loaded) {
                    loader->LoadMapImage(name, std::move(owner), loaded,
                                         [loaded] { CallIfSet(loaded, nullptr); });
                },
            .LoadStage = std::bind_front(&ResourceLoader::LoadStageImage, loader),
            .GetStageDetail = [=](int index) { return GetStageDetail(worldId, index, nextStage, actions); }};
}

}  // namespace

void SceneLobby::CreateSinglePlayer() {
    const auto onLoaded = [this](const Handle<UISingleplayer>& window) {
        state->openUI = OpenedUI::SINGLE_PLAYER;
        header->ShowCurrency({Ticket_Single, Ticket_Sweep});
        header->SetHeaderTitle(UIHeader::HeaderPage::Both, "story_mode");

        // One set of actions serves both the first Setup and each later map update, which is why
        // the listener below takes a copy.
        const StageActions play{.play = Guard([this](const std::string& worldId, int stage) {
                                    CreateStorySetupTeam(worldId, stage);
                                }),
                                .sweep = Guard([this](const Database::StageData& stageData, bool isClear,
                                                      int stage, const SetSweepButton& setButton) {
                                    Sweep(stageData, isClear, stage, setButton);
                                })};
        // Owned by the window rather than the lobby. The functions are rebuilt together with the
        // map data, because they carry the world and the next stage inside them; new data with old
        // functions would give details of the former world and the former cleared state.
        Services().Receiver->OnUpdateMap.Add(window, [window, play](const std::string& worldId,
                                                                    uint32_t stage) {
            window->UpdateMap(MapDataOf(worldId, ToInt(stage)), FunctionsFor(worldId, ToInt(stage), play));
        });
        const GameState& game = Utility::CurrentGameState();
        window->Setup(MapDataOf(game.CurrentMap, game.CurrentStage),
                      FunctionsFor(game.CurrentMap, game.CurrentStage, play),
                      Guard([this] { CreateWorldMap(); }));
    };
    WindowController::CreateUI<UISingleplayer>(UISingleplayerPath, this, onLoaded,
                                               [this] { CreateMainMenu(); });
}

// Takes the button away first and gives it back on the way out: the two early returns do so
// themselves, and after them either the dialog's OnClose or the arriving result does. A new early
// return has to give it back too.
void SceneLobby::Sweep(const Database::StageData& stageData, bool isClear, int stage,
                       const std::function<void(bool)>& setButton) {
    CallIfSet(setButton, false);
    const DialogBuilder& dialogs = Utility::CurrentDialogBuilder();
    if (!isClear) {
        CallIfSet(setButton, true);
        dialogs.CreateNoticeDialog("notice", "stage_not_cleared");
        return;
    }
    const UserData& user = Utility::CurrentUserData();
    const uint32_t single = user.GetCurrency(Ticket_Single);
    const uint32_t sweep = user.GetCurrency(Ticket_Sweep);
    // Not even one round can be paid for with the tickets held, so the player is offered the shop
    // instead of the sweep dialog.
    if (UISweep::MaxRound(single, stageData.Cost, sweep) <= 0) {
        CallIfSet(setButton, true);
        dialogs.CreateTextCustomDialog(
            {.Title = "notice", .Content = "cant_use_sweep", .Confirm = "go_to_shop", .OnConfirm = [] {
                 NetworkHelper::SendShopRequest(FUSION_SHOP_TAB);
             }});
        return;
    }
    // The single tickets are checked first and the sweep tickets inside that check's callback, so
    // the request goes out only after both have passed. setButton and the numbers are copied
    // through each level, since the checks may call back later.
    const auto start = Guard([this, setButton](int index, int sweepTickets, int singleTickets) {
        Utility::CheckCurrencyExchange(
            Ticket_Single, singleTickets, Guard([this, setButton, index, sweepTickets] {
                Utility::CheckCurrencyExchange(
                    Ticket_Sweep, sweepTickets, Guard([this, setButton, index, sweepTickets] {
                        // Added just before the request, so that the reply finds its listener;
                        // AddOnce ends it after one result. The popup belongs to Owner::Forever
                        // and not to the lobby.
                        Services().Receiver->OnEndGameSweep.AddOnce(
                            this, [setButton](const wire::RewardResult& result) {
                                UIReward::Create(Utility::CurrentResourceLoader(), Owner::Forever(),
                                                 [result](const Handle<UIReward>& popup) {
                                                     popup->Setup(Utility::CurrentDatabase(), result);
                                                 });
                                CallIfSet(setButton, true);
                            });
                        // sweepTickets is both the amount checked above and the number sent with
                        // the request.
                        NetworkHelper::SendPlaySinglePlayerSweep(static_cast<uint32_t>(index),
                                                                 static_cast<uint32_t>(sweepTickets));
                    }));
            }));
    });
    // The ticket amounts are those read at the top of this method; start has the currencies
    // checked again when the player confirms.
    CreateSweepDialog(dialogs, {.Stage = stage,
                                .SingleplayerTicketAmount = single,
                                .SingleplayerTicketCost = stageData.Cost,
                                .SweepTicketAmount = sweep,
                                .OnStartSweep = start,
                                .OnClose = [setButton] { CallIfSet(setButton, true); }});
}

void SceneLobby::CreateWorldMap() {
    const auto onLoaded = [this](const Handle<qf::UIWorldMap>& window) {
        header->ShowCurrency({Ticket_Single, Ticket_Sweep, Silver, Gold});
        header->SetHeaderTitle(UIHeader::HeaderPage::Both, "world_map");

        GameState& game = Utility::CurrentGameState();
        window->Setup({game.CurrentMap, game.UnlockededMap, Utility::CurrentDatabase(),
                       Utility::CurrentResourceLoader()});
        // The arguments are ignored because CreateSinglePlayer reads the current map from the game
        // state itself. The subscription follows Setup, so a change made during Setup would not
        // lead away from the window.
        game.SubscribeOnWorldMapChangey(window,
                                        Guard([this](const std::string&, int) { CreateSinglePlayer(); }));
    };
    // Inside this class the plain name UIWorldMap is the value passed as the window's path, so the
    // window type has to be written qf::UIWorldMap. Closing leads back to the story, just as
    // choosing a world does.
    WindowController::CreateUI<qf::UIWorldMap>(UIWorldMap, this, onLoaded, [this] { CreateSinglePlayer(); });
}

}  // namespace qf
