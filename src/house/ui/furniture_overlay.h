/// The buttons that float beside a piece of furniture while it is placed: accept, cancel, remove and turn.
#pragma once

#include "house/furniture_overlay_api.h"
#include "ui/kit/buttons/button_manager.h"

namespace qf {

class FurnitureOverlay : public Component, public IFurnitureOverlay {
public:
    using Preset = FurnitureOverlayPreset;

    void Describe(Fields& fields) override;
    void Setup(Param param) override;
    void SetPreset(Preset preset) override;
    void SetCanPlace(bool canPlace) override;
    /// The buttons' group follows the point's place on the screen, also when the camera moves.
    void SetRelativeWorldPosition(Vec3 world) override;

private:
    void LateUpdate() override;
    void Place();

    /// The point in the room that the buttons stand beside.
    Vec3 followed{0};
    Handle<Node> overlayButton;
    Handle<ButtonManager> accept;
    Handle<ButtonManager> cancel;
    Handle<ButtonManager> remove;
    Handle<ButtonManager> rotate;
};

}  // namespace qf
