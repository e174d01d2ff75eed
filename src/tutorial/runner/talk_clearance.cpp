#include "tutorial/runner/talk_clearance.h"

#include <algorithm>
#include <optional>

#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/text/text_layout.h"
#include "ui/kit/text/text_helper.h"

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
/// Narrower than this share, a box grown taller reads as a column of a few words a line.
constexpr float NARROWEST_READABLE_BOX = 0.4F;
/// The share of its area that a box grown taller keeps: about what its text takes up as made.
constexpr float TALL_BOX_AREA = 0.55F;
/// Less than a pixel, which rounding may leave between two rectangles that meet.
constexpr float HAIR = 0.01F;

float Gap(const Rect& screen) {
    return GAP * screen.size.y / 720;
}

/// `value` kept between `low` and `high`. Where the room between them is exactly used up, rounding can leave
/// `high` a hair below `low`: then `low`.
float Between(float value, float low, float high) {
    return std::clamp(value, low, std::max(low, high));
}

bool Overlap(const Rect& a, const Rect& b) {
    const Rect common = a.Intersect(b);
    return common.size.x > 0 && common.size.y > 0;
}

bool ClearOfAll(const Rect& rect, const std::vector<Rect>& kept) {
    return std::ranges::none_of(kept, [&rect](const Rect& one) { return Overlap(rect, one); });
}

/// The centre of something `width` wide standing at the left end of the screen.
float AtLeftEnd(float width, const Rect& screen, float gap) {
    return screen.min.x + gap + width * 0.5F;
}

/// How much of the speaker, from her feet up, the box covers, as a share of her height.
float CoveredShare(const Rect& box, const Rect& speaker) {
    const Rect common = box.Intersect(speaker);
    if (common.size.x <= 0 || common.size.y <= 0 || speaker.size.y <= 0) {
        return 0;
    }
    return (common.Max().y - speaker.min.y) / speaker.size.y;
}

/// How tall a label's line stands `width` wide, in its own units: wrapped as the box wraps it, and again by
/// the label where a word is wider than the line.
float WrappedHeight(const std::string& line, const Text& label, float width) {
    const CharacterStyle style{.bold = label.bold, .italic = label.italic, .size = label.size};
    const std::string wrapped = TextHelper::GetArrangeText(line, width, style, label.bestFit);
    return LayOutText(
               ShapeText(ParseRichText(wrapped, style), FontFamily::Default()),
               {.box = {width, INFINITY}, .emptyLineSize = label.size, .lineSpacing = label.lineSpacing})
        .size.y;
}

