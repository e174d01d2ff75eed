/// Changes that code starts and that run by themselves for a while. Each ends with its owner.
#pragma once

#include <functional>

#include "engine/animation/ease.h"
#include "engine/scene/component.h"

namespace qf {

struct TweenOptions {
    Ease ease = Ease::Out(Ease::Curve::Expo);
    float delay = 0;
    /// After every step, the last one included.
    Action onUpdate;
    /// Not when the tween is stopped or its owner ends.
    Action onComplete;
};

namespace Tweens {

/// Calls `apply` with the eased progress once a frame, from the next frame on, and with exactly 1 at the end.
RoutineHandle Run(Owner owner, float seconds, std::function<void(float)> apply, TweenOptions options = {});

// These belong to the node, and replace the move or the scaling that it is in the middle of.

RoutineHandle MoveTo(const Handle<Node>& node, Vec3 worldPosition, float seconds, TweenOptions options = {});
/// Jumps to the position and moves back from there.
RoutineHandle MoveFrom(const Handle<Node>& node, Vec3 worldPosition, float seconds,
                       TweenOptions options = {});
RoutineHandle ScaleTo(const Handle<Node>& node, Vec3 localScale, float seconds, TweenOptions options = {});

/// Ends the node's move and scaling where they are.
void Stop(const Handle<Node>& node);

}  // namespace Tweens
}  // namespace qf
