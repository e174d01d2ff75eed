#include "engine/render/blob_shadow.h"

#include <algorithm>

#include "engine/render/dots.h"

namespace qf {
namespace {

constexpr Color SHADOW_COLOR{0.12F, 0.1F, 0.18F, 0.32F};
/// Before all other see-through things, so that every shadow shares one draw call.
constexpr int SHADOW_ORDER = -100;
/// Keeps it clear of the ground, and of the lines painted there.
constexpr float LIFT = 0.02F;
constexpr float HEIGHT_OF_HALF_SIZE = 6;

}  // namespace

QF_COMPONENT(BlobShadow);

BlobShadow::BlobShadow() {
    color = SHADOW_COLOR;
    order = SHADOW_ORDER;
}

void BlobShadow::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("radius", radius);
    fields("ground", ground);
}

void BlobShadow::Submit(DrawList& list) const {
    const Vec3 caster = GetNode().Position();
    const float level = ground.value_or(caster.y);
    const float reach = radius * SizeScale() / (1 + std::max(caster.y - level, 0.0F) / HEIGHT_OF_HALF_SIZE);
    const Vec3 middle(caster.x, level + LIFT, caster.z);
    list.patches.emplace_back(Patch{Dots::Soft(), order, middle})
        .AddQuad(middle, RIGHT_AXIS * reach, FORWARD_AXIS * reach, color);
}

}  // namespace qf
