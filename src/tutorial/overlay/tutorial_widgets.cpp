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
    const Vec2 size = glm::max(high - low, Vec2(0));
    piece->SetAnchors(Vec2(0.5F), Vec2(0.5F));
    piece->SetPivot(Vec2(0.5F));
    piece->SetSize(size);
    piece->SetAnchoredPosition((low + high) * 0.5F);
}

/// Moves a box of that size at `centre` as little as needed to lie within `screen`, when it fits there.
Vec2 KeepOnScreen(Vec2 centre, Vec2 size, const Rect& screen) {
    const Vec2 half = size * 0.5F + SCREEN_MARGIN;
    const Vec2 low = screen.min + half;
    const Vec2 high = screen.Max() - half;
    for (int axis = 0; axis < 2; ++axis) {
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
    const float grow = holeMargin + holeEdge;
    const Vec2 low = glm::min(a, b) - grow;
    const Vec2 high = glm::max(a, b) + grow;
    const Rect own = GetNode().LocalRect();
    const Vec2 screenLow = own.min;
    const Vec2 screenHigh = own.Max();
    Cover(spot, low, high);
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
    rect = Handle<Node>(&GetNode());
    if (pointer) {
        const Vec2 size = pointer->Size();
        pointerHight = size.y;
        pointerWidth = size.x;
        pointerSizeOverX = std::sqrt(pointerWidth * pointerWidth + pointerHight * pointerHight);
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
    const std::array<Vec2, 4> corners{own.min, Vec2(own.min.x, own.Max().y), own.Max(),
                                      Vec2(own.Max().x, own.min.y)};
    for (const Vec2& corner : corners) {
        const Vec3 here = rect->InverseTransformPoint(target->TransformPoint(Vec3(corner, 0)));
        low = glm::min(low, Vec2(here));
        high = glm::max(high, Vec2(here));
    }
    return {low, high - low};
}

void UITutorialDialog::LayOut() {
    if (!target || !rect || !pointer || !dialog) {
        return;
    }
    const Rect targetRect = target->LocalRect();
    const Rect box = dialog->LocalRect();
    const Vec2 pivot = target->Pivot();
    const Vec3 centre = target->TransformPoint(
        Vec3((0.5F - pivot.x) * targetRect.size.x, (0.5F - pivot.y) * targetRect.size.y, 0));
    if (laidOut && box == dialogSize && glm::distance(centre, position) < 0.00001F &&
        targetRect == targetSize) {
        return;
    }
    laidOut = true;
    targetSize = targetRect;
    dialogSize = box;
    position = centre;

    const Vec2 shown = TargetRect().size;
    const float tw = shown.x;
    const float th = shown.y;
    const Vec3 local = rect->InverseTransformPoint(centre);
    const float x = local.x;
    const float y = local.y;
    const float sx = x >= 0 ? 1.0F : -1.0F;
    const float sy = y <= 0 ? 1.0F : -1.0F;

    const bool overX = dialogSize.size.x > tw && dialogSize.size.x * 0.5F < std::abs(x) + tw * 0.5F;
    const float pl = overX ? pointerSizeOverX : pointerHight;
    const float px = overX ? x - (tw * 0.5F + pointerSizeOverX * 0.25F) * sx : x;
    const float py = y + (th * 0.5F + pl * (overX ? 0.25F : 0.5F)) * sy;
    pointer->SetAnchors(Vec2(0.5F), Vec2(0.5F));
    pointer->SetAnchoredPosition(Vec2(px, py));
    pointer->SetLocalRotation(FromEuler(Vec3(0, 0, pointerRotation + (overX ? sx * sy * 45 : 0))));
    pointer->SetLocalScale(Vec3(sy, 1, 1));

    const float d = overX ? std::abs(x) - tw * 0.5F - pointerSizeOverX * 0.25F : 0;
    const float width = dialogSize.size.x;
    const float height = dialogSize.size.y;
    const float dialogX = x - (width * 0.5F) * sx + (tw / 2.5F) * sx;
    const float dialogY = py + (pl / (width * 0.5F < d ? 4.0F : 2.0F) + height * 0.5F) * sy;
    dialog->SetAnchors(Vec2(0.5F), Vec2(0.5F));
    dialog->SetAnchoredPosition(KeepOnScreen(Vec2(dialogX, dialogY), dialogSize.size, rect->LocalRect()));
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
    if (size.y > 0) {
        fitter->ratio = size.x / size.y;
    }
}

void UITutorialImage::SetImage(const std::string& path, Action onClose) {
    if (!picture) {
        return;
    }
    const int request = ++requests;
    notArrived = onClose;
    picture->LoadImageAsync([this, path, onClose, request](const SpriteSetter& set) {
        Utility::LoadTutorialImage(path, this, [this, set, onClose, request](const Ref<Sprite>& sprite) {
            set(sprite);
            if (request == requests) {
                notArrived = {};
            }
            CallIfSet(std::exchange(cleanup, {}));
            cleanup = onClose;
        });
    });
}

void UITutorialImage::OnDestroyed() {
    UICloseable::OnDestroyed();
    Action pending = std::exchange(cleanup, {});
    Action waiting = std::exchange(notArrived, {});
    if (closedByPlayer) {
        CallIfSet(pending);
        // A player who closes the frame before a slow or failed download is done with it all the same.
        CallIfSet(waiting);
    }
}

}  // namespace qf
