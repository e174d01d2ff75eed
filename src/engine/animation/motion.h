/// Keeps a node alive without a clip: it spins, bobs, sways, pulses, and pops in when it is shown.
#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace qf {

/// It moves the node about wherever a template, a layout or code has last put it, and leaves it there when
/// hidden.
class Motion : public Component {
public:
    /// Degrees a second.
    Vec3 spin;
    /// How far it swings each way, in units, in degrees and as a share of the scale.
    Vec3 bob;
    Vec3 sway;
    float pulse = 0;
    float period = 2;
    /// The share of a period to start at; a negative one is picked at random.
    float phase = 0;
    /// Seconds to grow from nothing, after `delay`.
    float popIn = 0;
    float delay = 0;

    void Describe(Fields& fields) override;

private:
    /// Tells the motion's own changes to a property from those of others.
    template <class T>
    struct Base {
        T value{};
        std::optional<T> written;

        const T& Refresh(const T& current) {
            value = written == current ? value : current;
            return value;
        }
    };

    void OnEnabled() override;
    void Animate() override;
    void OnDisabled() override;

    void Place(Vec3 offset, Vec3 angles, float size);

    double age = 0;
    float startPhase = 0;
    Base<Vec3> position;
    Base<Quat> rotation;
    Base<Vec3> scale;
};

}  // namespace qf
