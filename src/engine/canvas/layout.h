/// The pass that sizes and places nodes. It runs after every frame's late update, so nothing is ever stale.
#pragma once

#include "engine/scene/component.h"

namespace qf {

enum class Axis { X, Y };

/// A component that knows how much room its node's content would like.
class LayoutContent {
public:
    /// Heights are asked for after all widths are settled.
    virtual float PreferredSize(Axis axis) const = 0;

protected:
    ~LayoutContent() = default;
};

/// A component that sizes or places nodes. For each axis all of them measure, children first; then all of
/// them arrange, parents first.
class LayoutController : public Component {
public:
    virtual void Measure(Axis /*axis*/) {}
    virtual void Arrange(Axis /*axis*/) {}

protected:
    void OnEnabled() override;

private:
    friend void RebuildAllLayouts();

    bool isListed = false;
};

/// Lays out a node and all below it now, for code that needs the result in this frame.
void RebuildLayout(Node& node);

/// Happens by itself before a frame is drawn.
void RebuildAllLayouts();

inline int IndexOf(Axis axis) {
    return static_cast<int>(axis);
}

/// Gives a node a width or height, whatever its anchors.
void SetSizeAlong(Node& node, Axis axis, float size);

}  // namespace qf
