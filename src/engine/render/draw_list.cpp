/*
 * Builds patches edge by edge: an edge adds two vertices, and a rung also adds two triangles back
 * to the edge before it.
 */
#include "engine/render/draw_list.h"

namespace qf {

void Patch::AddQuad(Vec3 middle, Vec3 right, Vec3 up, Color color) {
    // A bare edge, so that a new quad isn't joined to the one before it.
    AddEdge(middle - right, up, 0, color);
    AddRung(middle + right, up, 1, color);
}

void Patch::AddRung(Vec3 middle, Vec3 side, float u, Color color) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    if (first > 0) {
        // With four vertices present, the new edge becomes 4 and 5, and the triangles are 2, 3, 5
        // and 2, 5, 4.
        indices.insert(indices.end(), {first - 2, first - 1, first + 1, first - 2, first + 1, first});
    }
    AddEdge(middle, side, u, color);
}

void Patch::AddEdge(Vec3 middle, Vec3 side, float u, Color color) {
    const float alpha = Clamp01(color.a);
    const Color32 bytes =
        Color{color.r * alpha, color.g * alpha, color.b * alpha, additive ? 0 : alpha}.ToBytes();
    vertices.push_back({middle - side, {u, 0}, bytes});
    vertices.push_back({middle + side, {u, 1}, bytes});
}

}  // namespace qf
