/*
 * Records the vertex layout once in a vertex array, then refills the two buffers behind it on each
 * upload. The layout stays valid because a refill gives a buffer new storage but keeps its name.
 */
#include "engine/gpu/geometry.h"

#include "engine/gpu/driver_time.h"
#include "engine/gpu/gl.h"

namespace qf::gpu {

Geometry::Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes, Usage usage)
    : usage(usage) {
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
    // The vertex array remembers this binding, so `UploadBytes` reaches the index buffer by
    // binding the layout alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Name());
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, attribute.count,
                              attribute.type == Attribute::Type::Float ? GL_FLOAT : GL_UNSIGNED_BYTE,
                              attribute.type == Attribute::Type::UnitByte, static_cast<GLsizei>(vertexSize),
                              reinterpret_cast<const void*>(attribute.offset));
        ++location;
    }
}

void Geometry::Bind() const {
    glBindVertexArray(layout.Name());
}

void Geometry::UploadBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
    const GLenum hint = usage == Usage::Static ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    Bind();
    // The vertex array does not hold this binding. Without the line the vertices would go into
    // whichever array buffer was bound last.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
    const DriverTime::Span inDriver;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), hint);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 hint);
    indexCount = indices.size();
}

}  // namespace qf::gpu
