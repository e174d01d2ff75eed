/*
 * Draws a particle system as part of a canvas. `Expand` puts a graphic on the system's own node,
 * and the graphic finds the system there each time it is asked for its bounds or its mesh. Both go
 * through `ForEachQuad`, so the bounds fit what is drawn.
 */
#include "engine/canvas_3d/canvas_particles.h"

#include <array>

#include "engine/canvas/graphic.h"

namespace qf {
namespace {

/// Draws the particles of the system beside it.
class ParticleGraphic : public Graphic {
public:
    ParticleGraphic() { catchesTouches = false; }

    Rect Bounds() const override {
        qf::Bounds reach;
        // The node's origin is always included, so that a system without particles still gives a
        // valid, empty rect.
        reach.Include(Vec3());
        ForEachQuad([&reach](const Quad& quad) {
            for (const CanvasVertex& corner : quad) {
                reach.Include(Vec3(corner.position, 0));
            }
        });
        return {reach.min, reach.Size()};
    }

    void FillMesh(CanvasMesh& mesh) const override {
        if (const Handle<CanvasParticles> system = GetComponent<CanvasParticles>()) {
            mesh.texture = system->style.Picture();
            // A picture 64 texels high on particles of at most 32 units gives 2. The lower limit
            // of 1 keeps tiny sizes from blowing this up or dividing by zero.
            mesh.texelsPerUnit =
                static_cast<float>(mesh.texture->Height()) / std::max(system->style.size.most, 1.0F);
            ForEachQuad([&mesh](const Quad& quad) { mesh.AddFan(quad); });
        }
    }

private:
    using Quad = std::array<CanvasVertex, 4>;

    template <class Visit>
    void ForEachQuad(Visit visit) const {
        const Handle<CanvasParticles> system = GetComponent<CanvasParticles>();
        if (!system) {
            return;
        }
        const ParticleStyle& style = system->style;
        // The mesh is in the node's units, so particles that live in world space are brought back
        // into them.
        const Mat4 toLocal = system->worldSpace ? Inverse(GetNode().LocalToWorld()) : Mat4(1);
        for (const Particle& particle : system->Particles()) {
            const bool followsFlight = style.facing == ParticleStyle::Facing::Velocity;
            // Turns the picture's up side towards the flight: a velocity of (1, 0) gives -90
            // degrees, and `up` then points along (1, 0).
            const float angle =
                followsFlight ? std::atan2(-particle.velocity.x, particle.velocity.y) : particle.Angle();
            const Vec2 half = particle.HalfExtent(style);
            const Vec2 right = Vec2(std::cos(angle), std::sin(angle)) * half.x;
            const Vec2 up = Vec2(-std::sin(angle), std::cos(angle)) * half.y;
            const Vec2 middle = toLocal * Vec4(particle.position, 1);
            const Color tint = particle.Tint(style) * system->color;
            visit(Quad{{{middle - right - up, tint, {0, 0}},
                        {middle - right + up, tint, {0, 1}},
                        {middle + right + up, tint, {1, 1}},
                        {middle + right - up, tint, {1, 0}}}});
        }
    }
};

}  // namespace

QF_COMPONENT(CanvasParticles);

void CanvasParticles::Expand() {
    GetNode().AddComponent<ParticleGraphic>()->additive = style.additive;
}

}  // namespace qf
