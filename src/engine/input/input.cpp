/*
 * Holds the input in two halves: what was fed since the last frame, and what `Input` shows during
 * this one. `InputFeed::BeginFrame` moves the first into the second, so touches, keystrokes and
 * the wheel stay the same for a whole frame. Composition, typing area and clipboard skip this step
 * and change at once. All functions share the one `InputState` of the run.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

#include "engine/base/run_state.h"
#include "engine/input/input_feed.h"

namespace qf {
namespace {

struct InputState {
    // A queue, since events may wait here for more than one frame.
    std::deque<Touch> fedTouches;
    std::vector<Keystroke> fedKeystrokes;
    Vec2 fedWheel;

    std::vector<Touch> touches;
    std::vector<Touch> otherButtons;
    std::vector<Keystroke> keystrokes;
    Vec2 wheel;
    Vec2 pointerPosition;
    std::string composition;
    std::optional<Rect> typingArea;

    // Read only while no reader is connected.
    std::string clipboard;
    std::function<std::string()> readClipboard;
    std::function<void(const std::string&)> writeClipboard;
};

InputState& State() {
    return RunState<InputState>();
}

/// False when the touch has already changed in this frame in a way that the event would hide.
bool Apply(std::vector<Touch>& touches, const Touch& event) {
    const auto touch = std::ranges::find(touches, event.id, &Touch::id);
    if (touch == touches.end()) {
        // A move without a press, such as the mouse hovering, adds no touch but still counts as
        // used, so `BeginFrame` takes the pointer's position from it.
        if (event.phase == TouchPhase::Began) {
            touches.push_back(event);
        }
        return true;
    }
    // A beginning must be seen for a frame before anything follows it, and an ended touch must
    // leave the list before its id can begin again.
    if (touch->phase == TouchPhase::Began || touch->IsOver()) {
        return false;
    }
    // The move is shown first; the end waits for the next frame.
    if (event.IsOver() && touch->phase == TouchPhase::Moved) {
        return false;
    }
    if (event.IsOver()) {
        touch->phase = event.phase;
    } else if (event.position != touch->position) {
        touch->phase = TouchPhase::Moved;
    }
    // Adds up over the frame: moves from x 10 to 14 and then 20 give a delta of 10. It needs the
    // old position, so it comes before the next line.
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    return true;
}

}  // namespace

namespace Input {

std::span<const Touch> Touches() {
    return State().touches;
}

bool IsPointerHeld() {
    // With no touches `all_of` is true, so nothing is held.
    return !std::ranges::all_of(State().touches, &Touch::IsOver);
}

std::span<const Touch> OtherButtons() {
    return State().otherButtons;
}

Vec2 PointerPosition() {
    return State().pointerPosition;
}

Vec2 Wheel() {
    return State().wheel;
}

std::span<const Keystroke> Keystrokes() {
    return State().keystrokes;
}

bool WentDown(Key key) {
    // A repeat of a held key counts as well, since it is fed as another keystroke.
    return std::ranges::count(State().keystrokes, key, &Keystroke::key) > 0;
}

const std::string& Composition() {
    return State().composition;
}

void SetTypingArea(std::optional<Rect> area) {
    State().typingArea = area;
    if (!area) {
        State().composition.clear();
    }
}

std::optional<Rect> TypingArea() {
    return State().typingArea;
}

std::string Clipboard() {
    const InputState& state = State();
    // Asked anew each time, as other programs may have changed the system's clipboard.
    return state.readClipboard ? state.readClipboard() : state.clipboard;
}

void SetClipboard(const std::string& text) {
    InputState& state = State();
    state.clipboard = text;
    if (state.writeClipboard) {
        state.writeClipboard(text);
    }
}

}  // namespace Input

namespace InputFeed {

void PointerDown(int id, Vec2 position) {
    State().fedTouches.push_back({id, TouchPhase::Began, position});
}

void PointerMove(int id, Vec2 position) {
    State().fedTouches.push_back({id, TouchPhase::Moved, position});
}

void PointerUp(int id, Vec2 position) {
    State().fedTouches.push_back({id, TouchPhase::Ended, position});
}

void CancelPointers() {
    InputState& state = State();
    // Events still waiting are dropped, so a press among them never shows. Touches already listed
    // get a cancel instead; for one that is over by then, it finds no touch and changes nothing in
    // the lists.
    state.fedTouches.clear();
    for (const auto* list : {&state.touches, &state.otherButtons}) {
        for (const Touch& touch : *list) {
            state.fedTouches.push_back({touch.id, TouchPhase::Cancelled, touch.position});
        }
    }
}

void Wheel(Vec2 notches) {
    State().fedWheel += notches;
}

void Press(Key key, bool shift, bool control) {
    State().fedKeystrokes.push_back({key, shift, control});
}

void Type(std::string text) {
    // The finished text takes the place of what was being composed.
    State().composition.clear();
    State().fedKeystrokes.push_back({.text = std::move(text)});
}

void Compose(std::string text) {
    State().composition = std::move(text);
}

void UseClipboard(std::function<std::string()> read, std::function<void(const std::string&)> write) {
    State().readClipboard = std::move(read);
    State().writeClipboard = std::move(write);
}

void BeginFrame() {
    InputState& state = State();
    state.keystrokes = std::exchange(state.fedKeystrokes, {});
    state.wheel = std::exchange(state.fedWheel, {});

    for (auto* list : {&state.touches, &state.otherButtons}) {
        // Ended touches go first, so that the same id can begin again in this frame.
        std::erase_if(*list, [](const Touch& touch) { return touch.IsOver(); });
        for (Touch& touch : *list) {
            // `Apply` relies on this reset: a touch still marked as begun or moved would hold back
            // its end.
            touch.phase = TouchPhase::Stationary;
            touch.delta = {};
        }
    }
    const auto listOf = [&state](const Touch& touch) -> std::vector<Touch>& {
        return touch.Button() == PointerButton::Left ? state.touches : state.otherButtons;
    };
    // Stops at the first event refused and keeps all behind it, so the order holds across touches.
    // A press, release and press of one button fed together show as Began, Ended and Began in
    // three frames.
    while (!state.fedTouches.empty() && Apply(listOf(state.fedTouches.front()), state.fedTouches.front())) {
        state.pointerPosition = state.fedTouches.front().position;
        state.fedTouches.pop_front();
    }
}

}  // namespace InputFeed
}  // namespace qf
