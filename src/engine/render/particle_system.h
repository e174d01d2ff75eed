/// Sparks, dust and confetti that come from its node.
#pragma once

#include <vector>

#include "engine/render/particle_swarm.h"
#include "engine/render/renderer.h"

namespace qf {

class ParticleSystem : public Renderer {
public:
    /// What happens when it and the systems below it have stopped emitting and their last particle is gone.
    enum class StopAction { None, Callback, Disable, Destroy };

    ParticleStyle style;
    bool playOnEnable = true;
    /// Starts as if it had been running for a lifetime of its particles.
    bool prewarm = false;
    /// Particles stay behind when the node moves.
    bool worldSpace = false;
    StopAction stopAction = StopAction::None;

    /// Raised for `StopAction::Callback`.
    Event<> stopped;

    void Describe(Fields& fields) override;
    void Submit(DrawList& list) const override;

    // These reach the systems below it too.

    /// Starts from the beginning, unless it is emitting already.
    void Play();
    /// Emits no more; the particles that there are live on.
    void Stop();
    void Clear();

    bool IsPlaying() const { return playing; }
    std::span<const Particle> Particles() const { return swarm.Particles(); }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void LateUpdate() override;

    /// Whether its particles keep to the x-y plane.
    virtual bool IsFlat() const { return false; }

private:
    std::vector<Handle<ParticleSystem>> Family() const {
        return GetNode().GetComponentsInChildren<ParticleSystem>();
    }
    bool HasWork() const { return swarm.IsEmitting() || !swarm.Particles().empty(); }
    void Begin();
    void Advance(float seconds);
    void Finish();

    ParticleSwarm swarm;
    bool playing = false;
    bool warmUpDue = false;
};

}  // namespace qf
