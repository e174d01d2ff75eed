/// Slides a panel into its place, which is where its anchors are, and out of it again.
#pragma once

#include "engine/canvas/image.h"

namespace qf {

enum class Direction { None, TopToBottom, BottomToTop, LeftToRight, RightToLeft };

class UITransition : public Component {
public:
    void Describe(Fields& fields) override;

    /// Each replaces a running slide and its callback. Without a direction, nothing happens.
    void TransitionIn(Action callback = {});
    void TransitionOut(Action callback = {});
    /// Leaves the panel where it is, and does not call back.
    void StopFade() { transition = Transition::None; }
    bool IsFadeComplete() const { return transitionComplete; }

protected:
    void Update() override;

private:
    enum class Transition { None, TransitionIn, TransitionOut };

    void Begin(Transition kind, Action callback);
    void SlideIn();
    void SlideOut();
    void Complete();
    /// The coordinate at which the panel has moved by its own size in that direction.
    float EndOf(Direction direction) const;
    void Place(Direction direction, float coordinate);
    float StepTowards(Direction direction, float target, float smoothTime);
    void SetOpacity(float opacity);

    Direction transitionIn = Direction::RightToLeft;
    Direction transitionOut = Direction::LeftToRight;
    float transitionInSmoothTime = 0.08F;
    float transitionOutSmoothTime = 0.1F;
    /// Covers the panel until it is within `currentTransitionPos` of its place.
    Handle<Image> fadeImage;
    float currentTransitionPos = 50;
    bool doFadeOut = true;

    Transition transition = Transition::None;
    bool doFadeImage = true;
    bool transitionComplete = false;
    float currenctVelocity = 0;
    Action onComplete;
    RoutineHandle uncovering;
};

}  // namespace qf
