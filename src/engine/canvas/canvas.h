/// The root of a tree of graphics, or a branch of one that is sorted on its own.
#pragma once

#include <limits>
#include <span>
#include <string>

#include "engine/scene/component.h"

namespace qf {

/// A root canvas covers the screen, and scales its node so that world positions below it are screen pixels.
class Canvas : public Component {
public:
    static constexpr float OVER_ALL_CAMERAS = std::numeric_limits<float>::max();

    void Describe(Fields& fields) override;

    /// The running canvases, in the order in which they were enabled.
    static std::span<Canvas* const> All();

    /// The topmost canvas on or above `node`; empty when there is none.
    static Handle<Canvas> RootOf(const Node& node);
    bool IsRoot() const;

    /// Screen pixels to one unit.
    float ScaleFactor() const;

    /// Happens by itself before every layout.
    void FitToScreen();

    /// A nested canvas is drawn in its place in the tree unless this is set. Then it escapes clipping too.
    bool overrideSorting = false;
    /// From back to front: "Background", "Default", "NovelEffect", "TutorialFocus".
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    /// A root canvas is drawn over the cameras up to this depth and under the others.
    float cameraDepth = OVER_ALL_CAMERAS;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

/// The upright rectangle around a node of a canvas, in screen pixels.
Rect ScreenBounds(const Node& node);

/// A screen position in the units of a node of a canvas, from its pivot.
Vec2 ScreenToLocal(const Node& node, Vec2 pixel);

}  // namespace qf
