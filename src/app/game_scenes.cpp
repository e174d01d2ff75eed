#include <utility>

#include "app/game.h"
#include "core/loading/scene_fade.h"
#include "ui/game/scene_loading.h"
#include "ui/kit/overlays/loading.h"

namespace qf {

void Game::OnRecvSceneLobby() {
    GotoSceneLobby(SceneLobby::OpenedUI::MAIN);
    UIBlockingScreen::Close();
}

void Game::OnUpdateMap(const std::string& map, uint32_t currentStage) {
    gameState.SetSinglePlayerData(map, static_cast<int>(currentStage));
    gameState.InvokeOnWorldMapChange(map, static_cast<int>(currentStage));
}

void Game::LoadBehindCover(Action openScene, LoadingTasks tasks) {
    const bool fadeUp = !std::exchange(noFadeupAfterInitGame, false);
    SceneLoading::LoadScene({.Callback = std::move(openScene), .FadeUp = fadeUp, .FadeDown = true}, std::move(tasks));
}

void Game::GotoSceneLobby(SceneLobby::OpenedUI ui) {
    const std::string& scene = World::Current().ActiveScene()->Name();
    if (scene == "Lobby" || scene == "CatTraining" || scene == "CatDetail") {
        return;
    }
    const auto load = [this, ui] {
        SceneLobby::Param param{.Receiver = &network->GetReceiver(), .GameTimer = &*gameTimer, .HeaderController = &*headerController};
        if (gameState.GetResultMatchState()) {
            param.SuggestTypes = Utility::GetMatchSuggest(gameState.GetResultMatchState());
            gameState.SetResultMatchState({});
        }
        LoadBehindCover([param, ui] { SceneLobby::LoadScene(param, ui); }, {});
    };
    if (scene == "Loading") {
        load();
    } else {
        Utility::NewSceneFadeDown(load);
    }
}

}  // namespace qf
