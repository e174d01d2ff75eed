/*
 * Turns one glTF primitive into an engine mesh in mirrored space. `ReadMesh` reads the vertices
 * first, as their count stands in for missing indices, then the triangles, and for a skin also the
 * weights and inverse bind poses. Mirroring x touches positions, normals, winding and bind
 * matrices alike, so these must change together.
 */
#include <algorithm>
#include <numeric>

#include "engine/base/log.h"
#include "engine/render/gltf/readers.h"

namespace qf::gltf {
namespace {

/// Empty when the primitive lacks it.
std::vector<Vec4> Attribute(const Document& document, const tinygltf::Primitive& primitive,
                            const char* name) {
    const auto found = primitive.attributes.find(name);
    return found == primitive.attributes.end() ? std::vector<Vec4>() : document.Vectors(found->second);
}

std::vector<MeshVertex> ReadVertices(const Document& document, const tinygltf::Primitive& primitive) {
    const std::vector<Vec4> positions = Attribute(document, primitive, "POSITION");
    const std::vector<Vec4> normals = Attribute(document, primitive, "NORMAL");
    const std::vector<Vec4> uvs = Attribute(document, primitive, "TEXCOORD_0");
    const std::vector<Vec4> colors = Attribute(document, primitive, "COLOR_0");

    // Positions set the count. Where another attribute is missing or shorter, the vertex keeps the
    // default from `MeshVertex`.
    std::vector<MeshVertex> vertices(positions.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i].position = MirrorPoint(positions[i]);
        if (i < normals.size()) {
            vertices[i].normal = MirrorPoint(normals[i]);
        }
        if (i < uvs.size()) {
            // glTF measures v from the top and the engine from the bottom, so 0.25 becomes 0.75.
            vertices[i].uv = {uvs[i].x, 1 - uvs[i].y};
        }
        if (i < colors.size()) {
            vertices[i].color = Color{colors[i].r, colors[i].g, colors[i].b, colors[i].a}.ToBytes();
        }
    }
    return vertices;
}

std::vector<std::uint32_t> ReadTriangles(const Document& document, const tinygltf::Primitive& primitive,
                                         std::size_t vertexCount) {
    std::vector<std::uint32_t> indices;
    if (primitive.indices < 0) {
        indices.resize(vertexCount);
        // Without indices, each three vertices in a row form a triangle.
        std::iota(indices.begin(), indices.end(), 0);
    } else {
        for (const float index : document.Numbers(primitive.indices)) {
            indices.push_back(ToInt<std::uint32_t>(index));
        }
    }
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        // Mirroring turns a triangle inside out; swapping two corners, so that 0, 1, 2 becomes 0,
        // 2, 1, brings its front back. An incomplete triple at the end is left alone.
        std::swap(indices[first + 1], indices[first + 2]);
    }
    return indices;
}

// Sorts slot numbers by weight, so that bones and weights move together, and scales the weights to
// a sum of 1. Weights of 0.1, 0.5, 0, 0.2 add up to 0.8 and come out as 0.625, 0.25, 0.125, 0 from
// slots 1, 3, 0, 2. `Mesh::Skin` relies on this order.
BoneWeights HeaviestFirst(Vec4 bones, Vec4 weights) {
    std::array<int, BoneWeights::COUNT> order{0, 1, 2, 3};
    const auto weightAt = [&weights](int slot) { return Clamp01(weights[slot]); };
    std::ranges::sort(order, std::greater(), weightAt);
    const float total = weightAt(0) + weightAt(1) + weightAt(2) + weightAt(3);

    BoneWeights sorted;
    for (std::size_t slot = 0; slot < order.size(); ++slot) {
        sorted.bones[slot] = ToInt<std::uint16_t>(bones[order[slot]]);
        // With no weight at all, the four slots share the vertex equally.
        sorted.weights[slot] = total > 0 ? weightAt(order[slot]) / total : 1.0F / BoneWeights::COUNT;
    }
    return sorted;
}

std::vector<BoneWeights> ReadWeights(const Document& document, const tinygltf::Primitive& primitive) {
    const std::vector<Vec4> bones = Attribute(document, primitive, "JOINTS_0");
    const std::vector<Vec4> weights = Attribute(document, primitive, "WEIGHTS_0");
    std::vector<BoneWeights> result;
    for (std::size_t i = 0; i < bones.size(); ++i) {
        // Joints without a matching weight throw here.
        result.push_back(HeaviestFirst(bones[i], weights.at(i)));
    }
    return result;
}

std::vector<Mat4> ReadInverseBindPoses(const Document& document, const tinygltf::Skin& skin) {
    constexpr std::size_t MATRIX_SIZE = 16;
    std::vector<Mat4> poses(skin.joints.size(), Mat4(1));
    if (skin.inverseBindMatrices < 0) {
        return poses;
    }
    const std::vector<float> numbers = document.Numbers(skin.inverseBindMatrices);
    for (std::size_t bone = 0; bone < poses.size(); ++bone) {
        for (int i = 0; i < static_cast<int>(MATRIX_SIZE); ++i) {
            // The numbers run column by column: number 13 goes to column 3, row 1.
            poses[bone][i / Mat4::length()][i % Mat4::length()] = numbers.at(bone * MATRIX_SIZE + i);
        }
        // Mirrored on both sides, as the mesh's space and the bone's are both mirrored.
        poses[bone] = MirrorMatrix(poses[bone]);
    }
    return poses;
}

}  // namespace

Ref<Mesh> ReadMesh(const Document& document, const tinygltf::Primitive& primitive,
                   const tinygltf::Skin* skin) {
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES) {
        Fail("a model's meshes must be made of triangles");
    }
    std::vector<MeshVertex> vertices = ReadVertices(document, primitive);
    std::vector<std::uint32_t> indices = ReadTriangles(document, primitive, vertices.size());
    if (skin == nullptr) {
        return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
    }
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices), ReadWeights(document, primitive),
                                  ReadInverseBindPoses(document, *skin));
}

}  // namespace qf::gltf
