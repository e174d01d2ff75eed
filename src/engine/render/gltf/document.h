/// A parsed glTF file whose numbers are read with every offset checked.
#pragma once

#include <tiny_gltf.h>

#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace qf::gltf {

class Document {
public:
    /// Throws when the bytes are no binary glTF file.
    explicit Document(std::string_view bytes);

    const tinygltf::Model* operator->() const { return &model; }

    /// Each element of an accessor; the components that it lacks are those of (0, 0, 0, 1).
    std::vector<Vec4> Vectors(int accessor) const;
    /// All components of all elements, in order.
    std::vector<float> Numbers(int accessor) const;
    std::string_view Bytes(int bufferView) const;

private:
    tinygltf::Model model;
};

/// glTF is right-handed; these mirror x to reach the game's space.
inline Vec3 MirrorPoint(Vec3 point) {
    return {-point.x, point.y, point.z};
}

inline Vec4 MirrorRotation(Vec4 quaternion) {
    return {quaternion.x, -quaternion.y, -quaternion.z, quaternion.w};
}

inline Mat4 MirrorMatrix(const Mat4& matrix) {
    Mat4 mirror(1);
    mirror[0].x = -1;
    return mirror * matrix * mirror;
}

}  // namespace qf::gltf
