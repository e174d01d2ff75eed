/// The buttons that float beside a piece of furniture while it is placed: accept, cancel, remove and turn.
#pragma once

#include <array>
#include <optional>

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
    /// Of their layouts, the buttons take the one that covers least of the pieces while they keep off the
    /// header and a talk on show and stay on the screen: beside the piece in hand as the template has them or
    /// mirrored, or above it, or below it, and slid along that side.
    void KeepClearOf(std::function<Bounds()> placed, std::function<std::vector<Bounds>()> others) override;

private:
    struct Area {
        Vec2 min{0};
        Vec2 max{0};
    };
    /// Around the point, in the overlay's units.
    struct Surroundings {
        std::optional<Area> own;
        std::vector<Area> pieces;
        /// The header and a talk on show.
        std::vector<Area> kept;
        Area screen;
    };
    /// Where each of accept, cancel, remove and rotate stands, around the point.
    using Layout = std::array<Vec2, 4>;

    void LateUpdate() override;
    void Place();
    void Arrange(const Surroundings& around);
    std::vector<Layout> Layouts(const std::optional<Area>& own) const;
    /// How much the buttons cover where they must not, as areas in the overlay's units.
    struct Cover {
        /// Of the pieces, the one in hand included.
        float pieces = 0;
        /// Of the header and a talk, and what lies off the screen.
        float offLimits = 0;
    };
    Cover Covered(const Layout& at, const Surroundings& around) const;
    /// The layout moved as little as takes all its buttons onto the screen, where they fit on it.
    Layout OntoTheScreen(Layout layout, const Area& screen) const;
    std::array<Handle<ButtonManager>, 4> Buttons() const;

    std::function<Bounds()> placedBounds;
    std::function<std::vector<Bounds>()> otherBounds;
    /// Where the template puts each button.
    std::optional<Layout> authored;
    size_t layout = 0;

    /// The point in the room that the buttons stand beside.
    Vec3 followed{0};
    Handle<Node> overlayButton;
    Handle<ButtonManager> accept;
    Handle<ButtonManager> cancel;
    Handle<ButtonManager> remove;
    Handle<ButtonManager> rotate;
};

}  // namespace qf
