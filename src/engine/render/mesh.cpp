/*
 * Holds and checks triangle data, builds the basic shapes and bends meshes by bones. The
 * constructor does the work that lasts: it checks indices and weights, then finds the bounds, the
 * outline directions and a box per bone. `Skin` and `PosedBounds` later combine these with a pose
 * and change nothing in the mesh, so one mesh can serve many poses.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <map>

#include "engine/base/log.h"

namespace qf {
namespace {

/// Vertices closer than one part in this many of a unit count as being at one place.
constexpr float WELD_STEPS = 4096;

using Place = std::array<int, 3>;

/// Four floats that the compiler keeps in one register where it can.
using Lanes = float __attribute__((vector_size(4 * sizeof(float))));

Lanes LanesOf(const Vec4& column) {
    return Lanes{column.x, column.y, column.z, column.w};
}

// Rounds to a grid so that places can be map keys: an x of 0.5 and one of 0.5001 both give 2048,
// while 0.5002 gives 2049.
Place PlaceOf(const MeshVertex& vertex) {
    const Vec3 steps = vertex.position * WELD_STEPS;
    return {RoundToInt(steps.x), RoundToInt(steps.y), RoundToInt(steps.z)};
}

struct Face {
    Vec3 normal;
    Vec3 up;
};

Ref<Mesh> MeshOfFaces(std::initializer_list<Face> faces, float distance) {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const Face& face : faces) {
        // Points right for someone looking at the front, so the corners below go bottom left, top
        // left, top right, bottom right: clockwise.
        const Vec3 right = glm::cross(face.normal, face.up);
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) {
            // Counted before the face's four vertices are added, so that its corner 0 gets this
            // number.
            indices.push_back(static_cast<std::uint32_t>(vertices.size()) + corner);
        }
        for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            const Vec3 position = face.normal * distance + right * (uv.x - 0.5F) + face.up * (uv.y - 0.5F);
            vertices.push_back({.position = position, .normal = face.normal, .uv = uv});
        }
    }
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

}  // namespace

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices,
           std::vector<BoneWeights> weights, std::vector<Mat4> inverseBindPoses)
    : vertices(std::move(vertices)),
      indices(std::move(indices)),
      weights(std::move(weights)),
      inverseBindPoses(std::move(inverseBindPoses)) {
    const std::size_t count = this->vertices.size();
    if (std::ranges::any_of(this->indices, [count](std::uint32_t index) { return index >= count; })) {
        Fail("a triangle names a vertex that the mesh lacks");
    }
    // Cuts both ways: bones without weights fail, and so do weights without bones.
    // `FindBoneBounds` needs this, as it uses a weight's index to look up its vertex.
    if (this->weights.size() != (BoneCount() > 0 ? count : 0)) {
        Fail("a skinned mesh needs bones, and weights for each vertex");
    }
    for (const MeshVertex& vertex : this->vertices) {
        bounds.Include(vertex.position);
    }
    FindOutwardDirections();
    FindBoneBounds();
}

Ref<Mesh> Mesh::Quad() {
    return MeshOfFaces({{-FORWARD_AXIS, UP_AXIS}}, 0);
}

Ref<Mesh> Mesh::Plane() {
    return MeshOfFaces({{UP_AXIS, FORWARD_AXIS}}, 0);
}

Ref<Mesh> Mesh::Cube() {
    return MeshOfFaces({{-FORWARD_AXIS, UP_AXIS},
                        {FORWARD_AXIS, UP_AXIS},
                        {-RIGHT_AXIS, UP_AXIS},
                        {RIGHT_AXIS, UP_AXIS},
                        {-UP_AXIS, FORWARD_AXIS},
                        {UP_AXIS, FORWARD_AXIS}},
                       0.5F);
}

void Mesh::FindOutwardDirections() {
    std::map<Place, Vec3> sums;
    for (const MeshVertex& vertex : vertices) {
        sums[PlaceOf(vertex)] += vertex.normal;
    }
    for (MeshVertex& vertex : vertices) {
        // A cube's corner has three vertices with normals along three axes; all three get the same
        // direction, about 0.577 along each of those.
        vertex.outward = Normalized(sums[PlaceOf(vertex)]);
    }
}

void Mesh::FindBoneBounds() {
    boneBounds.resize(BoneCount());
    for (std::size_t i = 0; i < weights.size(); ++i) {
        for (std::size_t slot = 0; slot < BoneWeights::COUNT; ++slot) {
            const std::size_t bone = weights[i].bones[slot];
            if (bone >= BoneCount()) {
                Fail("a vertex names a bone that the mesh lacks");
            }
            if (weights[i].weights[slot] > 0) {
                // Kept in the bone's space, where the box stays true however the bone moves.
                boneBounds[bone].Include(Vec3(inverseBindPoses[bone] * Vec4(vertices[i].position, 1)));
            }
        }
    }
}

void Mesh::Skin(std::span<const Mat4> bones, std::vector<MeshVertex>& posed) const {
    // Four lanes at a time, each rounded as a lone float would be, so every machine bends alike.
    std::vector<std::array<Lanes, 4>> palette(BoneCount());
    // Worked out once per bone, since many vertices share it: from the rest pose back into the
    // bone's space, then out to where the bone is now.
    for (std::size_t bone = 0; bone < palette.size(); ++bone) {
        // A bone that the pose lacks stays where it is.
        const Mat4 move = bone < bones.size() ? bones[bone] * inverseBindPoses[bone] : Mat4(1);
        for (int column = 0; column < 4; ++column) {
            palette[bone][column] = LanesOf(move[column]);
        }
    }
    posed.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const MeshVertex& rest = vertices[i];
        MeshVertex& bent = posed[i];
        bent = rest;
        // Vertices without weights stay in the mesh's own space.
        if (i >= weights.size()) {
            continue;
        }
        Lanes position{};
        Lanes normal{};
        Lanes outward{};
        const BoneWeights& weight = weights[i];
        // Stops at the first empty slot, which is right only because the weights come heaviest
        // first.
        for (std::size_t slot = 0; slot < BoneWeights::COUNT && weight.weights[slot] > 0; ++slot) {
            const std::array<Lanes, 4>& move = palette[weight.bones[slot]];
            const float share = weight.weights[slot];
            // Directions turn but don't shift, so the fourth column is added for the position
            // alone.
            const auto turned = [&move](Vec3 v) { return move[0] * v.x + move[1] * v.y + move[2] * v.z; };
            // With shares of 0.75 and 0.25, a vertex whose first bone moved by 4 and second by 0
            // moves by 3.
            position += (turned(rest.position) + move[3]) * share;
            normal += turned(rest.normal) * share;
            outward += turned(rest.outward) * share;
        }
        bent.position = {position[0], position[1], position[2]};
        bent.normal = {normal[0], normal[1], normal[2]};
        bent.outward = {outward[0], outward[1], outward[2]};
    }
}

Bounds Mesh::PosedBounds(std::span<const Mat4> bones) const {
    Bounds posed;
    for (std::size_t bone = 0; bone < std::min(boneBounds.size(), bones.size()); ++bone) {
        // A bent vertex is a weighted average of points inside these boxes, so bounds around them
        // all hold it, without bending a single vertex.
        posed.Include(boneBounds[bone], bones[bone]);
    }
    return posed;
}

}  // namespace qf
