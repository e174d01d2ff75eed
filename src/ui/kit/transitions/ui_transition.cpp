/*
 * Moves a panel along one axis of its anchored position by a damped step in each update. Starting
 * a slide stores its kind and callback and activates the node; Update then advances it until it is
 * close enough to its end, where completion resets the state and calls back. Both slides share the
 * kind, velocity and callback, so only one runs at a time.
 */
#include "ui/kit/transitions/ui_transition.h"

#include <cmath>
#include <utility>

#include "engine/animation/damping.h"
#include "engine/animation/tweens.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/canvas/canvas_group.h"

namespace qf {

namespace {

constexpr float ARRIVAL_DISTANCE = 0.1F;
constexpr float DEPARTURE_TOLERANCE = 1e-6F;
constexpr float UNCOVER_SECONDS = 0.2F;

// The result indexes a Vec2: 1 is y for the vertical directions, and 0 is x for the others.
int AxisOf(Direction direction) {
    return direction == Direction::TopToBottom || direction == Direction::BottomToTop ? 1 : 0;
}

RoutineHandle Uncover(const Handle<Image>& cover) {
    // The lambdas hold their own copies of the handle, because the tween goes on after this
    // function returns.
    return Tweens::Run(cover, UNCOVER_SECONDS, [cover](float share) { cover->color.a = 1 - share; },
                       {.ease = Ease(), .onComplete = [cover] { cover->SetActive(false); }});
}

}  // namespace

QF_COMPONENT(UITransition);

void UITransition::Describe(Fields& fields) {
    fields("transitionIn", transitionIn);
    fields("transitionOut", transitionOut);
    fields("transitionInSmoothTime", transitionInSmoothTime);
    fields("transitionOutSmoothTime", transitionOutSmoothTime);
    fields("fadeImage", fadeImage);
    fields("currentTransitionPos", currentTransitionPos);
    fields("doFadeOut", doFadeOut);
}

void UITransition::TransitionIn(Action callback) {
    if (transitionIn == Direction::None) {
        return;
    }
    // A finished slide out leaves the opacity at 0.
    SetOpacity(1);
    doFadeImage = true;
    if (fadeImage) {
        // A fade left over from the last slide in would go on lowering the alpha and then switch
        // the image off, so it stops before the cover is restored.
        uncovering.Stop();
        fadeImage->color.a = 1;
        fadeImage->SetActive(true);
    }
    // The start lies opposite the end: for RightToLeft and a width of 300 the end is -300, so the
    // panel starts at 300 and moves to 0.
    Place(transitionIn, -EndOf(transitionIn));
    Begin(Transition::TransitionIn, std::move(callback));
}

void UITransition::TransitionOut(Action callback) {
    if (transitionOut != Direction::None) {
        Begin(Transition::TransitionOut, std::move(callback));
    }
}

void UITransition::Begin(Transition kind, Action callback) {
    onComplete = std::move(callback);
    transition = kind;
    transitionComplete = false;
    // The node may be inactive, and a slide advances only through Update.
    SetActive(true);
}

void UITransition::Update() {
    if (transition == Transition::TransitionIn) {
        SlideIn();
    } else if (transition == Transition::TransitionOut) {
        SlideOut();
    }
}

void UITransition::SlideIn() {
    const float distance = std::abs(StepTowards(transitionIn, 0, transitionInSmoothTime));
    // The exchange is reached only when the panel is near enough, and it clears the flag, so the
    // cover starts to fade once per slide in.
    if (distance <= currentTransitionPos && std::exchange(doFadeImage, false) && fadeImage) {
        uncovering = Uncover(fadeImage);
    }
    if (distance <= ARRIVAL_DISTANCE) {
        Log::Info("Transition in complete");
        Complete();
    }
}

void UITransition::SlideOut() {
    const float end = EndOf(transitionOut);
    const float reached = StepTowards(transitionOut, end, transitionOutSmoothTime);
    if (doFadeOut) {
        SetOpacity(1 - Progress(std::abs(reached), std::abs(end)));
    }
    // The tolerance grows with the panel: a size of 500 allows 0.0005. With `<=`, a panel of size
    // zero can finish too.
    if (std::abs(end - reached) <= std::abs(end) * DEPARTURE_TOLERANCE) {
        Log::Info("Transition out complete");
        // This also applies without `doFadeOut`, so the panel ends up invisible while its node
        // stays active.
        SetOpacity(0);
        Complete();
    }
}

void UITransition::Complete() {
    // The callback comes last, since it may start the next slide.
    transition = Transition::None;
    transitionComplete = true;
    CallIfSet(onComplete);
}

float UITransition::EndOf(Direction direction) const {
    // The size is read anew at each call, so the end of a slide out follows a panel that is
    // resized on the way.
    const float size = GetNode().Size()[AxisOf(direction)];
    return direction == Direction::TopToBottom || direction == Direction::RightToLeft ? -size : size;
}

void UITransition::Place(Direction direction, float coordinate) {
    Vec2 position = GetNode().AnchoredPosition();
    position[AxisOf(direction)] = coordinate;
    GetNode().SetAnchoredPosition(position);
}

float UITransition::StepTowards(Direction direction, float target, float smoothTime) {
    const float current = GetNode().AnchoredPosition()[AxisOf(direction)];
    float next = SmoothDamp(current, target, currenctVelocity, smoothTime, Time::Delta());
    // The product is zero or negative once the step reaches or passes the target. From 10 towards
    // 0, a step to -1 gives -10 * 1, so the panel is put at 0 and loses its speed instead of
    // swinging back.
    if ((target - current) * (target - next) <= 0) {
        next = target;
        currenctVelocity = 0;
    }
    Place(direction, next);
    return next;
}

void UITransition::SetOpacity(float opacity) {
    GetNode().GetOrAddComponent<CanvasGroup>()->alpha = opacity;
}

}  // namespace qf
