/*
 * Adds one quad to the draw list for a sprite, with its pivot on the node's position.
 */
#include "engine/render/sprite_renderer.h"

namespace qf {
namespace {

constexpr float DESIGN_UNITS_PER_UNIT = 100;

}  // namespace

QF_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("sprite", sprite);
    fields("height", height);
    fields("flipX", flipX);
    fields("billboard", billboard);
    fields("additive", additive);
    fields("onTop", onTop);
}

void SpriteRenderer::Submit(DrawList& list) const {
    if (!sprite) {
        return;
    }
    const Node& node = GetNode();
    Vec3 right = node.LocalToWorld()[0];
    Vec3 up = node.LocalToWorld()[1];
    if (billboard) {
        const float roll = glm::radians(ToEuler(node.LocalRotation()).z);
        // The camera gives the direction, the old axis its length, so the node's scale survives.
        right = list.view.RightTurnedBy(roll) * glm::length(right);
        up = list.view.UpTurnedBy(roll) * glm::length(up);
    }
    // A sprite of 200 by 100 becomes 6 by 3 at height 3, and 2 by 1 without a height.
    const Vec2 size = sprite->Size() * (height > 0 ? height / sprite->Size().y : 1 / DESIGN_UNITS_PER_UNIT);
    right *= flipX ? -size.x : size.x;
    up *= size.y;
    // Uses the axes after flipping, so an off-centre pivot is mirrored along with the picture.
    const Vec3 middle = node.Position() + right * (0.5F - sprite->pivot.x) + up * (0.5F - sprite->pivot.y);
    list.patches.emplace_back(Patch{sprite->texture, order, node.Position(), additive, onTop})
        .AddQuad(middle, right * 0.5F, up * 0.5F, color);
}

}  // namespace qf
