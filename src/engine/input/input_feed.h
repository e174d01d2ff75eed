/// The side of the input that a window or a test writes to; it shows in `Input` from the next frame on.
#pragma once

#include <functional>
#include <string>

#include "engine/base/math.h"
#include "engine/input/input.h"

namespace qf::InputFeed {

/// Positions are in screen pixels, from the bottom left. The mouse has the id `Touch::MOUSE`.
void PointerDown(int id, Vec2 position);
void PointerMove(int id, Vec2 position);
void PointerUp(int id, Vec2 position);

/// Ends every touch without a click, as when the window loses the focus.
void CancelPointers();

void Wheel(Vec2 notches);
void Press(Key key, bool shift = false, bool control = false);
void Type(std::string text);
void Compose(std::string text);

/// Connects the system's clipboard. Until then the clipboard is private to the game.
void UseClipboard(std::function<std::string()> read, std::function<void(const std::string&)> write);

/// Turns what was fed into the state of a new frame. A touch that begins and ends between two frames is
/// spread over two, so that no phase is ever missed.
void BeginFrame();

}  // namespace qf::InputFeed
