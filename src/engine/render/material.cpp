/*
 * Lists a material's fields by name and builds materials from asset files or from values inside
 * other data.
 */
#include "engine/render/material.h"

#include "engine/scene/template_text.h"

namespace qf {

Ref<Material> Material::FromAsset(const AssetFile& file) {
    return ReadRecord<Material>(ParseWithTheme(file.bytes)).Copy();
}

void Material::Describe(Fields& fields) {
    fields("color", color);
    fields("texture", texture);
    fields("tiling", tiling);
    fields("offset", offset);
    fields("scroll", scroll);
    fields("repeat", repeat);
    fields("blend", blend);
    fields("unlit", unlit);
    fields("doubleSided", doubleSided);
    fields("gloss", gloss);
    fields("outline", outline);
    fields("outlineColor", outlineColor);
    fields("outlineOnly", outlineOnly);
}

void FieldCodec<Ref<Material>>::Read(Ref<Material>& field, const DataTree& value, Binder&) {
    // A scalar is an asset's key and yields the shared material; anything else is read in place as
    // a material made for this field alone.
    field = value.IsScalar() ? Assets::Get<Material>(value.AsString()) : ReadRecord<Material>(value).Copy();
}

}  // namespace qf
