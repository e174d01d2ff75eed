/*
 * Covers the screen with a white sheet and fades it by elapsed time. Play builds a persistent
 * object with its own high-sorted canvas, Start launches the fade, and the fade destroys the
 * object before it tells the caller.
 */
#include "services/support/capture_effect.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "services/device/image_manager.h"
#include "services/persistent_object.h"

namespace qf {
namespace {

constexpr int SORTING_ORDER = 9999;

}  // namespace

void CaptureEffect::Play(Owner owner, Action onComplete) {
    const auto effect = NewPersistentObject<CaptureEffect>(Name);
    effect->GetNode().AddComponent<Canvas>()->sortingOrder = SORTING_ORDER;
    effect->caller = std::move(owner);
    effect->onComplete = std::move(onComplete);
}

void CaptureEffect::Start() {
    StartRoutine(Flash());
}

Routine CaptureEffect::Flash() {
    co_await EndOfFrame();
    const Handle<Node> sheet = Node::Create("Flash", &GetNode());
    sheet->StretchToParent();
    const Handle<Image> white = sheet->AddComponent<Image>();
    // One white pixel is enough, since the sheet is stretched over its parent.
    white->sprite = ImageManager::GetSprite(std::make_shared<Texture>(Vec2i(1), Color32{255, 255, 255, 255}));
    while (white->color.a > 0) {
        co_await EndOfFrame();
        // At 0.25 seconds a frame, alpha goes 1, 0.75, 0.5, 0.25, 0. The lower bound keeps a long
        // frame from making it negative.
        white->color.a = std::max(0.0F, white->color.a - Time::Delta());
    }
    // The owner and the callback are members and are still read below, so DestroyNode must not
    // free the component at once.
    DestroyNode();
    if (caller.IsAlive()) {
        CallIfSet(onComplete);
    }
}

}  // namespace qf
