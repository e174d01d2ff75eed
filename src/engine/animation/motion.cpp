/*
 * Each frame turns the time since enabling into an offset, angles and a size, and lays them over
 * the node's base values. If a property still equals what was last written, its old base holds;
 * otherwise something else has changed it, and the new value becomes the base. Disabling lays on
 * zero offsets and a size of 1, which leaves the base itself.
 */
#include "engine/animation/motion.h"

#include <glm/common.hpp>
#include <numbers>

#include "engine/animation/ease.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"

namespace qf {
namespace {

constexpr Ease POP_EASE = Ease::Out(Ease::Curve::Back);
/// A scale of zero has no inverse, and code that places things inside the node needs one.
constexpr float SMALLEST_SIZE = 0.01F;
constexpr double FULL_TURN = 360;

}  // namespace

QF_COMPONENT(Motion);

void Motion::Describe(Fields& fields) {
    fields("spin", spin);
    fields("bob", bob);
    fields("sway", sway);
    fields("pulse", pulse);
    fields("period", period);
    fields("phase", phase);
    fields("popIn", popIn);
    fields("delay", delay);
}

void Motion::OnEnabled() {
    age = 0;
    startPhase = phase < 0 ? Random::Range(0.0F, 1.0F) : phase;
}

void Motion::Animate() {
    age += Time::UnscaledDelta();
    // With a start phase of 0.25 and a period of 2, an age of 1.5 gives 0.25 + 0.75 = 1 turn, a
    // swing of 0. Without a positive period the swing stays at the start phase.
    const double turns = startPhase + (period > 0 ? age / period : 0);
    const auto swing = static_cast<float>(std::sin(2 * std::numbers::pi * turns));
    // Wrapped while still in double, so that the angle stays precise however long the node spins.
    const Vec3 spun = glm::mod(glm::dvec3(spin) * age, FULL_TURN);
    const float popped = age < delay ? 0 : POP_EASE(Progress(static_cast<float>(age) - delay, popIn));
    Place(bob * swing, spun + sway * swing, std::max(popped * (1 + pulse * swing), SMALLEST_SIZE));
}

void Motion::OnDisabled() {
    Place({}, {}, 1);
}

void Motion::Place(Vec3 offset, Vec3 angles, float size) {
    Node& node = GetNode();
    if (bob != Vec3()) {
        // Measured from the anchors, which move when the parent is resized.
        const auto place = [&node] { return Vec3(node.AnchoredPosition(), node.LocalPosition().z); };
        const Vec3 moved = position.Refresh(place()) + offset;
        node.SetLocalPosition({Vec2(node.LocalPosition()), moved.z});
        node.SetAnchoredPosition(moved);
        // Read back from the node, since the next `Refresh` compares for exact equality.
        position.written = place();
    }
    if (spin != Vec3() || sway != Vec3()) {
        node.SetLocalRotation(rotation.Refresh(node.LocalRotation()) * FromEuler(angles));
        rotation.written = node.LocalRotation();
    }
    if (pulse != 0 || popIn > 0 || delay > 0) {
        node.SetLocalScale(scale.Refresh(node.LocalScale()) * size);
        scale.written = node.LocalScale();
    }
}

}  // namespace qf
