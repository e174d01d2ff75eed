/// Reports the end of the animation on its node, and plays the sounds that the animation signals.
#pragma once

#include "engine/animation/animation_event.h"
#include "engine/canvas/pointer.h"
#include "engine/scene/component.h"

namespace qf {

/// A clip's events name its operations: "OnFinishAnimation", "PlayLevelUpSfx" and "PlayExpUpSfx".
class AnimationSignalReceiver : public Component, public AnimationEventReceiver, public PointerClickHandler {
public:
    /// Destroys the node when the animation has ended.
    bool isDestroyed = false;
    /// A tap ends the animation early.
    bool isSkippable = false;
    Action onFinishAnimation;

    void Describe(Fields& fields) override;

    void Setup(Action action) { onFinishAnimation = std::move(action); }

    void OnFinishAnimation();
    void PlayLevelUpSfx() const;
    void PlayExpUpSfx() const;

private:
    void OnAnimationEvent(std::string_view name) override;
    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace qf
