/// What a graphic looks like: triangles and glyphs in the units of its node, with the origin at the pivot.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/assets/texture.h"
#include "engine/base/math.h"

namespace qf {

struct GlyphImage;

struct CanvasVertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

struct CanvasGlyph {
    const std::shared_ptr<const GlyphImage>* image = nullptr;  ///< Borrowed from its font.
    Vec2 pen;
    float size = 0;
    Color color;
    /// How far right a point moves for each unit that it is above the baseline.
    float slant = 0;
    /// By how many units the shape is widened all round, for an outline.
    float growth = 0;
};

struct CanvasMesh {
    /// Without a texture the triangles have their vertices' colours alone.
    Ref<Texture> texture;
    /// How densely the texture lies on the mesh, so that a copy of the right size can be drawn.
    float texelsPerUnit = 1;
    /// Read in place, not from a copy: a camera draws into it, or it repeats.
    bool isLive = false;
    bool repeats = false;

    std::vector<CanvasVertex> vertices;
    std::vector<std::uint32_t> indices;
    /// Drawn over the triangles.
    std::vector<CanvasGlyph> glyphs;

    /// Given to the graphic: the size of a screen pixel in its units.
    float pixelSize = 1;

    void AddRect(const Rect& rect, Color color, const Rect& uv = {{0, 0}, {1, 1}});
    /// A polygon all of which can be seen from its first corner.
    void AddFan(std::span<const CanvasVertex> corners);
    /// A line with smooth edges and joined corners.
    void AddStroke(std::span<const Vec2> points, float thickness, Color color, bool closed = false);

    /// The texture coordinate at a point; nothing outside the triangles.
    std::optional<Vec2> UvAt(Vec2 point) const;

    /// Empties it but keeps its memory.
    void Clear();
};

}  // namespace qf
