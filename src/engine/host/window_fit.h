/// Sizes and places the first window so that all of it, its frame included, lies on the part of the desktop
/// that panels leave free.
#pragma once

#include "engine/base/math.h"

namespace qf {

/// A rectangle of the desktop, in its own units: the top left corner, y down.
struct DesktopRect {
    Vec2i corner;
    Vec2i size;

    bool operator==(const DesktopRect&) const = default;
};

/// How far the window manager's frame reaches out of the window's own area on each side.
struct WindowFrame {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool IsKnown() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
};

/// At least as wide on each side as the frames that window managers draw, title bars at double scale
/// included.
inline constexpr WindowFrame WIDEST_FRAME{.left = 16, .top = 80, .right = 16, .bottom = 16};

/// Whether `wanted` fits into `usable` within the widest frame: then the window manager's own frame need not
/// be waited for, since the window keeps its size.
bool FitsWithAnyFrame(Vec2i wanted, DesktopRect usable);

/// The window's own area: `wanted` when it fits with its frame into `usable`, else the largest of the same
/// shape that does, but never smaller than `smallest`. The framed window stands in the middle of `usable`;
/// one too large for it keeps its title bar on the desktop.
DesktopRect FitFirstWindow(Vec2i wanted, Vec2i smallest, DesktopRect usable, WindowFrame frame);

}  // namespace qf
