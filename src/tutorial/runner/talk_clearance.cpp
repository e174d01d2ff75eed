#include "tutorial/runner/talk_clearance.h"

#include <algorithm>

#include "engine/canvas/canvas.h"

namespace qf {

namespace {

/// The gap kept round the control and along the screen's edges, in pixels of a 720-line screen.
constexpr float GAP = 12;
/// Below this share of their size the speaker no longer shows at all.
constexpr float SMALLEST_SPEAKER = 0.4F;
/// A box narrower than this share of its width would hold too little text; it stays as made then.
constexpr float NARROWEST_BOX = 0.55F;

bool Overlap(const Rect& a, const Rect& b) {
    const Rect common = a.Intersect(b);
    return common.size.x > 0 && common.size.y > 0;
}

}  // namespace

void TalkClearance::Remember(Home& home, const Handle<Node>& node, bool slides) {
    home.slides = slides;
    if (home.node == node) {
        return;
    }
    home.node = node;
    home.at = node ? node->AnchoredPosition() : Vec2();
    home.size = node ? node->Size() : Vec2();
    home.pivot = node ? node->Pivot() : Vec2();
    home.moved = false;
}

void TalkClearance::PutBack(Home& home) {
    if (!home.node || !home.moved) {
        return;
    }
    // The box slides in and out along y, so it keeps its height where it is.
    const float y = home.slides ? home.node->AnchoredPosition().y : home.at.y;
    home.node->SetAnchoredPosition({home.at.x, y});
    home.node->SetSize(home.size);
    home.node->SetPivot(home.pivot);
    home.node->SetActive(true);
    home.moved = false;
}

void TalkClearance::Shift(Home& home, float pixelsX, Vec2 pixelSize, float unit) {
    home.node->SetSize(pixelSize / unit);
    home.node->SetAnchoredPosition(home.node->AnchoredPosition() + Vec2(pixelsX / unit, 0));
    home.moved = true;
}

void TalkClearance::Keep(const std::optional<Rect>& spoken, const Handle<Node>& speaker,
                         const Handle<Node>& box) {
    Remember(speakerHome, speaker, false);
    Remember(boxHome, box, true);
    PutBack(speakerHome);
    PutBack(boxHome);
    if (!spoken) {
        return;
    }
    const Rect& target = *spoken;
    for (Home* home : {&speakerHome, &boxHome}) {
        if (!home->node || !home->node->Parent() || home->size.x <= 0) {
            continue;
        }
        const Rect screen = ScreenBounds(*home->node->Parent());
        const float gap = GAP * screen.size.y / 720;
        const Rect kept{target.min - gap, target.size + 2 * gap};
        if (!Overlap(ScreenBounds(*home->node), kept)) {
            continue;
        }
        if (home == &speakerHome) {
            KeepSpeakerClear(*home, kept, screen, gap);
        } else {
            KeepBoxClear(*home, kept, screen, gap);
        }
    }
}

void TalkClearance::KeepSpeakerClear(Home& home, const Rect& kept, const Rect& screen, float gap) {
    const Rect stands = ScreenBounds(*home.node);
    // The far side from the control: the room beside it, and the room below it above the speaker's feet.
    const bool toLeft = kept.Center().x >= screen.Center().x;
    const float beside = toLeft ? kept.min.x - (screen.min.x + gap) : (screen.Max().x - gap) - kept.Max().x;
    const float below = kept.min.y - stands.min.y;
    const float scale =
        std::min(1.0F, std::max(beside / stands.size.x, below > 0 ? below / stands.size.y : 0.0F));
    // A panel as wide as the screen along its bottom: the speaker stands on top of it instead.
    const float above = (screen.Max().y - gap) - kept.Max().y;
    const float onTop = kept.Center().y < stands.Center().y ? std::min(1.0F, above / stands.size.y) : 0.0F;
    if (scale < SMALLEST_SPEAKER && onTop >= SMALLEST_SPEAKER) {
        const Vec2 size = stands.size * onTop;
        const float unit = stands.size.x / home.size.x;
        const float feet = stands.min.y + (stands.size.y - size.y) * home.node->Pivot().y;
        Shift(home, 0, size, unit);
        home.node->SetAnchoredPosition(home.node->AnchoredPosition() + Vec2(0, (kept.Max().y - feet) / unit));
        return;
    }
    if (scale < SMALLEST_SPEAKER) {
        home.node->SetActive(false);
        home.moved = true;
        return;
    }
    const Vec2 size = stands.size * scale;
    const float centre = toLeft ? screen.min.x + gap + size.x * 0.5F : screen.Max().x - gap - size.x * 0.5F;
    // The speaker keeps its feet where they were and shrinks towards them.
    const float unit = stands.size.x / home.size.x;
    Shift(home, centre - stands.Center().x, size, unit);
    const float drop = (stands.size.y - size.y) * home.node->Pivot().y;
    home.node->SetAnchoredPosition(home.node->AnchoredPosition() - Vec2(0, drop / unit));
}

void TalkClearance::KeepBoxClear(Home& home, const Rect& kept, const Rect& screen, float gap) {
    const Rect plate = ScreenBounds(*home.node);
    const float left = kept.min.x - plate.min.x;
    const float right = plate.Max().x - kept.Max().x;
    const float width = std::max(left, right);
    if (width < plate.size.x * NARROWEST_BOX) {
        // Too little room beside it: the box rises above it where the screen has room. The pivot moves, not
        // the box's place, so that its slide in and out goes on as made.
        const float rise = kept.Max().y - plate.min.y;
        if (rise > 0 && kept.Max().y + plate.size.y <= screen.Max().y - gap) {
            home.node->SetPivot(home.node->Pivot() - Vec2(0, rise / plate.size.y));
            home.moved = true;
        }
        return;
    }
    const float low = left >= right ? plate.min.x : kept.Max().x;
    const float unit = plate.size.x / home.size.x;
    Shift(home, low + width * 0.5F - plate.Center().x, {width, plate.size.y}, unit);
}

}  // namespace qf
