/*
 * Runs a coroutine that applies eased progress frame by frame. Moves and scalings go through
 * `Replace`, which keeps their handles in a component on the node: a new move stops the old one,
 * but a move and a scaling can run side by side.
 */
#include "engine/animation/tweens.h"

#include "engine/base/clock.h"

namespace qf::Tweens {
namespace {

/// Remembers what is moving and scaling a node.
struct NodeTweens : Component {
    RoutineHandle move;
    RoutineHandle scaling;
};

// The parameters are taken by value, since the coroutine outlives the call that starts it.
Routine Steps(Owner owner, float seconds, std::function<void(float)> apply, TweenOptions options) {
    // The delay is counted up from below zero: with 0.5 and frames of 0.2 seconds, elapsed goes
    // -0.3, -0.1, 0.1, and the third frame is the first to apply.
    float elapsed = -options.delay;
    // Runs at least once, so that a duration of zero still applies its end. The `max` below keeps
    // a negative duration from ending the loop during the delay.
    do {
        co_await NextFrame();
        elapsed += Time::Delta();
        if (elapsed >= 0) {
            apply(options.ease(Progress(elapsed, seconds)));
            CallIfSet(options.onUpdate);
        }
    } while (elapsed < std::max(seconds, 0.0F));

    // The last step may itself have ended the owner.
    if (owner.IsAlive()) {
        CallIfSet(options.onComplete);
    }
}

RoutineHandle Replace(RoutineHandle NodeTweens::*slot, const Handle<Node>& node, void (Node::*set)(Vec3),
                      Vec3 from, Vec3 to, float seconds, TweenOptions options) {
    RoutineHandle& running = *node->GetOrAddComponent<NodeTweens>().*slot;
    running.Stop();
    // The start is the value at the time of the call, even with a delay. At 1 the target is used
    // as it is, free of rounding.
    const auto apply = [node, set, from, to](float t) { (*node.*set)(t == 1 ? to : from + (to - from) * t); };
    running = Run(node, seconds, apply, std::move(options));
    return running;
}

}  // namespace

RoutineHandle Run(Owner owner, float seconds, std::function<void(float)> apply, TweenOptions options) {
    return StartRoutine(owner, Steps(owner, seconds, std::move(apply), std::move(options)));
}

RoutineHandle MoveTo(const Handle<Node>& node, Vec3 worldPosition, float seconds, TweenOptions options) {
    return Replace(&NodeTweens::move, node, &Node::SetPosition, node->Position(), worldPosition, seconds,
                   std::move(options));
}

RoutineHandle MoveFrom(const Handle<Node>& node, Vec3 worldPosition, float seconds, TweenOptions options) {
    // Read before the jump. During another move this is the point reached so far, not that move's
    // target.
    const Vec3 home = node->Position();
    node->SetPosition(worldPosition);
    return MoveTo(node, home, seconds, std::move(options));
}

RoutineHandle ScaleTo(const Handle<Node>& node, Vec3 localScale, float seconds, TweenOptions options) {
    return Replace(&NodeTweens::scaling, node, &Node::SetLocalScale, node->LocalScale(), localScale, seconds,
                   std::move(options));
}

void Stop(const Handle<Node>& node) {
    if (const Handle<NodeTweens> tweens = node->GetComponent<NodeTweens>()) {
        tweens->move.Stop();
        tweens->scaling.Stop();
    }
}

}  // namespace qf::Tweens
