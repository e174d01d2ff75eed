// The lobby's flows for the story's stages and worlds.

#include "core/state/game_state.h"
#include "core/state/services.h"
#include "core/state/window_controller.h"
#include "lobby/scene_lobby.h"
#include "lobby/story/singleplayer.h"
#include "lobby/story/world_map.h"
#include "net/client/delegate_receiver.h"

namespace qf {
namespace {

using enum CurrencyType;
using PlayStage = std::function<void(const std::string& worldId, int stage)>;

std::string NameOf(const Database::StageData& stage) {
    return "map_" + stage.Id;
}

UISingleplayer::MapData MapDataOf(const std::string& worldId, int nextStage) {
    const Database::WorldEntry& world = Utility::CurrentDatabase().GetWorld(worldId);
    UISingleplayer::MapData map{
        .BG = world.Bg, .Size = {world.Width, world.Height}, .CurrentStage = nextStage};
    for (const Database::StageData& stage : world.StageData) {
        map.Stages.push_back({{stage.Positions.x, stage.Positions.y}, NameOf(stage), stage.Image});
    }
    return map;
}

UISingleplayer::StageDetail GetStageDetail(const std::string& worldId, int index, int nextStage,
                                           PlayStage play) {
    const Database::StageData& stage = Utility::CurrentDatabase().GetStageFromMap(worldId, index);
    const bool isClear = index < nextStage;
    return {.RewardData = isClear ? stage.RepeatReward.DisplayRewards : stage.FirstReward.Rewards,
            .StageName = NameOf(stage),
            .Cost = fmt::format("ใช้ {0} Energy", stage.Cost),
            .Difficulty = stage.Difficulty,
            .IsCleared = isClear,
            .OnSetupTeam = [=] { CallIfSet(play, worldId, index); }};
}

UISingleplayer::Function FunctionsFor(const std::string& worldId, int nextStage, PlayStage play) {
    const ResourceLoader* loader = &Utility::CurrentResourceLoader();
    return {.LoadBG = std::bind_front(&ResourceLoader::LoadMapImage, loader),
            .LoadStage = std::bind_front(&ResourceLoader::LoadStageImage, loader),
            .GetStageDetail = [=](int index) { return GetStageDetail(worldId, index, nextStage, play); }};
}

}  // namespace

void SceneLobby::CreateSinglePlayer() {
    const auto onLoaded = [this](const Handle<UISingleplayer>& window) {
        state->openUI = OpenedUI::SINGLE_PLAYER;
        header->ShowCurrency({Ticket_Single, Ticket_Sweep});
        header->SetHeaderTitle(UIHeader::HeaderPage::Both, "story_mode");

        const PlayStage play =
            Guard([this](const std::string& worldId, int stage) { CreateStorySetupTeam(worldId, stage); });
        state->param.Receiver->OnUpdateMap.Add(window, [window, play](const std::string& worldId,
                                                                      uint32_t stage) {
            window->UpdateMap(MapDataOf(worldId, ToInt(stage)), FunctionsFor(worldId, ToInt(stage), play));
        });
        const GameState& game = Utility::CurrentGameState();
        window->Setup(MapDataOf(game.CurrentMap, game.CurrentStage),
                      FunctionsFor(game.CurrentMap, game.CurrentStage, play),
                      Guard([this] { CreateWorldMap(); }));
    };
    WindowController::CreateUI<UISingleplayer>("Singleplayer", this, onLoaded, [this] { CreateMainMenu(); });
}

void SceneLobby::CreateWorldMap() {
    const auto onLoaded = [this](const Handle<UIWorldMap>& window) {
        header->ShowCurrency({Ticket_Single, Ticket_Sweep, Silver, Gold});
        header->SetHeaderTitle(UIHeader::HeaderPage::Both, "world_map");

        GameState& game = Utility::CurrentGameState();
        window->Setup({game.CurrentMap, game.UnlockededMap, Utility::CurrentDatabase(),
                       Utility::CurrentResourceLoader()});
        game.SubscribeOnWorldMapChangey(window,
                                        Guard([this](const std::string&, int) { CreateSinglePlayer(); }));
    };
    WindowController::CreateUI<UIWorldMap>("WorldMap", this, onLoaded, [this] { CreateSinglePlayer(); });
}

}  // namespace qf
