/*
 * Turns a path or node into a pixel and plays mouse and key events there, frame by frame.
 * `AimAtAny` steps the stage until a touch point has settled, scrolling lists toward a control
 * that has none. The pixel then goes to `HoldAt` or `DragBetween`, which feed `InputFeed` and step
 * so that the engine sees the press before the release. Positions go stale as frames run, so aim
 * directly before playing.
 */
#include <algorithm>

#include "engine/canvas/scroll_view.h"
#include "engine/input/input_feed.h"
#include "tests/support/screen_search.h"
#include "tests/support/stage.h"

namespace qf {
namespace {

constexpr int DRAG_FRAMES = 8;
/// Before letting go, so that a drag doesn't end in a flick.
constexpr float DRAG_REST_SECONDS = 0.3F;
/// A control that moves less than this many pixels a frame is at rest.
constexpr float RESTING_SPEED = 3;

/// Of several, the one that comes first.
std::optional<Vec2> TouchPointOfAny(const std::vector<Handle<Node>>& nodes) {
    for (const Handle<Node>& node : nodes) {
        if (const std::optional<Vec2> point = ScreenSearch::TouchPoint(*node)) {
            return point;
        }
    }
    return std::nullopt;
}

// Climbs from the node to the root, so with a list inside a list the inner one is scrolled first
// and the outer one after it.
void ScrollIntoView(const Node& node) {
    for (const Node* above = node.ParentNode(); above != nullptr; above = above->ParentNode()) {
        const Handle<ScrollView> view = above->GetComponent<ScrollView>();
        if (view && view->IsRunning() && view->Content() && node.IsWithin(*view->Content())) {
            view->Reveal(node);
        }
    }
}

}  // namespace

bool Stage::CanTouch(std::string_view path) const {
    return TouchPointOfAny(FindAll(path)).has_value();
}

Vec2 Stage::Aim(std::string_view path) {
    return AimAtAny([&] { return FindAll(path); }, path);
}

Vec2 Stage::Aim(const Handle<Node>& node) {
    // One node or none: a node that is gone or inactive gives no candidate, so the wait goes on.
    const auto whileActive = [&node] { return std::vector(node && node->IsActive() ? 1 : 0, node); };
    return AimAtAny(whileActive, node->Path());
}

Vec2 Stage::AimAtAny(const Candidates& candidates, std::string_view name) {
    std::optional<Vec2> point;
    double measuredAt = 0;
    const auto isAtRest = [&] {
        // While I/O holds the clock, frames pass without time. Two equal points from such frames
        // would look like rest, so a second measurement waits until the clock has moved.
        if (point && measuredAt == clock->Monotonic()) {
            return false;
        }
        measuredAt = clock->Monotonic();
        const std::vector<Handle<Node>> nodes = candidates();
        const std::optional<Vec2> before = std::exchange(point, TouchPointOfAny(nodes));
        if (!point && !nodes.empty()) {
            ScrollIntoView(*nodes.front());
        }
        return point && before && glm::distance(*point, *before) < RESTING_SPEED;
    };
    // A control still moving when the time is up is touched at its last point. Only one without a
    // point gives up, which keeps the dereference below valid.
    if (!TryUntil(isAtRest, PATIENCE_SECONDS) && !point) {
        const std::vector<Handle<Node>> nodes = candidates();
        GiveUp(nodes.empty() ? fmt::format("there is no \"{}\" to touch", name)
                             : ScreenSearch::WhyUntouchable(*nodes.front()));
    }
    return *point;
}

void Stage::HoldAt(Vec2 pixel, float seconds, PointerButton button) {
    const int id = button == PointerButton::Right    ? Touch::MOUSE_RIGHT
                   : button == PointerButton::Middle ? Touch::MOUSE_MIDDLE
                                                     : Touch::MOUSE;
    InputFeed::PointerDown(id, pixel);
    Step();
    StepSeconds(seconds);
    InputFeed::PointerUp(id, pixel);
    Step();
}

void Stage::DragBetween(Vec2 from, Vec2 to) {
    InputFeed::PointerDown(Touch::MOUSE, from);
    Step(2);
    // A drag over 80 pixels moves 10 a frame, and the eighth move, at 8 / 8, lands on `to`.
    for (int frame = 1; frame <= DRAG_FRAMES; ++frame) {
        InputFeed::PointerMove(Touch::MOUSE, Lerp(from, to, static_cast<float>(frame) / DRAG_FRAMES));
        Step();
    }
    StepSeconds(DRAG_REST_SECONDS);
    InputFeed::PointerUp(Touch::MOUSE, to);
    Step();
}

void Stage::Drag(std::string_view path, Vec2 by) {
    const Vec2 from = Aim(path);
    DragBetween(from, from + by);
}

void Stage::DragOnto(std::string_view path, std::string_view destination) {
    // Aimed at first, since aiming steps frames: the pixel to be pressed is then the fresher of
    // the two.
    const Vec2 to = Aim(destination);
    DragBetween(Aim(path), to);
}

void Stage::Type(std::string_view path, std::string text) {
    Click(path);
    InputFeed::Press(Key::A, false, true);
    InputFeed::Press(Key::Backspace);
    InputFeed::Type(std::move(text));
    Step();
}

void Stage::Press(Key key) {
    InputFeed::Press(key);
    Step();
}

}  // namespace qf
