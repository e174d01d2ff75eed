/// The birth, flight and look of particles, apart from where they are shown.
#pragma once

#include <span>
#include <vector>

#include "engine/assets/texture.h"
#include "engine/base/data_tree.h"
#include "engine/base/math.h"

namespace qf {

class Fields;

/// Written as one number, or as `[least, most]` to pick from at random.
struct RandomRange {
    float least = 0;
    float most = 0;

    float Pick() const;
};

void ReadValue(RandomRange& field, const DataTree& value);

/// Lengths are in the emitter's units, times in seconds, angles in degrees.
struct ParticleStyle {
    enum class Shape {
        Sphere,  ///< flying outwards, like `Dome` and `Ring`
        Dome,
        Ring,
        Disc,  ///< flying up, within `spread`, like `Box`
        Box,
    };
    enum class Facing { Camera, Ground, Velocity };

    /// A round dot when there is none.
    Ref<Sprite> sprite;
    bool additive = false;
    Facing facing = Facing::Camera;
    /// With `Facing::Velocity`, the seconds of flight that are added to its length.
    float stretch = 0;

    float delay = 0;
    float duration = 1;
    bool loop = false;
    /// So many at the start of each turn, and `rate` more a second.
    int burst = 0;
    float rate = 0;

    Shape shape = Shape::Sphere;
    float radius = 0;
    Vec3 box{1, 1, 1};
    float spread = 0;

    RandomRange lifetime{1, 1};
    RandomRange speed;
    RandomRange size{1, 1};
    RandomRange rotation;
    RandomRange spin;
    /// Degrees a second of turning over, as confetti does.
    RandomRange tumble;
    float gravity = 0;
    float drag = 0;
    /// Each particle takes one of them.
    std::vector<Color> colors;

    /// Evenly spaced from birth to death.
    std::vector<float> sizeOverLife;
    std::vector<float> alphaOverLife;
    std::vector<Color> colorOverLife;

    void Describe(Fields& fields);
    const Ref<Texture>& Picture() const;
};

struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age = 0;
    float lifetime = 0;
    float size = 0;
    float rotation = 0;
    float spin = 0;
    float tumble = 0;
    Color color;

    /// How it looks at its age: half its width and height, its turn in radians, and its colour.
    Vec2 HalfExtent(const ParticleStyle& style) const;
    float Angle() const { return glm::radians(rotation + spin * age); }
    Color Tint(const ParticleStyle& style) const;
};

class ParticleSwarm {
public:
    /// Where particles are born.
    struct Source {
        /// From the emitter's space to the one that they live in.
        Mat4 placement;
        /// Keeps them in the x-y plane, for a canvas.
        bool flat = false;
    };

    void StartEmitting(const ParticleStyle& style);
    void StopEmitting() { emitting = false; }
    void Clear() { particles.clear(); }
    void Advance(const ParticleStyle& style, const Source& source, float seconds);

    bool IsEmitting() const { return emitting; }
    std::span<const Particle> Particles() const { return particles; }

private:
    int BirthsDue(const ParticleStyle& style, float seconds);

    std::vector<Particle> particles;
    bool emitting = false;
    bool burstDue = false;
    /// Into the current turn; negative during the delay.
    float time = 0;
    float owed = 0;
};

}  // namespace qf
