/// Triangles in main memory, and the bones that bend them.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/render/bounds.h"

namespace qf {

struct MeshVertex {
    Vec3 position;
    Vec3 normal{0, 1, 0};
    /// The way that an outline grows from here: shared by all vertices at one place, so that hard edges don't
    /// crack.
    Vec3 outward;
    /// From the bottom left of the texture.
    Vec2 uv;
    Color32 color{255, 255, 255, 255};
};

/// The bones that move one vertex, heaviest first; the weights add up to 1.
struct BoneWeights {
    static constexpr std::size_t COUNT = 4;

    std::array<std::uint16_t, COUNT> bones{};
    std::array<float, COUNT> weights{};
};

/// The front of a triangle is the side from which its corners go clockwise.
class Mesh {
public:
    /// `weights` is empty, or has one entry a vertex. Throws on an index that is out of range.
    Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices,
         std::vector<BoneWeights> weights = {}, std::vector<Mat4> inverseBindPoses = {});

    /// One unit wide, around the origin: a quad that faces -z, a plane that faces up, and a cube.
    static Ref<Mesh> Quad();
    static Ref<Mesh> Plane();
    static Ref<Mesh> Cube();

    const std::vector<MeshVertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    const Bounds& LocalBounds() const { return bounds; }

    std::size_t BoneCount() const { return inverseBindPoses.size(); }
    /// Both take each bone's local-to-world matrix, and answer in world space.
    void Skin(std::span<const Mat4> bones, std::vector<MeshVertex>& posed) const;
    Bounds PosedBounds(std::span<const Mat4> bones) const;

private:
    void FindOutwardDirections();
    void FindBoneBounds();

    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<BoneWeights> weights;
    std::vector<Mat4> inverseBindPoses;
    Bounds bounds;
    /// Around the vertices that each bone moves, in the bone's own space.
    std::vector<Bounds> boneBounds;
};

}  // namespace qf
