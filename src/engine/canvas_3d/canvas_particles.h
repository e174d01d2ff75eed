/// Particles on a canvas: sparkles and confetti among the UI, measured in design units.
#pragma once

#include "engine/render/particle_system.h"

namespace qf {

class CanvasParticles : public ParticleSystem {
public:
    void Expand() override;

protected:
    bool IsFlat() const override { return true; }
};

}  // namespace qf
