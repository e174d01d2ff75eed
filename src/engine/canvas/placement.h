/// Lists what the canvases show, back to front. Drawing and hit testing both read this one list.
#pragma once

#include <cmath>
#include <limits>
#include <vector>

#include "engine/base/math.h"
#include "engine/canvas/affine.h"

namespace qf {

class Graphic;

/// What a node inherits from the nodes above it.
struct CanvasContext {
    /// In screen pixels.
    Rect clip;
    Color tint;
    bool isGrey = false;
    bool catchesTouches = true;
};

/// A component that changes how its node and everything below it is shown; it is asked even when disabled.
class CanvasModifier {
public:
    virtual void Modify(CanvasContext& context) const = 0;
    virtual bool SparesOwnNode() const { return false; }

protected:
    ~CanvasModifier() = default;
};

struct PlacedGraphic {
    /// Valid until game code runs again.
    const Graphic* graphic = nullptr;
    Affine toScreen;
    CanvasContext context;
};

/// The canvases whose `cameraDepth` is at least `from` and below `to`; the default takes all.
struct CameraDepths {
    double from = -std::numeric_limits<double>::infinity();
    double to = std::numeric_limits<double>::infinity();
};

std::vector<PlacedGraphic> PlaceGraphics(CameraDepths depths = {});

}  // namespace qf
