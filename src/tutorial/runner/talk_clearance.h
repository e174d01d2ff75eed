/// Keeps the speaker of a tutorial talk and its message box off what the talk speaks of.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace qf {

/// What a talk leaves free on the screen, and the line it says there.
struct TalkSpace {
    /// What it speaks of, with the header: the speaker and the box stand clear of each.
    std::vector<Rect> spoken;
    /// What the speaker stands clear of too, though the box may stand over it.
    std::vector<Rect> aside;
    /// The line as given, before it is wrapped for the box.
    std::string line;
};

/// The talk gives way to what it speaks of, a lifted control or something else on the screen: the speaker
/// stands on the far side of the screen, smaller where it must be, and the box narrows to the side with more
/// room. Beside a panel as wide as the screen there is none: the talk stands on top of it. Where the two
/// then meet, the box covers no more of the speaker than it does as made: it stands beside her, or she
/// stands behind it, or she does not show. A box that finds no room beside, above or below what it must
/// leave free takes the widest room left clear of it, as short as its line allows.
class TalkClearance {
public:
    /// Once a frame, with what the talk leaves free. Without anything that it speaks of the speaker and the
    /// box stand as made.
    void Keep(const TalkSpace& space, const Handle<Node>& speaker, const Handle<Node>& box);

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
    static bool Placeable(const Home& home);
    /// Where it stands on the screen; a box that slides, where it stands once it is in.
    static Rect Shown(const Home& home);
    static void PutBack(Home& home);
    static void Shift(Home& home, float pixelsX, Vec2 pixelSize, float unit);
    /// Puts the speaker's picture on this screen rectangle.
    static void Place(Home& home, const Rect& to);
    static void Hide(Home& home);
    /// `kept` is the control's rectangle with a gap round it, in pixels, like `screen`.
    static void KeepSpeakerClear(Home& home, const Rect& kept, const Rect& screen, float gap);
    /// The speaker shrinks towards her feet beneath all of `kept` that she covers; false where she would
    /// grow too small or cover something still.
    static bool ShrinkBeneath(Home& home, const std::vector<Rect>& kept, const Rect& screen);
    /// `kept` is the first of `all` that the box covers; `line` is what the box says.
    static void KeepBoxClear(Home& home, const Rect& kept, const std::vector<Rect>& all, const Rect& screen,
                             float gap, const std::string& line);
    /// The box rises above `kept` where the screen has room and it meets none of `all` there.
    static bool Rise(Home& home, const Rect& kept, const std::vector<Rect>& all, const Rect& screen,
                     float gap);
    /// The box sinks below `kept`, one of `all`, which reaches down onto its top by less than the gap round
    /// it, where it meets none of the others there.
    static bool Sink(Home& home, const Rect& kept, const std::vector<Rect>& all, float gap);
    /// The box in the widest room of the screen clear of all of `kept`, no wider than made nor narrower
    /// than the `narrowest` share of that, and as tall as `line` needs at that width, as near its own place
    /// as the room allows; false where none holds it.
    static bool IntoRoom(Home& home, const std::vector<Rect>& kept, const Rect& screen, float gap,
                         const std::string& line, float narrowest);
    /// Where the box covers more of the speaker than the lower `share` of her that it covers as made.
    /// `kept` is what the box leaves free, `free` what she does.
    void KeepApart(const std::vector<Rect>& kept, const std::vector<Rect>& free, const Rect& screen,
                   float gap, float share);
    /// The box beside the speaker standing at `stands`, on the side with more room; false where it does not
    /// fit clear of `kept`.
    bool BoxBeside(const Rect& stands, const std::vector<Rect>& kept, const Rect& screen, float gap);
    /// The speaker over the box, which covers the lower `share` of her as made; false where she does not
    /// fit clear of `free`.
    bool SpeakerBehindBox(const std::vector<Rect>& free, const Rect& screen, float gap, float share);

    Home speakerHome;
    Home boxHome;
};

}  // namespace qf
