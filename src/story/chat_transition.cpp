/*
 * Slides the message box in from below the view with a tween and keeps the alpha of the images and
 * texts in it in step with its height. Each tween update runs DoUpdate, which turns the anchored y
 * into a share from 0 to 1 between min and max and hands it to each AlphaObject under the node.
 * SlideIn records the resting height in max, and Close fades over that same range.
 */
#include "story/chat_transition.h"

#include <algorithm>

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "ui/kit/transitions/background_manager.h"
#include "ui/kit/transitions/tween.h"

namespace qf {

QF_COMPONENT(AlphaObject);
QF_COMPONENT(ChatTransition);

namespace {

constexpr float OPEN_SECONDS = 0.4F;
constexpr float OPEN_CHOICE_SECONDS = 0.5F;

}  // namespace

void AlphaObject::Describe(Fields& fields) {
    fields("min", min);
    fields("max", max);
}

void AlphaObject::BCAlphaObjectUpdate(float a) {
    // A linear blend: min 0.2, max 1 and a 0.5 give alpha 0.6.
    const float alpha = min + (max - min) * a;
    if (const Handle<Image> image = GetComponent<Image>()) {
        image->color.a = alpha;
    }
    if (const Handle<Text> text = GetComponent<Text>()) {
        text->color.a = alpha;
    }
}

void ChatTransition::Describe(Fields& fields) {
    fields("min", min);
}

void ChatTransition::OnCreated() {
    Vec2 place = GetNode().AnchoredPosition();
    place.y = CLOSED_Y;
    GetNode().SetAnchoredPosition(place);
    max = place.y;
    DoUpdate();
}

void ChatTransition::DoUpdate() {
    float a = 0;
    // Without a real range the share stays 0, which also avoids dividing by zero. With min -650
    // and max -250, a y of -450 gives 0.5; the clamp holds 1 when the Back ease overshoots.
    if (min < max) {
        a = std::clamp((GetNode().AnchoredPosition().y - min) / (max - min), 0.0F, 1.0F);
    }
    for (const Handle<AlphaObject>& object :
         GetNode().GetComponentsInChildren<AlphaObject>(Inactive::Include)) {
        object->BCAlphaObjectUpdate(a);
    }
}

Vec3 ChatTransition::BelowTheView() const {
    Vec3 place = GetNode().Position();
    place.y = -2 * OrthographicSize(GetNode());
    return place;
}

void ChatTransition::SlideIn(float seconds, Ease ease, Action callback) {
    // Read before the tween moves the box, since the place it has now is where the slide ends.
    max = GetNode().AnchoredPosition().y;
    const Action update = Guard([this] { DoUpdate(); });
    Vusk::Tween::MoveFrom(&GetNode(), BelowTheView(), seconds,
                          {.ease = ease, .onUpdate = update, .onComplete = [update, callback] {
                               CallIfSet(callback);
                               update();
                           }});
}

void ChatTransition::Open(Action callback) {
    if (isOpen) {
        CallIfSet(callback);
        return;
    }
    // Set as the slide starts, so a second Open during it calls back at once and starts no rival
    // tween.
    isOpen = true;
    SlideIn(OPEN_SECONDS, Ease::Out(Ease::Curve::Expo), std::move(callback));
}

void ChatTransition::OpenChoice(Action callback) {
    SlideIn(OPEN_CHOICE_SECONDS, Ease::Out(Ease::Curve::Back), std::move(callback));
}

void ChatTransition::Close(Action callback) {
    if (!isOpen) {
        CallIfSet(callback);
        return;
    }
    isOpen = false;
    const Action update = Guard([this] { DoUpdate(); });
    Vusk::Tween::MoveTo(
        &GetNode(), BelowTheView(), OPEN_SECONDS,
        {.ease = Ease::Out(Ease::Curve::Expo), .onUpdate = update, .onComplete = [update, callback] {
             CallIfSet(callback);
             update();
         }});
}

}  // namespace qf
