/*
 * Builds triangles for rectangles, fans and smooth-edged lines, and finds the texture coordinate
 * under a point. Each shape goes through AddFan, which appends its corners and indexes them from
 * the first of them, so shapes gather in one mesh until Clear. UvAt searches those same triangles.
 */
#include "engine/canvas/canvas_mesh.h"

#include <algorithm>
#include <array>

#include "engine/canvas/affine.h"

namespace qf {
namespace {

/// In half thicknesses; a sharper corner would grow a spike.
constexpr float LONGEST_MITRE = 2;

Vec2 UnitNormal(Vec2 from, Vec2 to) {
    return Vec2(Normalized({from.y - to.y, to.x - from.x, 0}));
}

/// From a corner to the edge of a line that is two units thick.
Vec2 Mitre(Vec2 before, Vec2 corner, Vec2 after) {
    const Vec2 incoming = UnitNormal(before, corner);
    const Vec2 outgoing = UnitNormal(corner, after);
    const Vec2 direction(Normalized(Vec3(incoming + outgoing, 0)));
    // At the end of an open line one neighbour is the corner itself. This relies on the normal of
    // such an empty step being zero, so that the larger product comes from the real segment.
    const float cosine = std::max(glm::dot(direction, incoming), glm::dot(direction, outgoing));
    // The edge lies 1 / cosine away: a right-angled turn has a cosine of 0.71 and a mitre of 1.41.
    // Below a cosine of 0.5 the length stays at 2.
    return direction / std::max(cosine, 1 / LONGEST_MITRE);
}

}  // namespace

void CanvasMesh::AddRect(const Rect& rect, Color color, const Rect& uv) {
    const auto corner = [&](Vec2 at) {
        return CanvasVertex{rect.min + rect.size * at, color, uv.min + uv.size * at};
    };
    AddFan(std::array{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
}

void CanvasMesh::AddFan(std::span<const CanvasVertex> corners) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    // Four corners added after eight vertices give the triangles 8, 9, 10 and 8, 10, 11; fewer
    // than three corners give none.
    for (std::uint32_t corner = 2; corner < corners.size(); ++corner) {
        indices.insert(indices.end(), {first, first + corner - 1, first + corner});
    }
}

void CanvasMesh::AddStroke(std::span<const Vec2> points, float thickness, Color color, bool closed) {
    const std::size_t count = points.size();
    if (count < 2) {
        return;
    }
    // Across the line: a pixel that fades in, the solid middle, and a pixel that fades out.
    const float inner = std::max(thickness - pixelSize, 0.0F) / 2;
    // For a thickness of 4 and pixels of 1, inner is 1.5 and outer 2.5, so the fades are centred
    // on the true edges at 2. A line thinner than a pixel has no solid middle, only the two fades.
    const float outer = inner + pixelSize;
    const std::array<float, 4> offsets{-outer, -inner, inner, outer};
    const std::array<Color, 4> colors{color.WithAlpha(0), color, color, color.WithAlpha(0)};
    const auto vertex = [&](std::size_t step, std::size_t rail) {
        // Wraps round, so that the last segment of a closed line ends at the first point.
        const std::size_t at = step % count;
        const std::size_t before = at > 0 || closed ? (at + count - 1) % count : at;
        const std::size_t after = at + 1 < count || closed ? (at + 1) % count : at;
        const Vec2 mitre = Mitre(points[before], points[at], points[after]);
        return CanvasVertex{points[at] + mitre * offsets[rail], colors[rail]};
    };
    for (std::size_t step = 0; step < (closed ? count : count - 1); ++step) {
        for (std::size_t rail = 0; rail + 1 < offsets.size(); ++rail) {
            AddFan(std::array{vertex(step, rail), vertex(step, rail + 1), vertex(step + 1, rail + 1),
                              vertex(step + 1, rail)});
        }
    }
}

std::optional<Vec2> CanvasMesh::UvAt(Vec2 point) const {
    // Lets no point slip between two triangles that share an edge.
    constexpr float SLACK = 1e-4F;
    for (std::size_t at = 0; at + 2 < indices.size(); at += 3) {
        const CanvasVertex& a = vertices[indices[at]];
        const CanvasVertex& b = vertices[indices[at + 1]];
        const CanvasVertex& c = vertices[indices[at + 2]];
        // In axes along two sides of the triangle, the point's coordinates are the shares of b and
        // c. A flat triangle gives nothing and is passed over.
        const auto shares = Affine{b.position - a.position, c.position - a.position, a.position}.Undo(point);
        if (shares && shares->x >= -SLACK && shares->y >= -SLACK && shares->x + shares->y <= 1 + SLACK) {
            return Affine{b.uv - a.uv, c.uv - a.uv, a.uv}.Apply(*shares);
        }
    }
    return std::nullopt;
}

// The pixel size stays, since it is given from outside and is not part of the drawing.
void CanvasMesh::Clear() {
    texture.reset();
    texelsPerUnit = 1;
    isLive = false;
    repeats = false;
    vertices.clear();
    indices.clear();
    glyphs.clear();
}

}  // namespace qf
