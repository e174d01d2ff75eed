/*
 * Runs a swarm on a node and draws it as one patch of quads. Begin starts the swarm, LateUpdate
 * advances it each frame, and once neither it nor its family has work left, Finish carries out the
 * stop action. Play, Stop and Clear act on the whole family, while enabling begins just the one
 * system. Submit only reads what LateUpdate left.
 */
#include "engine/render/particle_system.h"

#include <algorithm>

#include "engine/base/clock.h"

namespace qf {
namespace {

constexpr int WARM_UP_STEPS = 60;

/// The directions of a particle's width and height.
struct Axes {
    Vec3 right;
    Vec3 up;
};

Axes AxesOf(ParticleStyle::Facing facing, const View& view, float angle, Vec3 velocity) {
    if (facing == ParticleStyle::Facing::Ground) {
        return {{std::cos(angle), 0, std::sin(angle)}, {-std::sin(angle), 0, std::cos(angle)}};
    }
    if (facing == ParticleStyle::Facing::Velocity) {
        // Finds the turn that lays the up axis along the flight as the camera sees it, in place of
        // the particle's own angle. Flight straight to the right gives atan2(-1, 0), or -90
        // degrees, by which UpTurnedBy turns up into right.
        angle = std::atan2(-glm::dot(velocity, view.right), glm::dot(velocity, view.up));
    }
    return {view.RightTurnedBy(angle), view.UpTurnedBy(angle)};
}

}  // namespace

QF_COMPONENT(ParticleSystem);

void ParticleSystem::Describe(Fields& fields) {
    Renderer::Describe(fields);
    style.Describe(fields);
    fields("playOnEnable", playOnEnable);
    fields("prewarm", prewarm);
    fields("worldSpace", worldSpace);
    fields("stopAction", stopAction);
}

void ParticleSystem::Play() {
    for (const Handle<ParticleSystem>& system : Family()) {
        system->Begin();
    }
}

void ParticleSystem::Stop() {
    for (const Handle<ParticleSystem>& system : Family()) {
        system->swarm.StopEmitting();
    }
}

void ParticleSystem::Clear() {
    for (const Handle<ParticleSystem>& system : Family()) {
        system->swarm.Clear();
    }
}

void ParticleSystem::OnEnabled() {
    if (playOnEnable) {
        Begin();
    }
}

void ParticleSystem::OnDisabled() {
    // Drops the emission clock along with the particles, so enabling it again starts afresh.
    swarm = {};
    playing = false;
}

void ParticleSystem::Begin() {
    if (!swarm.IsEmitting()) {
        swarm.StartEmitting(style);
        playing = true;
        warmUpDue = prewarm;
    }
}

void ParticleSystem::LateUpdate() {
    if (!playing) {
        return;
    }
    // Not in Begin: whoever made the node may not have placed it by then.
    if (std::exchange(warmUpDue, false)) {
        for (int step = 0; step < WARM_UP_STEPS; ++step) {
            // Small steps spread births over the longest lifetime: 3 seconds make steps of 0.05.
            // One long step would leave all the newborn at age 0 at their launch points.
            Advance(style.lifetime.most / WARM_UP_STEPS);
        }
    }
    Advance(Time::Delta());
    if (!HasWork() && std::ranges::none_of(Family(), [](const auto& system) { return system->HasWork(); })) {
        Finish();
    }
}

void ParticleSystem::Advance(float seconds) {
    // In world space particles are born already placed and no longer follow the node; otherwise
    // they stay in its space, and Submit applies its matrix.
    swarm.Advance(style, {worldSpace ? GetNode().LocalToWorld() : Mat4(1), IsFlat()}, seconds);
}

void ParticleSystem::Finish() {
    // Cleared before the action, so that a listener to `stopped` can call Play without having its
    // start undone.
    playing = false;
    if (stopAction == StopAction::Callback) {
        stopped.Invoke();
    } else if (stopAction == StopAction::Disable) {
        SetActive(false);
    } else if (stopAction == StopAction::Destroy) {
        DestroyNode();
    }
}

void ParticleSystem::Submit(DrawList& list) const {
    if (Particles().empty() || IsFlat()) {
        return;
    }
    const Mat4 toWorld = worldSpace ? Mat4(1) : GetNode().LocalToWorld();
    // Needed in world space too, because placement scales positions and velocities but not sizes.
    const float scale = SizeScale();
    // The whole swarm is one patch, sorted against other see-through things by the node's
    // position.
    Patch& patch =
        list.patches.emplace_back(Patch{style.Picture(), order, GetNode().Position(), style.additive});
    for (const Particle& particle : Particles()) {
        const Axes axes =
            AxesOf(style.facing, list.view, particle.Angle(), toWorld * Vec4(particle.velocity, 0));
        const Vec2 half = particle.HalfExtent(style) * scale;
        patch.AddQuad(toWorld * Vec4(particle.position, 1), axes.right * half.x, axes.up * half.y,
                      particle.Tint(style) * color);
    }
}

}  // namespace qf
