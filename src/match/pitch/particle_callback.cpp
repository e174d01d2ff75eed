/*
 * Calls back when the particle system on its own node stops, and clears the stop actions of those
 * below it.
 */
#include "match/pitch/particle_callback.h"

#include "engine/render/particle_system.h"

namespace qf {

QF_COMPONENT(ParticleCallback);

void ParticleCallback::OnCreated() {
    for (const Handle<ParticleSystem>& particles : GetNode().GetComponentsInChildren<ParticleSystem>()) {
        particles->stopAction = ParticleSystem::StopAction::None;
    }
    if (const Handle<ParticleSystem> own = GetComponent<ParticleSystem>()) {
        own->stopAction = ParticleSystem::StopAction::Callback;
        // Reads the callback only when the particles stop, so SetupCallback may come later than
        // this.
        own->stopped.Add(this, [this] { CallIfSet(callback); });
    }
}

void ParticleCallback::SetupCallback(Action value) {
    callback = std::move(value);
}

}  // namespace qf
