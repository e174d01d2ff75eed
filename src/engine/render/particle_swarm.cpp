/*
 * Gives birth to particles, moves them, and works out their look from their age. Advance moves the
 * living, drops the expired, then adds as many as BirthsDue counts, each made by NewParticle from
 * a launch that fits the style's shape. BirthsDue keeps the state of emission: the clock of the
 * current turn, whether a burst is due, and the fraction of a particle still owed. The style is
 * handed in with each call and not kept, so the caller should pass the same one throughout.
 */
#include "engine/render/particle_swarm.h"

#include <algorithm>
#include <numbers>

#include "engine/base/random.h"
#include "engine/render/curve.h"
#include "engine/render/dots.h"
#include "engine/scene/fields.h"

namespace qf {
namespace {

using Shape = ParticleStyle::Shape;

// Births over this limit are lost, not postponed: BirthsDue has already counted them as paid.
constexpr std::size_t MAX_PARTICLES = 2000;
constexpr float FULL_TURN = 2 * std::numbers::pi_v<float>;

float Either(float limit) {
    return Random::Range(-limit, limit);
}

Vec3 AroundRing() {
    const float angle = Random::Range(0.0F, FULL_TURN);
    return {std::cos(angle), 0, std::sin(angle)};
}

/// An evenly likely direction at most `degrees` from up.
Vec3 WithinCone(float degrees, bool flat) {
    // On a canvas the cone is a fan in the x-y plane, where an even angle is an even direction.
    if (flat) {
        const float angle = glm::radians(Either(degrees));
        return {std::sin(angle), std::cos(angle), 0};
    }
    // Bands of equal height on a sphere have equal area, so an even height gives an even
    // direction; an even angle would crowd the pole. For 90 degrees the height runs from 0 to 1,
    // for 180 from -1 to 1.
    const float height = Random::Range(std::cos(glm::radians(degrees)), 1.0F);
    // The ring shrinks as the height grows, which keeps the length at 1. The clamp stops rounding
    // from putting a negative number under the root.
    return AroundRing() * std::sqrt(Clamp01(1 - height * height)) + UP_AXIS * height;
}

struct Launch {
    Vec3 position;
    Vec3 direction;
};

Launch PickLaunch(const ParticleStyle& style, bool flat) {
    const auto outwards = [&style](Vec3 direction) { return Launch{direction * style.radius, direction}; };
    switch (style.shape) {
        case Shape::Sphere:
            return outwards(WithinCone(180, flat));
        case Shape::Dome:
            return outwards(WithinCone(90, flat));
        case Shape::Ring:
            // The ring lies in the x-z plane, which is edge-on to a canvas, so a flat swarm takes
            // the full circle in x-y instead.
            return outwards(flat ? WithinCone(180, flat) : AroundRing());
        case Shape::Disc:
            // The root spreads births evenly over the area: a quarter of the draws fall below 0.25
            // and land within half the radius, which is a quarter of the disc.
            return {AroundRing() * style.radius * std::sqrt(Random::Range(0.0F, 1.0F)),
                    WithinCone(style.spread, flat)};
        case Shape::Box:
            break;
    }
    const Vec3 within{Either(0.5F), Either(0.5F), Either(0.5F)};
    return {within * style.box, WithinCone(style.spread, flat)};
}

Particle NewParticle(const ParticleStyle& style, const ParticleSwarm::Source& source) {
    const Launch launch = PickLaunch(style, source.flat);
    const int colorCount = static_cast<int>(style.colors.size());
    // The last component decides what the placement does: with 1 the position is also moved, with
    // 0 the velocity is only turned and scaled.
    return {.position = source.placement * Vec4(launch.position, 1),
            .velocity = source.placement * Vec4(launch.direction * style.speed.Pick(), 0),
            .lifetime = style.lifetime.Pick(),
            .size = style.size.Pick(),
            .rotation = style.rotation.Pick(),
            .spin = style.spin.Pick(),
            .tumble = style.tumble.Pick(),
            .color = colorCount > 0 ? style.colors[Random::Range(0, colorCount)] : Color::WHITE};
}

}  // namespace

void ReadValue(RandomRange& field, const DataTree& value) {
    const auto ends = ReadRecord<Vec2>(value);
    field = {ends.x, ends.y};
}

float RandomRange::Pick() const {
    return Lerp(least, most, Random::Range(0.0F, 1.0F));
}

void ParticleStyle::Describe(Fields& fields) {
    fields("sprite", sprite);
    fields("additive", additive);
    fields("facing", facing);
    fields("stretch", stretch);
    fields("delay", delay);
    fields("duration", duration);
    fields("loop", loop);
    fields("burst", burst);
    fields("rate", rate);
    fields("shape", shape);
    fields("radius", radius);
    fields("box", box);
    fields("spread", spread);
    fields("lifetime", lifetime);
    fields("speed", speed);
    fields("size", size);
    fields("rotation", rotation);
    fields("spin", spin);
    fields("tumble", tumble);
    fields("gravity", gravity);
    fields("drag", drag);
    fields("colors", colors);
    fields("sizeOverLife", sizeOverLife);
    fields("alphaOverLife", alphaOverLife);
    fields("colorOverLife", colorOverLife);
}

const Ref<Texture>& ParticleStyle::Picture() const {
    return sprite ? sprite->texture : Dots::Crisp();
}

Vec2 Particle::HalfExtent(const ParticleStyle& style) const {
    const float height = size * SampleCurve(style.sizeOverLife, Progress(age, lifetime), 1.0F);
    const Vec2 shape = style.sprite ? style.sprite->Size() : Vec2(1);
    // Flight lengthens the height alone, since that axis follows the velocity.
    const float flight =
        style.facing == ParticleStyle::Facing::Velocity ? glm::length(velocity) * style.stretch : 0;
    // A sprite of 200 by 100 at size 1 is 2 wide and 1 high, so the halves are 1 and 0.5. Tumbling
    // narrows the width to nothing at 90 degrees; past that it is negative, which mirrors the
    // quad.
    return Vec2(height * shape.x / shape.y * std::cos(glm::radians(tumble * age)), height + flight) * 0.5F;
}

Color Particle::Tint(const ParticleStyle& style) const {
    const float share = Progress(age, lifetime);
    const Color tint = color * SampleCurve(style.colorOverLife, share, Color::WHITE);
    return tint.WithAlpha(tint.a * SampleCurve(style.alphaOverLife, share, 1.0F));
}

void ParticleSwarm::StartEmitting(const ParticleStyle& style) {
    emitting = true;
    burstDue = true;
    // Below zero for the length of the delay, during which BirthsDue returns nothing.
    time = -style.delay;
    owed = 0;
}

void ParticleSwarm::Advance(const ParticleStyle& style, const Source& source, float seconds) {
    // Exponential, so that two half steps slow a particle as much as one whole step, whatever the
    // frame rate.
    const float slowing = std::exp(-style.drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * slowing - UP_AXIS * (style.gravity * seconds);
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    // After the expired are gone, so that their places count as free. The newborn stay at age 0
    // until the next call.
    for (int due = BirthsDue(style, seconds); due > 0 && particles.size() < MAX_PARTICLES; --due) {
        particles.push_back(NewParticle(style, source));
    }
}

int ParticleSwarm::BirthsDue(const ParticleStyle& style, float seconds) {
    time += seconds;
    if (!emitting || time < 0) {
        return 0;
    }
    // Taken once a turn; the end of the turn sets it again.
    const int burst = std::exchange(burstDue, false) ? style.burst : 0;
    const float overrun = std::max(time - style.duration, 0.0F);
    // Counts only the part of the step inside the turn. With a rate of 9, a duration of 1 and a
    // step of 0.5 that ends at 1.25, the overrun is 0.25 and 2.25 births are added; a looping
    // style adds the full 4.5.
    owed += style.rate * (std::min(seconds, time) - (style.loop ? 0 : overrun));
    if (time >= style.duration) {
        emitting = style.loop;
        burstDue = true;
        // The overrun carries into the next turn, so loops do not drift. A duration of 0 is kept
        // from fmod, which would return NaN.
        time = style.duration > 0 ? std::fmod(overrun, style.duration) : 0;
    }
    const int streamed = ToInt(owed);
    // The fraction waits for later steps, so that a low rate still yields particles at a high
    // frame rate.
    owed -= static_cast<float>(streamed);
    return burst + streamed;
}

}  // namespace qf
