#include "ui/kit/transitions/background_manager.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/scene/template.h"

namespace qf {

QF_COMPONENT(BackgroundManager);

namespace {

void SetAlpha(Image& image, float alpha) {
    image.color.a = alpha;
}

}  // namespace

float OrthographicSize(const Node& node) {
    const Handle<Canvas> canvas = Canvas::RootOf(node);
    if (!canvas) {
        return 0;
    }
    return canvas->GetNode().WorldRect().size.y / 2;
}

void BackgroundManager::Describe(Fields& fields) {
    fields("background", bg);
}

void BackgroundManager::SetBG(Ref<Sprite> sprite, Vec2 size, Mode mode) {
    if (oldObj) {
        oldObj->DestroyNow();
    }
    fading.Stop();

    // The copy is the picture's next sibling with the same placement, so it is drawn over the new one.
    Node& picture = bg->GetNode();
    const Handle<Node> copy = Instantiate(Handle<Node>(&picture), picture.Parent());
    copy->name = picture.name + "Fading";
    copy->SetSiblingIndex(picture.SiblingIndex() + 1);
    oldObj = copy;

    const bool cover = mode == Mode::CG && size.x > 0 && size.y > 0;
    coverShape = cover ? size : Vec2(0);
    coveredView = ViewShape();
    picture.SetSize(cover ? CoverSize(size) : size);
    bg->sprite = std::move(sprite);
    SetAlpha(*bg, 0);
    fading = StartRoutine(CrossFade());
}

void BackgroundManager::LateUpdate() {
    // Checked once a frame, after the layout has had the frame's new screen size.
    if (coverShape.x <= 0 || !bg) {
        return;
    }
    const Vec3 view = ViewShape();
    if (view != coveredView) {
        coveredView = view;
        bg->GetNode().SetSize(CoverSize(coverShape));
    }
}

Vec3 BackgroundManager::ViewShape() const {
    const Handle<Canvas> canvas = Canvas::RootOf(GetNode());
    const Vec2 view = canvas ? canvas->GetNode().WorldRect().size : Vec2(0);
    return {view.x, view.y, GetNode().WorldScale().x};
}

Vec2 BackgroundManager::CoverSize(Vec2 size) const {
    // The picture is sized in this node's space, so this node's own scale counts: a layer that is itself the
    // root canvas is scaled to the screen as much as one placed inside another canvas.
    const float scale = GetNode().WorldScale().x;
    const Handle<Canvas> canvas = Canvas::RootOf(GetNode());
    if (!canvas || scale <= 0) {
        return size;
    }
    const Vec2 view = canvas->GetNode().WorldRect().size;
    const float height = 2 * OrthographicSize(GetNode()) / scale;
    const float aspect = view.y > 0 ? view.x / view.y : 1;
    const float ratio = size.x / size.y;
    if (aspect > ratio) {
        const float width = aspect * height;
        return {width, width / ratio};
    }
    return {ratio * height, height};
}

Routine BackgroundManager::CrossFade() {
    float elapsed = 0;
    // Over an old picture the new one is opaque at once, so that nothing behind the layer shows through while
    // the old one fades away on top of it.
    const Handle<Image> old = oldObj->GetComponent<Image>();
    const bool covered = old && old->sprite;
    while (oldObj) {
        elapsed += Time::Delta();
        const float shown = std::min(1.0F, 2 * elapsed);
        if (old) {
            SetAlpha(*old, 1 - shown);
        }
        SetAlpha(*bg, covered && bg->sprite ? 1 : shown);
        if (elapsed > MAX_TIME) {
            oldObj->Destroy();
            oldObj = {};
            break;
        }
        co_await NextFrame();
    }
}

}  // namespace qf
