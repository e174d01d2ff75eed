#pragma once

#include <utility>

namespace qf::gpu {

/// Owns the name of one OpenGL object. It must not outlive the `Device` it was made on.
class GlObject {
public:
    enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

    GlObject() = default;
    explicit GlObject(Kind kind);
    GlObject(GlObject&& other) noexcept : kind(other.kind), name(std::exchange(other.name, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept {
        std::swap(kind, other.kind);
        std::swap(name, other.name);
        return *this;
    }
    ~GlObject();

    unsigned Name() const { return name; }

private:
    Kind kind = Kind::Buffer;
    unsigned name = 0;
};

}  // namespace qf::gpu
