/// Keeps the speaker of a tutorial talk and its message box off what the talk speaks of.
#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace qf {

/// The talk gives way to what it speaks of, a lifted control or something else on the screen: the speaker
/// stands on the far side of the screen, smaller where it must be, and the box narrows to the side with more
/// room. Beside a panel as wide as the screen there is none: the talk stands on top of it.
class TalkClearance {
public:
    /// Once a frame, with the screen rectangle of what the talk speaks of. Without one the speaker and the
    /// box stand as made.
    void Keep(const std::optional<Rect>& spoken, const Handle<Node>& speaker, const Handle<Node>& box);

private:
    struct Home {
        Handle<Node> node;
        Vec2 at;
        Vec2 size;
        Vec2 pivot;
        /// Moved along y by others, such as the box's slide, which ends at an anchored y of 0.
        bool slides = false;
        /// Placed by the clearance, not as made.
        bool moved = false;
    };

    static void Remember(Home& home, const Handle<Node>& node, bool slides);
    /// Where it stands on the screen; a box that slides, where it stands once it is in.
    static Rect Shown(const Home& home);
    static void PutBack(Home& home);
    static void Shift(Home& home, float pixelsX, Vec2 pixelSize, float unit);
    /// `kept` is the control's rectangle with a gap round it, in pixels, like `screen`. True when the speaker
    /// stands on top of the control.
    static bool KeepSpeakerClear(Home& home, const Rect& kept, const Rect& screen, float gap);
    /// True when the box rises above the control.
    static bool KeepBoxClear(Home& home, const Rect& kept, const Rect& screen, float gap);
    static void StandSideBySide(Home& speaker, Home& box, float gap);

    Home speakerHome;
    Home boxHome;
};

}  // namespace qf
