#include "tutorial/runner/talk_clearance.h"

#include <algorithm>

#include "engine/canvas/canvas.h"

namespace qf {

namespace {

/// The gap kept round the control and along the screen's edges, in pixels of a 720-line screen.
constexpr float GAP = 12;
/// Below this share of their size the speaker no longer shows at all.
constexpr float SMALLEST_SPEAKER = 0.4F;
/// Down to this share of its width the box holds its text as made.
constexpr float NARROWEST_BOX = 0.55F;
/// Narrower, down to this share, it grows taller to hold as much; narrower still it stays as made.
constexpr float NARROWEST_TALL_BOX = 0.3F;

/// `value` kept between `low` and `high`. Where the room between them is exactly used up, rounding can leave
/// `high` a hair below `low`: then `low`.
float Between(float value, float low, float high) {
    return std::clamp(value, low, std::max(low, high));
}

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

Rect TalkClearance::Shown(const Home& home) {
    Rect rect = ScreenBounds(*home.node);
    if (home.slides && home.node->Size().x > 0) {
        // Its text is laid out while it is still out of view, so it is placed as it will stand once in.
        rect.min.y -= home.node->AnchoredPosition().y * rect.size.x / home.node->Size().x;
    }
    return rect;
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
    bool onTop = false;
    bool risen = false;
    for (Home* home : {&speakerHome, &boxHome}) {
        if (!home->node || !home->node->Parent() || home->size.x <= 0) {
            continue;
        }
        const Rect screen = ScreenBounds(*home->node->Parent());
        const float gap = GAP * screen.size.y / 720;
        const Rect kept{target.min - gap, target.size + 2 * gap};
        if (!Overlap(Shown(*home), kept)) {
            continue;
        }
        if (home == &speakerHome) {
            onTop = KeepSpeakerClear(*home, kept, screen, gap);
        } else {
            risen = KeepBoxClear(*home, kept, screen, gap);
        }
    }
    if (onTop && risen) {
        StandSideBySide(speakerHome, boxHome, GAP * ScreenBounds(*speakerHome.node->Parent()).size.y / 720);
    }
}

void TalkClearance::StandSideBySide(Home& speaker, Home& box, float gap) {
    // Both stand on top of the control, in a band too low for the speaker to show above the box: she stands
    // at the left end of it, the box beside her.
    const Rect screen = ScreenBounds(*speaker.node->Parent());
    const Rect stands = ScreenBounds(*speaker.node);
    const float speakerUnit = stands.size.x / speaker.node->Size().x;
    Shift(speaker, (screen.min.x + gap + stands.size.x * 0.5F) - stands.Center().x, stands.size, speakerUnit);
    const Rect plate = Shown(box);
    const float low = screen.min.x + gap + stands.size.x + gap;
    const float high = ScreenBounds(*box.node->Parent()).Max().x - gap;
    const float width = std::min(plate.size.x, high - low);
    if (width < plate.size.x * NARROWEST_BOX) {
        return;
    }
    const float centre = Between(plate.Center().x, low + width * 0.5F, high - width * 0.5F);
    Shift(box, centre - plate.Center().x, {width, plate.size.y}, plate.size.x / box.node->Size().x);
}

bool TalkClearance::KeepSpeakerClear(Home& home, const Rect& kept, const Rect& screen, float gap) {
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
        return true;
    }
    if (scale < SMALLEST_SPEAKER) {
        home.node->SetActive(false);
        home.moved = true;
        return false;
    }
    const Vec2 size = stands.size * scale;
    const float centre = toLeft ? screen.min.x + gap + size.x * 0.5F : screen.Max().x - gap - size.x * 0.5F;
    // The speaker keeps its feet where they were and shrinks towards them.
    const float unit = stands.size.x / home.size.x;
    Shift(home, centre - stands.Center().x, size, unit);
    const float drop = (stands.size.y - size.y) * home.node->Pivot().y;
    home.node->SetAnchoredPosition(home.node->AnchoredPosition() - Vec2(0, drop / unit));
    return false;
}

bool TalkClearance::KeepBoxClear(Home& home, const Rect& kept, const Rect& screen, float gap) {
    const Rect plate = Shown(home);
    // The room beside the control, out to the screen's edge: the box may leave the middle for it.
    const float left = kept.min.x - (screen.min.x + gap);
    const float right = (screen.Max().x - gap) - kept.Max().x;
    const float width = std::min(plate.size.x, std::max(left, right));
    float height = plate.size.y;
    if (width < plate.size.x * NARROWEST_BOX) {
        // Too little room beside it: the box rises above it where the screen has room. The pivot moves, not
        // the box's place, so that its slide in and out goes on as made.
        const float rise = kept.Max().y - plate.min.y;
        if (rise > 0 && kept.Max().y + plate.size.y <= screen.Max().y - gap) {
            home.node->SetPivot(home.node->Pivot() - Vec2(0, rise / plate.size.y));
            home.moved = true;
            return true;
        }
        if (width < plate.size.x * NARROWEST_TALL_BOX) {
            return false;
        }
        // Beside a control as tall as the screen: a narrower box, as much taller as it is narrower.
        height = std::min(plate.size.y * plate.size.x * NARROWEST_BOX / width,
                          (screen.Max().y - gap) - plate.min.y);
    }
    // As near its own place as the room allows.
    const float half = width * 0.5F;
    const float centre = left >= right
                             ? Between(plate.Center().x, screen.min.x + gap + half, kept.min.x - half)
                             : Between(plate.Center().x, kept.Max().x + half, screen.Max().x - gap - half);
    const float unit = plate.size.x / home.size.x;
    Shift(home, centre - plate.Center().x, {width, height}, unit);
    // Its foot stays where it is: it grows upwards only.
    const Vec2 pivot = home.node->Pivot();
    home.node->SetPivot({pivot.x, pivot.y * plate.size.y / height});
    return false;
}

}  // namespace qf
