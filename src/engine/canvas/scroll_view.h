/// Moves a large node behind a window, by dragging, flicking and the wheel.
#pragma once

#include <array>

#include "engine/base/event.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/pointer.h"
#include "engine/canvas/slider.h"

namespace qf {

/// The window is the parent of `content`, which usually has a `Clip`. If the view's node has no graphic, it
/// gets an invisible one to catch the touches between its items. With a `FitContent` the view grows with its
/// content, up to the fit's `max`, and scrolls beyond that.
class ScrollView : public Component, public DragHandler, public WheelHandler, public LayoutContent {
public:
    void Describe(Fields& fields) override;
    float PreferredSize(Axis axis) const override;
    bool AcceptsDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

    Handle<Node> Content() const { return content; }
    Handle<Node> Viewport() const;

    /// From 0 at the left and the bottom to 1 at the right and the top.
    Vec2 NormalizedPosition() const;
    /// These lay the content out first, so they can follow the filling of a list at once.
    void SetHorizontalPosition(float position) { JumpTo(0, position); }
    void SetVerticalPosition(float position) { JumpTo(1, position); }
    /// Scrolls as little as brings a node of the content into view.
    void Reveal(const Node& item);
    void StopMovement();

    /// Gives the normalized position.
    Event<Vec2> onValueChanged;

    bool horizontal = false;
    bool vertical = true;
    /// Whether the content can be pulled beyond its ends, and springs back.
    bool elastic = true;

protected:
    void OnCreated() override;
    void OnDisabled() override;
    void LateUpdate() override;

private:
    /// Along one axis, in anchored positions of the content.
    struct Travel {
        float lowest = 0;
        float highest = 0;
        float visibleShare = 1;

        float Clamp(float position) const;
    };

    bool Moves(int axis) const { return axis == 0 ? horizontal : vertical; }
    Travel TravelAlong(int axis) const;
    void MoveContent(int axis, float position);
    void JumpTo(int axis, float normalized);
    void Coast(int axis, float seconds);
    void UpdateScrollbar(int axis);

    Handle<Node> content;
    /// By axis; each is hidden while all of the content shows.
    std::array<Handle<Scrollbar>, 2> scrollbars;

    bool isDragging = false;
    /// From the pointer to the content's position, while dragging.
    Vec2 grip;
    Vec2 velocity;
    Vec2 lastPosition;
};

}  // namespace qf
