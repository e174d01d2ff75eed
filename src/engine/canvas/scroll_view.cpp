/*
 * Scrolls `content` by changing its anchored position inside its parent node, the window.
 * Dragging, the wheel, the scrollbars and `Reveal` set the position through `MoveContent`, within
 * limits that `TravelAlong` derives afresh from the current sizes. `LateUpdate` measures the
 * velocity during a drag; otherwise `Coast` uses that velocity up and brings the content back
 * within its limits. It also updates the scrollbars and raises `onValueChanged` when the position
 * differs from that of the last frame, whatever moved it.
 */
#include "engine/canvas/scroll_view.h"

#include <algorithm>
#include <utility>

#include "engine/base/clock.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/layout.h"

namespace qf {
namespace {

constexpr float UNITS_PER_NOTCH = 140;

/// Rates of exponential decay, per second.
constexpr float FRICTION = 3;
constexpr float FRICTION_BEYOND_END = 30;
// At this rate a stretch halves in about 0.05 seconds (ln 2 / 14).
constexpr float SPRING = 14;
constexpr float VELOCITY_SMOOTHING = 20;

/// Units a second below which a flick has ended, and units within which a spring has.
constexpr float RESTING_SPEED = 12;
constexpr float RESTING_DISTANCE = 0.5F;

/// The farthest that the content can be pulled beyond its end.
constexpr float LONGEST_STRETCH = 240;

float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

/// The farther the pull, the less the content follows it.
float Stretch(float pull) {
    // A pull of 480 shows as 480 * 240 / (480 + 480) = 120. The result approaches 240 but doesn't
    // reach it, and keeps the sign of the pull.
    return pull * LONGEST_STRETCH / (std::abs(pull) + 2 * LONGEST_STRETCH);
}

}  // namespace

QF_COMPONENT(ScrollView);

float ScrollView::Travel::Clamp(float position) const {
    return std::clamp(position, lowest, highest);
}

void ScrollView::Describe(Fields& fields) {
    fields("content", content);
    fields("horizontal", horizontal);
    fields("vertical", vertical);
    fields("elastic", elastic);
    fields("horizontalScrollbar", scrollbars[0]);
    fields("verticalScrollbar", scrollbars[1]);
}

Handle<Node> ScrollView::Viewport() const {
    return content ? content->Parent() : nullptr;
}

float ScrollView::PreferredSize(Axis axis) const {
    const int index = IndexOf(axis);
    if (!content) {
        return GetNode().Size()[index];
    }
    // The margins round the window stay round the content.
    return content->Size()[index] + GetNode().Size()[index] - Viewport()->Size()[index];
}

void ScrollView::OnCreated() {
    GetNode().GetOrAddComponent<Graphic>();
    for (const int axis : {0, 1}) {
        if (scrollbars[axis]) {
            scrollbars[axis]->onValueChanged.Add(this, [this, axis](float value) { JumpTo(axis, value); });
        }
    }
}

// `OnEndDrag` may not have come yet; a flag left set would make `AcceptsDrag` decline and keep
// `LateUpdate` from coasting.
void ScrollView::OnDisabled() {
    isDragging = false;
    StopMovement();
}

bool ScrollView::AcceptsDrag(const PointerEvent& event) const {
    // The larger part of the first movement picks the axis, vertical on a tie. Declining a
    // sideways drag lets a horizontal view above this one take it. A second pointer is declined
    // while one is dragging.
    return content && !isDragging && Moves(std::abs(event.delta.x) > std::abs(event.delta.y) ? 0 : 1);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    isDragging = true;
    // Measured from where the press began, not from where the drag was recognised, so the content
    // catches up with the movement in between.
    grip = content->AnchoredPosition() - ScreenToLocal(*Viewport(), event.pressPosition);
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!content) {
        return;
    }
    const Vec2 wanted = ScreenToLocal(*Viewport(), event.position) + grip;
    for (const int axis : {0, 1}) {
        if (Moves(axis)) {
            const float allowed = TravelAlong(axis).Clamp(wanted[axis]);
            // Only the part of the pull beyond the limit is damped; within the limits the content
            // follows the pointer exactly.
            MoveContent(axis, allowed + (elastic ? Stretch(wanted[axis] - allowed) : 0));
        }
    }
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) {
    isDragging = false;
}

void ScrollView::OnWheel(const PointerEvent& event) {
    if (!content) {
        return;
    }
    // A wheel that only turns one way also moves a view that only scrolls sideways.
    const Vec2 notches = vertical ? -event.delta : Vec2(event.delta.y - event.delta.x, 0);
    for (const int axis : {0, 1}) {
        if (Moves(axis)) {
            const float wanted = content->AnchoredPosition()[axis] + notches[axis] * UNITS_PER_NOTCH;
            // The wheel stops dead at the ends, without the stretch that a drag has.
            MoveContent(axis, TravelAlong(axis).Clamp(wanted));
        }
    }
    StopMovement();
}

Vec2 ScrollView::NormalizedPosition() const {
    // An axis without room to scroll reports these values: left and top.
    Vec2 normalized(0, 1);
    for (int axis = 0; content && axis < 2; ++axis) {
        const Travel travel = TravelAlong(axis);
        if (travel.highest > travel.lowest) {
            // The content moves against the position: at its highest it shows its low end, which
            // is 0. With a travel from -300 to 0, a position of -75 gives 75 / 300 = 0.25.
            normalized[axis] =
                Progress(travel.highest - content->AnchoredPosition()[axis], travel.highest - travel.lowest);
        }
    }
    return normalized;
}

