/// What a component derives from to hear of touches. An event goes to the nearest node, from the graphic
/// that was hit upwards, that has a handler for it, and there to every enabled one in component order.
/// Handlers hear fingers and the mouse's left button; the mouse's other buttons only reach a component that
/// derives from `OtherButtonsHandler` as well, and never drag.
#pragma once

#include "engine/base/lifetime.h"
#include "engine/base/math.h"
#include "engine/input/input.h"

namespace qf {

class Node;

/// Positions are in screen pixels.
struct PointerEvent {
    int pointerId = Touch::MOUSE;
    Vec2 position;
    Vec2 delta;
    Vec2 pressPosition;
    PointerButton button = PointerButton::Left;
    /// The node of the graphic under the pointer; empty over none.
    Handle<Node> hit;
};

class PointerDownHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;

protected:
    ~PointerDownHandler() = default;
};

/// Called when the press ends: on release anywhere, and when another node's drag takes the pointer over.
class PointerUpHandler {
public:
    virtual void OnPointerUp(const PointerEvent& event) = 0;

protected:
    ~PointerUpHandler() = default;
};

/// Called after the release, when it was over the node that was pressed and there was no drag.
class PointerClickHandler {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~PointerClickHandler() = default;
};

/// Lets the press, release and click handlers of a component hear the mouse's right and middle buttons too.
class OtherButtonsHandler {
protected:
    ~OtherButtonsHandler() = default;
};

/// Hears the submit key (Return) while its control is the selected one and can be used.
class SubmitHandler {
public:
    virtual void OnSubmit() = 0;

protected:
    ~SubmitHandler() = default;
};

class DragHandler {
public:
    /// Declining leaves the drag to the nodes above; `event` has the first movement.
    virtual bool AcceptsDrag(const PointerEvent& /*event*/) const { return true; }
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    /// `event.delta` is in notches, with y positive away from the player.
    virtual void OnWheel(const PointerEvent& event) = 0;

protected:
    ~WheelHandler() = default;
};

}  // namespace qf
