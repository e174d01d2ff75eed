// The lobby's way into the cat scene, and back.
#include "cats/detail/scene_cat_detail.h"
#include "core/loading/scene_fade.h"
#include "lobby/scene_lobby.h"

namespace qf {

static_assert(static_cast<int>(LobbyWindow::SINGLE_PLAYER) ==
              static_cast<int>(SceneLobby::OpenedUI::SINGLE_PLAYER));
static_assert(static_cast<int>(LobbyWindow::UPGRADE) == static_cast<int>(SceneLobby::OpenedUI::UPGRADE));
static_assert(static_cast<int>(LobbyWindow::GACHA) == static_cast<int>(SceneLobby::OpenedUI::GACHA));

void SceneLobby::LoadSceneCatDetail(std::optional<uint32_t> catSlot, OpenedUI back) {
    Param lobby = state->param;
    lobby.SuggestTypes.reset();
    const auto backTo = [lobby](LobbyWindow screen) {
        Utility::NewSceneFadeDown(
            [lobby, screen] { SceneLobby::LoadScene(lobby, static_cast<OpenedUI>(screen)); });
    };
    const SceneCatDetail::Param cats{
        .Receiver = lobby.Receiver,
        .GameTimer = lobby.GameTimer,
        .HeaderController = lobby.HeaderController,
        .catSlot = catSlot,
        .BackToPrevScene = [backTo, back] { backTo(static_cast<LobbyWindow>(back)); },
        .BackToPrevSceneWithParam = backTo,
        .onPlayTutorial = lobby.OnPlayTutorial,
    };
    Utility::NewSceneFadeDown([cats] { SceneCatDetail::LoadScene(cats); });
}

}  // namespace qf