void ScrollView::Reveal(const Node& item) {
    // Sizes and positions have to be current before anything is measured.
    RebuildLayout(GetNode());
    const Rect window = Viewport()->LocalRect();
    const Rect bounds = ScreenBounds(item);
    const Vec2 leastShift = window.min - ScreenToLocal(*Viewport(), bounds.min);
    const Vec2 mostShift = window.Max() - ScreenToLocal(*Viewport(), bounds.Max());
    for (const int axis : {0, 1}) {
        if (Moves(axis)) {
            // `leastShift` brings the item's low edge up to the window's, `mostShift` brings its
            // high edge to the window's. In a window from 0 to 100, an item from -30 to 10 gives
            // 30 and 90, so it moves by 30; one from 120 to 150 gives -120 and -50, so it moves by
            // -50; one already inside stays. For an item longer than the window the outer minimum
            // can win, which lines up the high edges.
            const float shift = std::min(std::max(leastShift[axis], 0.0F), mostShift[axis]);
            MoveContent(axis, TravelAlong(axis).Clamp(content->AnchoredPosition()[axis] + shift));
        }
    }
    StopMovement();
}

void ScrollView::StopMovement() {
    velocity = {};
}

ScrollView::Travel ScrollView::TravelAlong(int axis) const {
    const Rect window = Viewport()->LocalRect();
    const float length = content->Size()[axis] * content->LocalScale()[axis];
    const float excess = length - window.size[axis];
    const float pivot = content->Pivot()[axis];

    // The position at which the content's low edge meets the window's.
    const float anchor = content->LocalPosition()[axis] - content->AnchoredPosition()[axis];
    // Subtracting `anchor` turns a local position into an anchored one, the unit of `Travel`.
    const float flush = window.min[axis] + length * pivot - anchor;
    if (excess <= RESTING_DISTANCE) {
        // Content that fits has a single resting place, set by its pivot: pivot 0 rests at the
        // window's low edge, 1 at the high edge and 0.5 in the middle. `visibleShare` stays 1,
        // which hides the scrollbar.
        const float resting = flush - excess * pivot;
        return {resting, resting};
    }
    // With window and content both starting at 0, pivot 0 and no anchor offset, a window of 100
    // and content of 400 give a travel from -300 to 0 and a share of 0.25.
    return {flush - excess, flush, Progress(window.size[axis], length)};
}

void ScrollView::MoveContent(int axis, float position) {
    Vec2 both = content->AnchoredPosition();
    // `exchange` returns the old coordinate, so an unchanged position doesn't touch the node.
    if (std::exchange(both[axis], position) != position) {
        content->SetAnchoredPosition(both);
    }
}

void ScrollView::JumpTo(int axis, float normalized) {
    if (content) {
        RebuildLayout(GetNode());
        const Travel travel = TravelAlong(axis);
        // The inverse of `NormalizedPosition`: 0 gives the highest position and 1 the lowest.
        MoveContent(axis, Lerp(travel.highest, travel.lowest, normalized));
        velocity[axis] = 0;
    }
}

void ScrollView::LateUpdate() {
    // Unscaled, so scrolling doesn't depend on the game's time scale. The check below also keeps
    // the division by `seconds` valid.
    const float seconds = Time::UnscaledDelta();
    if (!content || seconds <= 0) {
        return;
    }
    if (isDragging) {
        const Vec2 speed = (content->AnchoredPosition() - lastPosition) / seconds;
        // Smoothing evens out jittery pointer steps. In a frame of 1/60 second the old velocity
        // keeps a weight of about 0.72 and the new speed gets 0.28. This has to run before
        // `lastPosition` is replaced below.
        velocity = Lerp(speed, velocity, Decay(VELOCITY_SMOOTHING, seconds));
    }
    for (const int axis : {0, 1}) {
        if (Moves(axis) && !isDragging) {
            Coast(axis, seconds);
        }
        UpdateScrollbar(axis);
    }
    if (std::exchange(lastPosition, content->AnchoredPosition()) != content->AnchoredPosition()) {
        onValueChanged.Invoke(NormalizedPosition());
    }
}

// Runs even at zero velocity, so content left beyond an end, by a released pull or a change of
// size, still returns. The velocity first moves it, then the part beyond the limit shrinks.
// Without `elastic`, or within `RESTING_DISTANCE`, it lands on the limit at once.
void ScrollView::Coast(int axis, float seconds) {
    const float position = content->AnchoredPosition()[axis] + velocity[axis] * seconds;
    const float allowed = TravelAlong(axis).Clamp(position);
    const float overshoot = (position - allowed) * Decay(SPRING, seconds);
    MoveContent(axis, allowed + (elastic && std::abs(overshoot) > RESTING_DISTANCE ? overshoot : 0));

    // Beyond an end the velocity dies ten times as fast, so a flick overshoots only briefly.
    velocity[axis] *= Decay(position == allowed ? FRICTION : FRICTION_BEYOND_END, seconds);
    if (std::abs(velocity[axis]) < RESTING_SPEED) {
        velocity[axis] = 0;
    }
}

void ScrollView::UpdateScrollbar(int axis) {
    if (const Handle<Scrollbar> scrollbar = scrollbars[axis]) {
        const float share = TravelAlong(axis).visibleShare;
        scrollbar->SetActive(share < 1);
        scrollbar->SetHandleShare(share);
        // Notifying would come back through `JumpTo`, which clears the velocity and would end a
        // flick.
        scrollbar->SetValueWithoutNotify(NormalizedPosition()[axis]);
    }
}

}  // namespace qf
