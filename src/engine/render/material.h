/// How a mesh is coloured, shaded and outlined.
#pragma once

#include "engine/assets/texture.h"
#include "engine/base/math.h"
#include "engine/scene/fields.h"

namespace qf {

/// Assets are shared: copy one before changing it for a single object.
struct Material {
    enum class Blend {
        Opaque,
        Cutout,  ///< opaque, with holes where the alpha is low
        Transparent,
        Additive,
    };

    /// Multiplies the vertex colours and the texture.
    Color color;
    Ref<Texture> texture;
    Vec2 tiling{1, 1};
    Vec2 offset;
    /// Texture widths and heights a second.
    Vec2 scroll;
    bool repeat = true;

    Blend blend = Blend::Opaque;
    bool unlit = false;
    bool doubleSided = false;
    /// The strength of a toy's hard highlight, from 0 to 1.
    float gloss = 0;

    /// In world units; on screen it is kept between a hairline and a firm stroke.
    float outline = 0;
    Color outlineColor = Color::From({0x3B, 0x2A, 0x20, 0xFF});
    /// Draws nothing but the outline, for use as a renderer's second material.
    bool outlineOnly = false;

    static Ref<Material> FromAsset(const AssetFile& file);
    void Describe(Fields& fields);

    Ref<Material> Copy() const { return std::make_shared<Material>(*this); }
};

/// A material's key, or its fields written in place.
template <>
struct FieldCodec<Ref<Material>> {
    static void Read(Ref<Material>& field, const DataTree& value, Binder& binder);
};

}  // namespace qf
