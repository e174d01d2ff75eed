/*
 * Lays out and drives three overlay widgets: a dark screen with a hole round a control, a pointer
 * with a text box, and a picture that can be closed. The first two place themselves again in
 * LateUpdate, so they follow a moving target, whose bounds they first turn into their own node's
 * units. The dialog lays out anew only when its stored inputs have changed, trying a preferred
 * side before the others. The picture loads asynchronously, and its close event must come before
 * OnDestroyed for the callbacks still held to run there.
 */
#include "tutorial/overlay/tutorial_widgets.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/state/loads.h"
#include "engine/canvas/canvas.h"

namespace qf {

QF_COMPONENT(UITutorialBlock);
QF_COMPONENT(UITutorialDialog);
QF_COMPONENT(UITutorialImage);

namespace {

/// How far the dialog box keeps from the edges of the screen, in units.
constexpr float SCREEN_MARGIN = 16;

/// Places a centred child of a centred, stretched parent over the rectangle from `low` to `high`.
void Cover(const Handle<Node>& piece, Vec2 low, Vec2 high) {
    if (!piece) {
        return;
    }
    // Where the hole runs past the screen's edge, a bar's high side falls below its low side; it
    // then shrinks to nothing instead of taking a negative size.
    const Vec2 size = glm::max(high - low, Vec2(0));
    piece->SetAnchors(Vec2(0.5F), Vec2(0.5F));
    piece->SetPivot(Vec2(0.5F));
    piece->SetSize(size);
    piece->SetAnchoredPosition((low + high) * 0.5F);
}

bool Overlap(const Rect& a, const Rect& b) {
    const Rect common = a.Intersect(b);
    return common.size.x > 0 && common.size.y > 0;
}

/// Moves a box of that size at `centre` as little as needed to lie within `screen`, when it fits there.
Vec2 KeepOnScreen(Vec2 centre, Vec2 size, const Rect& screen) {
    // The margin counts as part of the box: on a screen from -640 to 640, a box 400 wide has a
    // half of 216, so its centre stays within -424 and 424.
    const Vec2 half = size * 0.5F + SCREEN_MARGIN;
    const Vec2 low = screen.min + half;
    const Vec2 high = screen.Max() - half;
    for (int axis = 0; axis < 2; ++axis) {
        // An axis on which the box and its margins do not fit is left alone, since std::clamp is
        // undefined when low exceeds high.
        if (low[axis] <= high[axis]) {
            centre[axis] = std::clamp(centre[axis], low[axis], high[axis]);
        }
    }
    return centre;
}

}  // namespace

// The block

void UITutorialBlock::Describe(Fields& fields) {
    fields("image", image);
    fields("hole", hole);
    fields("spot", spot);
    fields("top", top);
    fields("bottom", bottom);
    fields("left", left);
    fields("right", right);
    fields("holeMargin", holeMargin);
    fields("holeEdge", holeEdge);
}

std::vector<Handle<Image>> UITutorialBlock::Pictures() const {
    // The hole's pieces may be inactive when a fade starts, so they are included; otherwise they
    // would miss it and show at another alpha later.
    return GetNode().GetComponentsInChildren<Image>(Inactive::Include);
}

void UITutorialBlock::OnCreated() {
    for (const Handle<Image>& picture : Pictures()) {
        picture->CrossFadeAlpha(0, 0, true);
    }
}

void UITutorialBlock::Start() {
    for (const Handle<Image>& picture : Pictures()) {
        picture->CrossFadeAlpha(1, FADE_SECONDS, true);
    }
}

void UITutorialBlock::Focus(Handle<Node> target) {
    focus = std::move(target);
    PlaceHole();
}

void UITutorialBlock::LateUpdate() {
    // The target may move, resize or go; once it has gone the whole screen is dark again.
    if (focus || (hole && hole->ActiveSelf())) {
        PlaceHole();
    }
}

void UITutorialBlock::PlaceHole() {
    // An inactive target counts as no focus, but its handle is kept, so the hole returns when the
    // target does.
    const bool focused = static_cast<bool>(focus) && focus->IsActive();
    if (image) {
        image->GetNode().SetActive(!focused);
    }
    if (hole) {
        hole->SetActive(focused);
    }
    if (!focused) {
        return;
    }
    const Rect bounds = ScreenBounds(*focus);
    const Vec2 a = ScreenToLocal(GetNode(), bounds.min);
    const Vec2 b = ScreenToLocal(GetNode(), bounds.Max());
    // With the default 6 and 40 the spot reaches 46 beyond the target: a target from -50 to 50
    // gives a spot from -96 to 96, clear from -56 to 56.
    const float grow = holeMargin + holeEdge;
    const Vec2 low = glm::min(a, b) - grow;
    const Vec2 high = glm::max(a, b) + grow;
    const Rect own = GetNode().LocalRect();
    const Vec2 screenLow = own.min;
    const Vec2 screenHigh = own.Max();
    Cover(spot, low, high);
    // The top and bottom bars span the full width, and the side bars fill only the height between
    // them, so that no two bars overlap and darken a strip twice.
    Cover(top, Vec2(screenLow.x, high.y), screenHigh);
    Cover(bottom, screenLow, Vec2(screenHigh.x, low.y));
    Cover(left, Vec2(screenLow.x, low.y), Vec2(low.x, high.y));
    Cover(right, Vec2(high.x, low.y), Vec2(screenHigh.x, high.y));
}

// The pointer and its dialog

void UITutorialDialog::Describe(Fields& fields) {
    fields("dialog", dialog);
    fields("pointer", pointer);
    fields("text", text);
}

void UITutorialDialog::OnCreated() {
    // LayOut does nothing without this handle, so a Setup that came earlier is made good at the
    // end of this method.
    rect = Handle<Node>(&GetNode());
    if (pointer) {
        const Vec2 size = pointer->Size();
        pointerHight = size.y;
        pointerWidth = size.x;
        pointerSizeOverX = std::sqrt(pointerWidth * pointerWidth + pointerHight * pointerHight);
        // The rotation as made is read before LayOut overwrites it, and is the base for each later
        // turn. fmod keeps the sign, so -90 becomes 270 here.
        const float degrees = std::fmod(ToEuler(pointer->LocalRotation()).z, 360.0F);
        pointerRotation = degrees < 0 ? degrees + 360 : degrees;
    }
    if (target) {
        LayOut();
    }
}

void UITutorialDialog::Setup(const std::string& message, Handle<Node> pointed, bool hideDialog) {
    target = std::move(pointed);
    if (text) {
        text->SetText(message);
    }
    if (dialog) {
        dialog->SetActive(!hideDialog);
    }
    // Forces a layout even when the new target has the same place and size as the old one.
    laidOut = false;
    LayOut();
}

void UITutorialDialog::LateUpdate() {
    if (target) {
        LayOut();
    }
}

Rect UITutorialDialog::TargetRect() const {
    const Rect own = target->LocalRect();
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    // All four corners are converted, because a turned target's extent is not given by two
    // opposite ones.
    const std::array<Vec2, 4> corners{own.min, Vec2(own.min.x, own.Max().y), own.Max(),
                                      Vec2(own.Max().x, own.min.y)};
    for (const Vec2& corner : corners) {
        const Vec3 here = rect->InverseTransformPoint(target->TransformPoint(Vec3(corner, 0)));
        low = glm::min(low, Vec2(here));
        high = glm::max(high, Vec2(here));
    }
    return {low, high - low};
}

void UITutorialDialog::KeepClearOf(const std::vector<Rect>& kept) {
    // Stays in screen coordinates; the next LateUpdate sees that the list differs from the one
    // last laid out and places everything again.
    spoken = kept;
}

std::vector<Rect> UITutorialDialog::KeptInUnits() const {
    const Rect onScreen = ScreenBounds(*rect);
    const Rect own = rect->LocalRect();
    // Guards the division below; with no size on the screen, nothing is kept clear.
    if (onScreen.size.x <= 0 || onScreen.size.y <= 0) {
        return {};
    }
    const Vec2 scale = own.size / onScreen.size;
    std::vector<Rect> kept;
    for (const Rect& one : spoken) {
        kept.push_back({own.min + (one.min - onScreen.min) * scale, one.size * scale});
    }
    return kept;
}

void UITutorialDialog::LayOut() {
    if (!target || !rect || !pointer || !dialog) {
        return;
    }
    const Rect targetRect = target->LocalRect();
    const Rect box = dialog->LocalRect();
    const Vec2 pivot = target->Pivot();
    // Local points are measured from the pivot, so the centre is offset from it: pivot (0, 0) and
    // size 100 by 40 give (50, 20).
    const Vec3 centre = target->TransformPoint(
        Vec3((0.5F - pivot.x) * targetRect.size.x, (0.5F - pivot.y) * targetRect.size.y, 0));
    if (laidOut && box == dialogSize && glm::distance(centre, position) < 0.00001F &&
        targetRect == targetSize && spoken == spokenLaidOut) {
        return;
    }
    laidOut = true;
    targetSize = targetRect;
    dialogSize = box;
    position = centre;
    spokenLaidOut = spoken;

    const Rect shownTarget = TargetRect();
    const Vec2 shown = shownTarget.size;
    const Vec3 local = rect->InverseTransformPoint(centre);
    const Vec2 at(local.x, local.y);
    // From the side that faces the middle of the screen; the paw turns to a diagonal where the box is wide
    // and the target stands far to a side.
    const Vec2 side(at.x >= 0 ? 1.0F : -1.0F, at.y <= 0 ? 1.0F : -1.0F);
    // A box 400 wide and a target 100 wide at x 300 give 200 < 350, so diagonal; at x 100 they
    // give 200 < 150, so straight.
    const bool diagonal =
        dialogSize.size.x > shown.x && dialogSize.size.x * 0.5F < std::abs(at.x) + shown.x * 0.5F;
    const std::vector<Rect> kept = KeptInUnits();
    Placement placed = PlaceFrom(at, shown, side, diagonal, kept);
    // If no other side is clear either, the first placement stays, even though it covers
    // something.
    if (!kept.empty() && !StandsClear(placed, shownTarget, kept)) {
        // From another side, where the paw and the box then leave what the talk speaks of free.
        for (const Vec2& other : {Vec2(side.x, -side.y), Vec2(-side.x, side.y), -side}) {
            const Placement there = PlaceFrom(at, shown, other, diagonal, kept);
            if (StandsClear(there, shownTarget, kept)) {
                placed = there;
                break;
            }
        }
    }
    pointer->SetAnchors(Vec2(0.5F), Vec2(0.5F));
    pointer->SetAnchoredPosition(placed.paw);
    pointer->SetLocalRotation(FromEuler(Vec3(0, 0, placed.turn)));
    pointer->SetLocalScale(Vec3(placed.flip, 1, 1));
    dialog->SetAnchors(Vec2(0.5F), Vec2(0.5F));
    dialog->SetAnchoredPosition(placed.box);
}

UITutorialDialog::Placement UITutorialDialog::PlaceFrom(Vec2 at, Vec2 shown, Vec2 side, bool diagonal,
                                                        const std::vector<Rect>& kept) const {
    const float reach = diagonal ? pointerSizeOverX : pointerHight;
    Placement placed;
    // Straight, the paw's edge meets the target's. Diagonal, its middle stands a quarter of its
    // diagonal beyond the target on both axes: 50 for a paw of 120 by 160.
    placed.paw = {diagonal ? at.x - (shown.x * 0.5F + pointerSizeOverX * 0.25F) * side.x : at.x,
                  at.y + (shown.y * 0.5F + reach * (diagonal ? 0.25F : 0.5F)) * side.y};
    placed.turn = pointerRotation + (diagonal ? side.x * side.y * 45 : 0);
    placed.flip = side.y;

    const Vec2 size = dialogSize.size;
    // The room along x between the paw's middle and the screen's. If half the box fits in it, the
    // box moves closer to the paw; a straight paw gives 0, which never qualifies.
    const float aside = diagonal ? std::abs(at.x) - shown.x * 0.5F - pointerSizeOverX * 0.25F : 0;
    // The box's outer edge ends 0.4 of the target's width past its centre: with the target at 300,
    // 100 wide, a box 400 wide spans -60 to 340.
    const Vec2 box(at.x - (size.x * 0.5F) * side.x + (shown.x / 2.5F) * side.x,
                   placed.paw.y + (reach / (size.x * 0.5F < aside ? 4.0F : 2.0F) + size.y * 0.5F) * side.y);
    const Rect screen = rect->LocalRect();
    placed.box = KeepOnScreen(box, size, screen);
    // Off what it would cover, along x, as little as it takes and where the screen has room.
    for (const Rect& one : kept) {
        if (!Overlap({placed.box - size * 0.5F, size}, one)) {
            continue;
        }
        const float left = one.min.x - SCREEN_MARGIN - size.x * 0.5F;
        const float right = one.Max().x + SCREEN_MARGIN + size.x * 0.5F;
        const bool leftFits = left - size.x * 0.5F >= screen.min.x + SCREEN_MARGIN;
        const bool rightFits = right + size.x * 0.5F <= screen.Max().x - SCREEN_MARGIN;
        // The nearer side wins, and a tie goes left. With neither side fitting, the box stays
        // where it is.
        if (leftFits && (!rightFits || placed.box.x - left <= right - placed.box.x)) {
            placed.box.x = left;
        } else if (rightFits) {
            placed.box.x = right;
        }
    }
    return placed;
}

bool UITutorialDialog::PawCovers(const Placement& placed, const Rect& kept) const {
    // What of it is drawn is a band along its length, half as thick as its square, which bobs along its
    // length by a tenth of it. The two overlap unless one of the four sides of either parts them.
    const float halfLength = pointerWidth * 0.55F;
    const float halfThickness = pointerHight * 0.25F;
    const float turn = glm::radians(placed.turn);
    const Vec2 along(std::cos(turn), std::sin(turn));
    const Vec2 across(-along.y, along.x);
    const Vec2 half = kept.size * 0.5F;
    const Vec2 apart = kept.Center() - placed.paw;
    const auto reach = [&](Vec2 axis) {
        return halfLength * std::abs(glm::dot(along, axis)) +
               halfThickness * std::abs(glm::dot(across, axis)) + half.x * std::abs(axis.x) +
               half.y * std::abs(axis.y);
    };
    // An unturned paw 200 square reaches 110 along x; with a kept rectangle 100 wide the limit is
    // 160, so centres 170 apart are clear. The flip needs no part in this, as the band is
    // symmetrical.
    return std::ranges::none_of(std::array{Vec2(1, 0), Vec2(0, 1), along, across},
                                [&](Vec2 axis) { return std::abs(glm::dot(apart, axis)) >= reach(axis); });
}

bool UITutorialDialog::StandsClear(const Placement& placed, const Rect& shownTarget,
                                   const std::vector<Rect>& kept) const {
    // The paw shows, from its middle at least.
    if (!rect->LocalRect().Contains(placed.paw)) {
        return false;
    }
    const bool boxShown = dialog->IsActive();
    const Rect box{placed.box - dialogSize.size * 0.5F, dialogSize.size};
    if (boxShown && Overlap(box, shownTarget)) {
        return false;
    }
    return std::ranges::none_of(
        kept, [&](const Rect& one) { return PawCovers(placed, one) || (boxShown && Overlap(box, one)); });
}

// The picture

void UITutorialImage::Describe(Fields& fields) {
    UICloseable::Describe(fields);
    fields("picture", picture);
    fields("fitter", fitter);
}

void UITutorialImage::OnCreated() {
    UICloseable::OnCreated();
    AddCloseEvent([this] { closedByPlayer = true; });
    if (picture) {
        picture->OnLoaded.Add(this, [this] { FitToPicture(); });
    }
}

void UITutorialImage::FitToPicture() {
    const Handle<Image> shown = picture->GetComponent<Image>();
    if (!fitter || !shown || !shown->sprite) {
        return;
    }
    const Vec2 size = shown->sprite->Size();
    // A picture 1024 by 512 gives a ratio of 2; one without height leaves the ratio as it was.
    if (size.y > 0) {
        fitter->ratio = size.x / size.y;
    }
}

void UITutorialImage::SetImage(const std::string& path, Action onClose) {
    if (!picture) {
        return;
    }
    const int request = ++requests;
    // Stored before loading starts, so that closing the frame early still finds the callback.
    notArrived = onClose;
    picture->LoadImageAsync([this, path, onClose, request](const SpriteSetter& set) {
        Utility::LoadTutorialImage(path, this, [this, set, onClose, request](const Ref<Sprite>& sprite) {
            set(sprite);
            // An older picture that arrives late must not clear the callback of a newer request:
            // after two calls, request 1 no longer equals 2.
            if (request == requests) {
                notArrived = {};
            }
            // The callback of the picture being replaced runs before the new one is stored; in the
            // other order the new one would run at once.
            CallIfSet(std::exchange(cleanup, {}));
            cleanup = onClose;
        });
    });
}

void UITutorialImage::OnDestroyed() {
    UICloseable::OnDestroyed();
    // Both members are emptied before either callback runs, and without a close by the player both
    // callbacks are dropped.
    Action pending = std::exchange(cleanup, {});
    Action waiting = std::exchange(notArrived, {});
    if (closedByPlayer) {
        CallIfSet(pending);
        // A player who closes the frame before a slow or failed download is done with it all the same.
        CallIfSet(waiting);
    }
}

}  // namespace qf