/// How tall a box must stand `width` pixels wide for its message to hold `line`, in pixels; 0 where it has
/// no message or no line.
float NeededHeight(const Handle<Node>& box, const std::string& line, float width, float unit) {
    const Handle<Node> message = box->Find("Message");
    const Handle<Text> label = message ? message->GetComponent<Text>() : nullptr;
    if (!label || line.empty() || unit <= 0) {
        return 0;
    }
    // The margins round the message, which stretches with the box.
    const Vec2 frame = box->Size() - message->Size();
    return (frame.y + WrappedHeight(line, *label, width / unit - frame.x)) * unit;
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

bool TalkClearance::Placeable(const Home& home) {
    return home.node && home.node->Parent() && home.size.x > 0 && home.node->Size().x > 0;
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
    // The pivot moves, not the box's place: its slide in and out carries the place along, and would
    // carry a place moved aside here on after the box is put back.
    const Vec2 size = pixelSize / unit;
    const Vec2 pivot = home.node->Pivot();
    const float centre = (0.5F - pivot.x) * home.node->Size().x + pixelsX / unit;
    home.node->SetSize(size);
    home.node->SetPivot({0.5F - centre / size.x, pivot.y});
    home.moved = true;
}

void TalkClearance::Place(Home& home, const Rect& to) {
    const Rect now = ScreenBounds(*home.node);
    const float unit = now.size.x / home.node->Size().x;
    const Vec2 pivot = home.node->Pivot();
    home.node->SetSize(to.size / unit);
    home.node->SetAnchoredPosition(home.node->AnchoredPosition() + (to.min - now.min) / unit +
                                   pivot * (to.size - now.size) / unit);
    home.moved = true;
}

void TalkClearance::Hide(Home& home) {
    home.node->SetActive(false);
    home.moved = true;
}

void TalkClearance::Keep(const TalkSpace& space, const Handle<Node>& speaker, const Handle<Node>& box) {
    Remember(speakerHome, speaker, false);
    Remember(boxHome, box, true);
    PutBack(speakerHome);
    PutBack(boxHome);
    const bool hasSpeaker = Placeable(speakerHome);
    const bool hasBox = Placeable(boxHome);
    if (space.spoken.empty() || (!hasSpeaker && !hasBox)) {
        return;
    }
    const Rect screen = ScreenBounds(*(hasSpeaker ? speakerHome : boxHome).node->Parent());
    const float gap = Gap(screen);
    const auto widened = [gap](const std::vector<Rect>& rects) {
        std::vector<Rect> wide;
        for (const Rect& rect : rects) {
            wide.push_back({rect.min - gap, rect.size + 2 * gap});
        }
        return wide;
    };
    const std::vector<Rect> kept = widened(space.spoken);
    // The speaker leaves free what the box may stand over as well.
    std::vector<Rect> free = kept;
    std::ranges::copy(widened(space.aside), std::back_inserter(free));
    // How much of the speaker the box covers as made: her feet stand behind it.
    const float share = hasSpeaker && hasBox && speakerHome.node->IsActive()
                            ? CoveredShare(Shown(boxHome), ScreenBounds(*speakerHome.node))
                            : 0.0F;
    if (hasSpeaker && speakerHome.node->IsActive()) {
        // She stands aside from the first thing that she would cover; where she then still covers something,
        // she shrinks beneath it, or else does not show.
        const auto covered = std::ranges::find_if(
            free, [this](const Rect& one) { return Overlap(ScreenBounds(*speakerHome.node), one); });
        if (covered != free.end()) {
            KeepSpeakerClear(speakerHome, *covered, screen, gap);
        }
        if (speakerHome.node->IsActive() && !ClearOfAll(ScreenBounds(*speakerHome.node), free) &&
            !ShrinkBeneath(speakerHome, free, screen)) {
            Hide(speakerHome);
        }
    }
    if (hasBox) {
        // So does the box; from anything that it still covers it rises where it can.
        const auto covered =
            std::ranges::find_if(kept, [this](const Rect& one) { return Overlap(Shown(boxHome), one); });
        if (covered != kept.end()) {
            KeepBoxClear(boxHome, *covered, kept, screen, gap, space.line);
        }
        for (const Rect& one : kept) {
            if (Overlap(Shown(boxHome), one) && !Rise(boxHome, one, kept, screen, gap)) {
                Sink(boxHome, one, kept, gap);
            }
        }
        // Where it covers something still, it takes what room the screen has left, if any holds its line.
        if (!ClearOfAll(Shown(boxHome), kept)) {
            IntoRoom(boxHome, kept, screen, gap, space.line, NARROWEST_TALL_BOX);
        }
    }
    if (hasSpeaker && hasBox) {
        KeepApart(kept, free, screen, gap, share);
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
        Place(home, {{stands.Center().x - size.x * 0.5F, kept.Max().y}, size});
        return;
    }
    if (scale < SMALLEST_SPEAKER) {
        Hide(home);
        return;
    }
    // The speaker keeps her feet where they were and shrinks towards them.
    const Vec2 size = stands.size * scale;
    const float centre = toLeft ? AtLeftEnd(size.x, screen, gap) : screen.Max().x - gap - size.x * 0.5F;
    Place(home, {{centre - size.x * 0.5F, stands.min.y}, size});
}

bool TalkClearance::ShrinkBeneath(Home& home, const std::vector<Rect>& kept, const Rect& screen) {
    const Rect stands = ScreenBounds(*home.node);
    float top = stands.Max().y;
    for (const Rect& one : kept) {
        if (!Overlap(stands, one)) {
            continue;
        }
        if (one.min.y <= stands.min.y) {
            return false;
        }
        top = std::min(top, one.min.y);
    }
    const float made = home.size.y * stands.size.y / home.node->Size().y;
    const Vec2 size = stands.size * ((top - stands.min.y) / stands.size.y);
    // Her feet stay where they are, and so does her side nearer the screen's edge.
    const float left = stands.Center().x < screen.Center().x ? stands.min.x : stands.Max().x - size.x;
    const Rect beneath{{left, stands.min.y}, size};
    if (size.y < made * SMALLEST_SPEAKER || !ClearOfAll(beneath, kept)) {
        return false;
    }
    Place(home, beneath);
    return true;
}

bool TalkClearance::Rise(Home& home, const Rect& kept, const std::vector<Rect>& all, const Rect& screen,
                         float gap) {
    const Rect plate = Shown(home);
    const float rise = kept.Max().y - plate.min.y;
    if (rise <= 0 || kept.Max().y + plate.size.y > screen.Max().y - gap ||
        !ClearOfAll({{plate.min.x, kept.Max().y}, plate.size}, all)) {
        return false;
    }
    // The pivot moves, not the box's place, so that its slide in and out goes on as made.
    home.node->SetPivot(home.node->Pivot() - Vec2(0, rise / plate.size.y));
    home.moved = true;
    return true;
}

bool TalkClearance::Sink(Home& home, const Rect& kept, const std::vector<Rect>& all, float gap) {
    const Rect plate = Shown(home);
    // Down to the thing itself, which then keeps less of its gap above the box: by no more than a gap, which
    // the box's plate leaves empty below it.
    const Rect thing{kept.min + gap, kept.size - 2 * gap};
    // A hair more, so that rounding leaves no sliver of the two on each other.
    const float sink = plate.Max().y - thing.min.y + HAIR;
    if (sink <= HAIR || sink > gap || thing.min.y <= plate.Center().y) {
        return false;
    }
    // Nor does a hair of what it stands beside keep it where it is.
    const Rect sunk{{plate.min.x + HAIR, plate.min.y - sink}, {plate.size.x - 2 * HAIR, plate.size.y}};
    if (std::ranges::any_of(all, [&](const Rect& one) { return &one != &kept && Overlap(sunk, one); })) {
        return false;
    }
    home.node->SetPivot(home.node->Pivot() + Vec2(0, sink / plate.size.y));
    home.moved = true;
    return true;
}

void TalkClearance::KeepBoxClear(Home& home, const Rect& kept, const std::vector<Rect>& all,
                                 const Rect& screen, float gap, const std::string& line) {
    const Rect plate = Shown(home);
    // The room beside the control, out to the screen's edge: the box may leave the middle for it.
    const float left = kept.min.x - (screen.min.x + gap);
    const float right = (screen.Max().x - gap) - kept.Max().x;
    const float width = std::min(plate.size.x, std::max(left, right));
    float height = plate.size.y;
    if (width < plate.size.x * NARROWEST_BOX) {
        // Too little room beside it: the box rises above it where the screen has room.
        if (Rise(home, kept, all, screen, gap)) {
            return;
        }
        if (width < plate.size.x * NARROWEST_TALL_BOX) {
            return;
        }
        // So narrow a box is a column: it goes, shorter, into room elsewhere on the screen that holds it as
        // wide as made for its text, where there is such room.
        if (width < plate.size.x * NARROWEST_READABLE_BOX &&
            IntoRoom(home, all, screen, gap, line, NARROWEST_BOX)) {
            return;
        }
        // Beside a control as tall as the screen: a narrower box, taller to hold as much, and as tall as its
        // line needs at that width where that is more.
        height = std::min(std::max(plate.size.y * plate.size.x * TALL_BOX_AREA / width,
                                   NeededHeight(home.node, line, width, plate.size.x / home.node->Size().x)),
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
}

bool TalkClearance::IntoRoom(Home& home, const std::vector<Rect>& kept, const Rect& screen, float gap,
                             const std::string& line, float narrowest) {
    const Handle<Node> message = home.node->Find("Message");
    const Handle<Text> label = message ? message->GetComponent<Text>() : nullptr;
    if (!label || line.empty()) {
        return false;
    }
    const Rect plate = Shown(home);
    const float unit = plate.size.x / home.node->Size().x;
    // The rooms between the edges of the screen and of what the box must leave free.
    const Rect inner{screen.min + gap, screen.size - 2 * gap};
    std::vector<float> xs{inner.min.x, inner.Max().x};
    std::vector<float> ys{inner.min.y, inner.Max().y};
    for (const Rect& one : kept) {
        xs.push_back(std::clamp(one.min.x, inner.min.x, inner.Max().x));
        xs.push_back(std::clamp(one.Max().x, inner.min.x, inner.Max().x));
        ys.push_back(std::clamp(one.min.y, inner.min.y, inner.Max().y));
        ys.push_back(std::clamp(one.Max().y, inner.min.y, inner.Max().y));
    }
    std::optional<Rect> best;
    // A line is wrapped once for each width that it is measured at.
    std::vector<std::pair<float, float>> heights;
    const auto heightAt = [&](float width) {
        const auto known = std::ranges::find(heights, width, &std::pair<float, float>::first);
        if (known != heights.end()) {
            return known->second;
        }
        const float height = NeededHeight(home.node, line, width, unit);
        heights.emplace_back(width, height);
        return height;
    };
    // The widest, and of those the nearest to where the box stands.
    const auto distance = [&plate](const Rect& one) { return glm::length(one.Center() - plate.Center()); };
    for (const float left : xs) {
        for (const float right : xs) {
            const float width = std::min(right - left, home.size.x * unit);
            if (width < home.size.x * unit * narrowest || (best && width < best->size.x - HAIR)) {
                continue;
            }
            for (const float bottom : ys) {
                for (const float top : ys) {
                    const Rect room{{left, bottom}, {right - left, top - bottom}};
                    if (room.size.y <= 0 || !ClearOfAll(room, kept)) {
                        continue;
                    }
                    // The box's plate leaves a gap empty below it: its foot may reach down onto the gap
                    // kept round what stands below.
                    const float height = heightAt(width);
                    if (height > room.size.y + gap - HAIR) {
                        continue;
                    }
                    const float half = width * 0.5F;
                    const float centre = Between(plate.Center().x, room.min.x + half, room.Max().x - half);
                    const Rect box{{centre - half, room.min.y - gap + HAIR}, {width, height}};
                    if (!best || width > best->size.x + HAIR || distance(box) < distance(*best)) {
                        best = box;
                    }
                }
            }
        }
    }
    if (!best) {
        return false;
    }
    Shift(home, best->Center().x - plate.Center().x, best->size, unit);
    // The pivot moves, not the box's place, so that its slide in and out goes on as made.
    const float pivot = home.node->Pivot().y;
    home.node->SetPivot(
        {home.node->Pivot().x, (plate.min.y + pivot * plate.size.y - best->min.y) / best->size.y});
    return true;
}

void TalkClearance::KeepApart(const std::vector<Rect>& kept, const std::vector<Rect>& free,
                              const Rect& screen, float gap, float share) {
    if (!speakerHome.moved && !boxHome.moved) {
        return;
    }
    if (speakerHome.node->IsActive()) {
        const Rect stands = ScreenBounds(*speakerHome.node);
        // A hair of rounding is no cover.
        if (CoveredShare(Shown(boxHome), stands) <= share + 0.01F) {
            return;
        }
        // She stands at the left end of the screen and the box beside her, or else the box beside her where
        // she stands.
        const Rect atLeft{{AtLeftEnd(stands.size.x, screen, gap) - stands.size.x * 0.5F, stands.min.y},
                          stands.size};
        if (ClearOfAll(atLeft, free) && BoxBeside(atLeft, kept, screen, gap)) {
            Place(speakerHome, atLeft);
            return;
        }
        if (BoxBeside(stands, kept, screen, gap)) {
            return;
        }
    } else if (!speakerHome.moved) {
        // Not shown by the talk itself.
        return;
    }
    if (!SpeakerBehindBox(free, screen, gap, share)) {
        Hide(speakerHome);
    }
}

bool TalkClearance::BoxBeside(const Rect& stands, const std::vector<Rect>& kept, const Rect& screen,
                              float gap) {
    const Rect plate = Shown(boxHome);
    const float unit = plate.size.x / boxHome.node->Size().x;
    const float left = (stands.min.x - gap) - (screen.min.x + gap);
    const float right = (screen.Max().x - gap) - (stands.Max().x + gap);
    // It grows no wider nor taller than it stands.
    const float width = std::min(plate.size.x, std::max(left, right));
    if (width < boxHome.size.x * unit * NARROWEST_BOX) {
        return false;
    }
    const float half = width * 0.5F;
    const float centre =
        left >= right ? Between(plate.Center().x, screen.min.x + gap + half, stands.min.x - gap - half)
                      : Between(plate.Center().x, stands.Max().x + gap + half, screen.Max().x - gap - half);
    if (!ClearOfAll({{centre - half, plate.min.y}, {width, plate.size.y}}, kept)) {
        return false;
    }
    Shift(boxHome, centre - plate.Center().x, {width, plate.size.y}, unit);
    return true;
}

bool TalkClearance::SpeakerBehindBox(const std::vector<Rect>& free, const Rect& screen, float gap,
                                     float share) {
    if (share >= 1) {
        return false;
    }
    const Rect plate = Shown(boxHome);
    speakerHome.node->SetActive(true);
    const Rect stands = ScreenBounds(*speakerHome.node);
    const float unit = stands.size.x / speakerHome.node->Size().x;
    const Vec2 made = speakerHome.size * unit;
    // She reaches up to the screen's edge, or to the lowest of what she must leave free above the box.
    float ceiling = screen.Max().y - gap;
    const float left = plate.Center().x - made.x * 0.5F;
    for (const Rect& one : free) {
        if (one.min.y >= plate.Max().y && one.min.x < left + made.x && one.Max().x > left) {
            ceiling = std::min(ceiling, one.min.y);
        }
    }
    const float height = std::min(made.y, (ceiling - plate.Max().y) / (1 - share));
    const Vec2 size = made * (height / made.y);
    const Rect behind{{plate.Center().x - size.x * 0.5F, plate.Max().y - share * size.y}, size};
    if (height < made.y * SMALLEST_SPEAKER || behind.min.x < screen.min.x ||
        behind.Max().x > screen.Max().x || !ClearOfAll(behind, free)) {
        speakerHome.node->SetActive(false);
        return false;
    }
    Place(speakerHome, behind);
    return true;
}

}  // namespace qf
