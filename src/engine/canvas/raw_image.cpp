/*
 * Draws one textured rectangle over the node's local rectangle, and leaves the mesh untouched
 * without a texture or an area.
 */
#include "engine/canvas/raw_image.h"

#include <algorithm>

namespace qf {

QF_COMPONENT(RawImage);

void RawImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("texture", texture);
    fields("uvOffset", uvOffset);
    fields("uvSize", uvSize);
}

void RawImage::FillMesh(CanvasMesh& mesh) const {
    const Rect rect = GetNode().LocalRect();
    if (!texture || rect.size.x <= 0 || rect.size.y <= 0) {
        return;
    }
    const Rect uv{uvOffset, uvSize};
    mesh.texture = texture;
    // A texture 256 wide with `uvSize.x` 0.5 on a rectangle 64 wide gives 2.
    mesh.texelsPerUnit = static_cast<float>(texture->Width()) * std::abs(uvSize.x) / rect.size.x;
    mesh.isLive = true;
    // An offset of 0.5 with size 1 ends at 1.5, beyond the texture, so it repeats.
    mesh.repeats = std::min(uv.min.x, uv.min.y) < 0 || std::max(uv.Max().x, uv.Max().y) > 1;
    mesh.AddRect(rect, color, uv);
}

}  // namespace qf
