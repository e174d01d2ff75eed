#include "house/ui/furniture_overlay.h"

#include "engine/render/camera.h"

namespace qf {
namespace {

void Bind(const Handle<ButtonManager>& button, Action action) {
    if (button) {
        button->AddListener([action = std::move(action)] { CallIfSet(action); });
    }
}

void Show(const Handle<ButtonManager>& button, bool shown) {
    if (button) {
        button->SetActive(shown);
    }
}

}  // namespace

QF_COMPONENT(FurnitureOverlay);

void FurnitureOverlay::Describe(Fields& fields) {
    fields("overlayButton", overlayButton);
    fields("accept", accept);
    fields("cancel", cancel);
    fields("remove", remove);
    fields("rotate", rotate);
}

void FurnitureOverlay::Setup(Param param) {
    Bind(accept, std::move(param.OnAccept));
    Bind(cancel, std::move(param.OnCancel));
    Bind(remove, std::move(param.OnRemove));
    Bind(rotate, std::move(param.OnRotate));
}

void FurnitureOverlay::SetPreset(Preset preset) {
    if (overlayButton) {
        overlayButton->SetActive(preset != Preset::NONE);
    }
    Show(accept, preset != Preset::NONE);
    Show(cancel, preset == Preset::MOVE);
    Show(remove, preset != Preset::NONE);
    Show(rotate, preset != Preset::NONE);
}

void FurnitureOverlay::SetCanPlace(bool canPlace) {
    Show(accept, canPlace);
}

void FurnitureOverlay::SetRelativeWorldPosition(Vec3 world) {
    followed = world;
    Place();
}

void FurnitureOverlay::LateUpdate() {
    // The view of the room may change while the buttons show, when edit mode opens or a new piece comes.
    if (overlayButton && overlayButton->ActiveSelf()) {
        Place();
    }
}

void FurnitureOverlay::Place() {
    const Handle<Camera> camera = Camera::Main();
    if (!camera || !overlayButton) {
        return;
    }
    const Vec3 viewport = camera->WorldToViewportPoint(followed);
    const Vec2 size = GetNode().Size();
    overlayButton->SetAnchoredPosition({viewport.x * size.x - size.x / 2, viewport.y * size.y - size.y / 2});
}

}  // namespace qf
