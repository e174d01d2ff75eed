/// The touches and keys of the current frame. The mouse's left button is one touch; its other buttons are
/// pressed apart from them.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/base/math.h"

namespace qf {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// The mouse button of a press; a finger counts as the left one.
enum class PointerButton { Left, Right, Middle };

/// Positions are in screen pixels, from the bottom left.
struct Touch {
    static constexpr int MOUSE = -1;
    static constexpr int MOUSE_RIGHT = -2;
    static constexpr int MOUSE_MIDDLE = -3;

    int id = MOUSE;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 delta;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
    PointerButton Button() const {
        return id == MOUSE_RIGHT    ? PointerButton::Right
               : id == MOUSE_MIDDLE ? PointerButton::Middle
                                    : PointerButton::Left;
    }
};

/// Letters count only as shortcuts; what the player writes arrives as `Keystroke::text`.
enum class Key { None, Return, Escape, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, A, C, V, X };

/// One key going down (or repeating), or one piece of typed text.
struct Keystroke {
    Key key = Key::None;
    bool shift = false;
    bool control = false;
    std::string text;
};

namespace Input {

/// Fingers and the mouse's left button, in the order they began. A touch is listed for the last time in the
/// frame in which it ends.
std::span<const Touch> Touches();
bool IsPointerHeld();
/// The presses of the mouse's right and middle buttons, listed in the same way.
std::span<const Touch> OtherButtons();

/// Where the mouse or the latest finger is, pressed or not.
Vec2 PointerPosition();

/// Notches turned in this frame; y is positive away from the player.
Vec2 Wheel();

std::span<const Keystroke> Keystrokes();
bool WentDown(Key key);

/// Text that an input method is still composing.
const std::string& Composition();

/// Asks for typed text, with the place on screen beside which an input method opens; nothing ends it.
void SetTypingArea(std::optional<Rect> area);
std::optional<Rect> TypingArea();

std::string Clipboard();
void SetClipboard(const std::string& text);

}  // namespace Input
}  // namespace qf
