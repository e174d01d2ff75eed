/*
 * Maps a value between `minValue` and `maxValue` to the anchors of `fill` and `handle`, and a
 * pointer position back to a value. Pointer input goes through `ShareAt` and `SetValue`, which
 * clamps by way of `SetValueWithoutNotify`, redraws with `ShowValue` and raises the event on a
 * change. `Scrollbar` reuses all of this with a handle that covers part of the track, so both
 * directions of the mapping have to use the same `HandleShare`.
 */
#include "engine/canvas/slider.h"

#include <algorithm>

#include "engine/canvas/canvas.h"

namespace qf {
namespace {

/// A shorter handle would be hard to take hold of.
constexpr float SMALLEST_HANDLE_SHARE = 0.08F;

}  // namespace

QF_COMPONENT(Slider);
QF_COMPONENT(Scrollbar);

void Slider::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("value", value);
    fields("minValue", minValue);
    fields("maxValue", maxValue);
    fields("wholeNumbers", wholeNumbers);
    fields("direction", direction);
    fields("fill", fill);
    fields("handle", handle);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    const bool isOnHandle = handle && ScreenBounds(*handle).Contains(event.position);
    // Remembers how far from the value the handle was taken, so it doesn't jump: taken at share
    // 0.55 with the value at 0.5, the grip is 0.05. It has to be set before `OnDrag`, which
    // subtracts it.
    grip = isOnHandle ? ShareAt(event.position) - NormalizedValue() : 0;
    if (!isOnHandle) {
        OnDrag(event);
    }
}

bool Slider::AcceptsDrag(const PointerEvent& /*event*/) const {
    return IsUsable();
}

void Slider::OnDrag(const PointerEvent& event) {
    if (IsUsable()) {
        SetValue(Lerp(minValue, maxValue, ShareAt(event.position) - grip));
    }
}

void Slider::SetValue(float next) {
    const float previous = value;
    SetValueWithoutNotify(next);
    // Compared after clamping and rounding, so a drag from 3.1 to 3.3 with whole numbers raises
    // nothing.
    if (value != previous) {
        onValueChanged.Invoke(value);
    }
}

void Slider::SetValueWithoutNotify(float next) {
    // In this order the comparisons turn NaN into the minimum.
    value = std::max(minValue, std::min(wholeNumbers ? std::round(next) : next, maxValue));
    ShowValue();
}

float Slider::NormalizedValue() const {
    return maxValue > minValue ? Progress(value - minValue, maxValue - minValue) : 0;
}

void Slider::OnEnabled() {
    Selectable::OnEnabled();
    // Brings a value set outside the range back into it and places the parts, without an event.
    SetValueWithoutNotify(value);
}

void Slider::ShowValue() {
    if (fill) {
        Span(*fill, 0, NormalizedValue());
    }
    if (handle) {
        // The handle's start moves only over what the handle leaves free: at share 0.2 and value
        // 0.5 it spans 0.4 to 0.6.
        const float start = NormalizedValue() * (1 - HandleShare());
        Span(*handle, start, start + HandleShare());
    }
}

float Slider::ShareAt(Vec2 pixel) const {
    const Handle<Node> part = handle ? handle : fill;
    const Node& track = part ? *part->Parent() : GetNode();
    const Rect rect = track.LocalRect();
    const float length = rect.size[AxisIndex()];
    const float travel = length * (1 - HandleShare());
    if (travel <= 0) {
        // A handle that fills the track can't move, so the value stays; this also avoids dividing
        // by zero.
        return NormalizedValue();
    }
    const float along = (ScreenToLocal(track, pixel) - rect.min)[AxisIndex()];
    // Half a handle is taken off so that the handle's middle follows the pointer. On a track of
    // 200 with share 0.2 the travel is 160, and a pointer at 100 gives (100 - 20) / 160 = 0.5.
    // Near the ends the result leaves 0 to 1, and `SetValue` clamps it.
    return ((IsReversed() ? length - along : along) - (length - travel) / 2) / travel;
}

void Slider::Span(Node& part, float from, float to) const {
    Vec2 min = part.AnchorMin();
    Vec2 max = part.AnchorMax();
    // Reversed, the span is mirrored: 0 to 0.3 becomes 0.7 to 1. The anchors across the track stay
    // as they are.
    min[AxisIndex()] = IsReversed() ? 1 - to : from;
    max[AxisIndex()] = IsReversed() ? 1 - from : to;
    if (min != part.AnchorMin() || max != part.AnchorMax()) {
        part.SetAnchors(min, max);
    }
}

void Scrollbar::SetHandleShare(float share) {
    handleShare = std::max(Clamp01(share), SMALLEST_HANDLE_SHARE);
    ShowValue();
}

}  // namespace qf
