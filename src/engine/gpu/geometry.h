#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "engine/gpu/gl_object.h"

namespace qf::gpu {

/// One field of a vertex. Its place in the list is its `layout(location = n)`.
struct Attribute {
    enum class Type {
        Float,
        UnitByte,  ///< 0..255 read as 0..1
        Byte,      ///< 0..255 read as that number
    };

    Type type;
    int count;
    std::size_t offset;
};

/// Indexed triangles in video memory; `Device::Draw` draws them.
class Geometry {
public:
    enum class Usage { Static, Stream };

    Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes,
             Usage usage = Usage::Stream);

    /// Replaces the contents; `vertices` is any contiguous container.
    template <typename Vertices>
    void Upload(const Vertices& vertices, std::span<const std::uint32_t> indices) {
        UploadBytes(std::as_bytes(std::span(vertices)), indices);
    }

    void Bind() const;
    std::size_t IndexCount() const { return indexCount; }

private:
    void UploadBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);

    GlObject layout{GlObject::Kind::VertexArray};
    GlObject vertexBuffer{GlObject::Kind::Buffer};
    GlObject indexBuffer{GlObject::Kind::Buffer};
    Usage usage;
    std::size_t indexCount = 0;
};

}  // namespace qf::gpu
