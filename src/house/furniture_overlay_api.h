/// What the house asks of the overlay that floats beside a furniture being placed (accept, cancel, remove,
/// rotate). The overlay's own window implements it.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/bounds.h"

namespace qf {

enum class FurnitureOverlayPreset { NONE = 0, MOVE = 1, SPAWN = 2 };

class IFurnitureOverlay {
public:
    struct Param {
        std::function<void()> OnCancel;
        std::function<void()> OnRemove;
        std::function<void()> OnAccept;
        std::function<void()> OnRotate;
    };

    virtual ~IFurnitureOverlay() = default;
    virtual void Setup(Param param) = 0;
    /// NONE hides the buttons.
    virtual void SetPreset(FurnitureOverlayPreset preset) = 0;
    /// Shows the accept button only where the piece can stand.
    virtual void SetCanPlace(bool canPlace) = 0;
    /// Keeps the buttons beside a point of the scene.
    virtual void SetRelativeWorldPosition(Vec3 world) = 0;
    /// The boxes in the scene of the piece being placed and of the others, which the buttons stand clear of
    /// where the screen has room.
    virtual void KeepClearOf(std::function<Bounds()> placed, std::function<std::vector<Bounds>()> others) = 0;
};

}  // namespace qf
