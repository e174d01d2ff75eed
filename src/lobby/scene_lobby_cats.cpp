// The lobby's way into the cat scene, and back.
#include "cats/detail/scene_cat_detail.h"
#include "core/loading/loading_task.h"
#include "core/loading/resource_loader.h"
#include "core/loading/scene_fade.h"
#include "core/state/services.h"
#include "lobby/scene_lobby.h"

namespace qf {

namespace {

/// How long the loading screen shows on the way into the cat scene.
constexpr float CAT_DETAIL_LOADING_SECONDS = 1;

}  // namespace

// LoadSceneCatDetail casts between the two enums by number, so these values must match: GACHA, for
// one, is 4 in `OpenedUI` and has to be 4 in `LobbyWindow`. Without the checks, reordering either
// enum would still compile, and the way back would open another window.
static_assert(static_cast<int>(LobbyWindow::SINGLE_PLAYER) ==
              static_cast<int>(SceneLobby::OpenedUI::SINGLE_PLAYER));
static_assert(static_cast<int>(LobbyWindow::UPGRADE) == static_cast<int>(SceneLobby::OpenedUI::UPGRADE));
static_assert(static_cast<int>(LobbyWindow::GACHA) == static_cast<int>(SceneLobby::OpenedUI::GACHA));

void SceneLobby::LoadSceneLobbyWithOpenUI(Param param, OpenedUI openedUI) {
    // The room comes from the current home, built anew behind the loading screen.
    param.House = std::make_shared<LobbyHousePreload>();
    // Drops advice that `param` may still carry, which would otherwise come up before the story's
    // or the arena's window in the new lobby.
    param.SuggestTypes.reset();
    Utility::NewSceneFadeDown([param, openedUI] {
        SceneHelper::LoadSceneLobby(
            param,
            {.Callback = [param, openedUI] { SceneLobby::LoadScene(param, openedUI); },
             .FadeUp = true,
             .FadeDown = true},
            Utility::CurrentResourceLoader());
    });
}

void SceneLobby::LoadSceneCatDetail(std::optional<uint32_t> catSlot, OpenedUI back) {
    // Taken now, because the ways back run after this lobby has been left; they capture this copy
    // and not `this`.
    const Param lobby = ReentryParam();
    const auto backTo = [lobby](LobbyWindow screen) {
        LoadSceneLobbyWithOpenUI(lobby, static_cast<OpenedUI>(screen));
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
    // The delay is the sole loading task, so the cat scene is entered once that time has passed.
    Utility::NewSceneFadeDown([cats] {
        SceneLoading::LoadScene(
            {.Callback = [cats] { SceneCatDetail::LoadScene(cats); }, .FadeUp = true, .FadeDown = true},
            {LoadingTaskDelay::New(CAT_DETAIL_LOADING_SECONDS)});
    });
}

}  // namespace qf
