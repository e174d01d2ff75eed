/*
 * Loads a binary glTF model from memory and turns its raw buffers into floats. The constructor
 * parses the bytes and keeps the model; after that, a read goes from accessor to buffer view to
 * buffer. `Vectors` builds on `Numbers`, which slices its data with `Bytes` and decodes one
 * component at a time. An index or offset out of range throws.
 */
#include "engine/render/gltf/document.h"

#include <algorithm>
#include <cstring>

#include "engine/base/log.h"

namespace qf::gltf {
namespace {

template <class T>
float ReadAs(const char* bytes, bool normalized) {
    T value{};
    // Copied rather than cast, since the data may not be aligned for `T`.
    std::memcpy(&value, bytes, sizeof value);
    const auto number = static_cast<float>(value);
    // Scales by the type's largest value: an unsigned byte of 51 becomes 51 / 255 = 0.2.
    return normalized ? number / static_cast<float>(std::numeric_limits<T>::max()) : number;
}

float ReadComponent(const tinygltf::Accessor& accessor, const char* bytes) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE:
            return ReadAs<std::int8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return ReadAs<std::uint8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT:
            return ReadAs<std::int16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return ReadAs<std::uint16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            return ReadAs<std::uint32_t>(bytes, false);
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            return ReadAs<float>(bytes, false);
        default:
            Fail("unknown glTF component type {}", accessor.componentType);
    }
}

/// Pictures stay encoded here; `Texture` decodes them.
bool LeaveImage(tinygltf::Image*, int, std::string*, std::string*, int, int, const unsigned char*, int,
                void*) {
    // Reports success with nothing decoded; false here would make the whole load fail.
    return true;
}

}  // namespace

Document::Document(std::string_view bytes) {
    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(LeaveImage, nullptr);
    // A model is one file: it must not make the game open others.
    loader.SetFsCallbacks({});
    std::string error;
    std::string warning;
    if (!loader.LoadBinaryFromMemory(&model, &error, &warning,
                                     reinterpret_cast<const unsigned char*>(bytes.data()),
                                     static_cast<unsigned>(bytes.size()))) {
        Fail("not a glTF model: {}", error);
    }
}

std::string_view Document::Bytes(int bufferView) const {
    const tinygltf::BufferView& view = model.bufferViews.at(bufferView);
    const std::vector<unsigned char>& data = model.buffers.at(view.buffer).data;
    // `substr` throws when the offset lies past the end but shortens a length that runs over, so
    // the result may be smaller than the view claims.
    return std::string_view(reinterpret_cast<const char*>(data.data()), data.size())
        .substr(view.byteOffset, view.byteLength);
}

std::vector<float> Document::Numbers(int accessorIndex) const {
    const tinygltf::Accessor& accessor = model.accessors.at(accessorIndex);
    const std::string_view bytes = Bytes(accessor.bufferView).substr(accessor.byteOffset);
    const int stride = accessor.ByteStride(model.bufferViews.at(accessor.bufferView));
    const std::size_t width = tinygltf::GetNumComponentsInType(accessor.type);
    const std::size_t componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);

    std::vector<float> numbers;
    for (std::size_t element = 0; element < accessor.count; ++element) {
        const std::size_t start = element * stride;
        // Checked against the bytes really there, before any of the element is read. The last
        // element needs just its own components, not a full stride: with a stride of 16 and three
        // floats, element 1 starts at 16 and needs 28 bytes.
        if (stride <= 0 || start + width * componentSize > bytes.size()) {
            Fail("a glTF accessor reaches beyond its data");
        }
        for (std::size_t component = 0; component < width; ++component) {
            numbers.push_back(ReadComponent(accessor, bytes.data() + start + component * componentSize));
        }
    }
    return numbers;
}

std::vector<Vec4> Document::Vectors(int accessor) const {
    const std::vector<float> numbers = Numbers(accessor);
    const int width = tinygltf::GetNumComponentsInType(model.accessors.at(accessor).type);
    // Missing components keep these defaults, so a colour of three components comes out opaque.
    std::vector<Vec4> vectors(numbers.size() / width, Vec4(0, 0, 0, 1));
    for (std::size_t i = 0; i < vectors.size(); ++i) {
        // Elements wider than four components keep their first four.
        std::copy_n(&numbers[i * width], std::min(width, Vec4::length()), &vectors[i].x);
    }
    return vectors;
}

}  // namespace qf::gltf
