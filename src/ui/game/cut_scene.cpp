/*
 * Loads and starts a lobby cut-scene, and hides the window and header around one. The two meet in
 * `CutScene::onEnd`, where the action from `HideWindowAndHeader` can be passed.
 */
#include "ui/game/cut_scene.h"

#include "core/loading/main_canvas.h"
#include "core/state/services.h"
#include "core/state/window_controller.h"
#include "engine/scene/template.h"
#include "ui/sound/animation_signal_receiver.h"

namespace qf {

void PlayCutScene(CutScene cutScene, Owner owner) {
    // Copied because it is needed twice: by the receiver after a load, and as the fallback when
    // the load fails.
    const Action onEnd = cutScene.onEnd;
    Utility::CurrentResourceLoader().LoadAnimationLobby(
        cutScene.name, std::move(owner),
        [onStart = std::move(cutScene.onStart), onEnd](const Ref<TemplateAsset>& scene) {
            const Handle<Node> shown = Utility::MoveUIToMainCanvas(Instantiate(scene), true);
            CallIfSet(onStart, shown);
            if (const Handle<AnimationSignalReceiver> receiver =
                    shown->GetComponent<AnimationSignalReceiver>()) {
                receiver->Setup(onEnd);
            }
        },
        onEnd);
}

Action HideWindowAndHeader(const Handle<Component>& header, Action onEnd) {
    // Hides at once, during this call; only the showing waits for the returned action.
    WindowController::SetActive(false);
    if (header) {
        header->SetActive(false);
    }
    return [header, onEnd = std::move(onEnd)] {
        // Runs while both are still hidden, so what it changes is in place before they show again.
        CallIfSet(onEnd);
        WindowController::SetActive(true);
        if (header) {
            header->SetActive(true);
        }
    };
}

}  // namespace qf
