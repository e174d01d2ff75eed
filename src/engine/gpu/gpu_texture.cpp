/*
 * Creates and edits textures on a texture unit of their own, and binds them for shaders with the
 * sampling each draw asks for. Every write marks the smaller levels as stale, and `Bind` rebuilds
 * them only when a filter reads them. The texture also remembers the sampling it was last given,
 * so repeated binds send no parameters.
 */
#include "engine/gpu/gpu_texture.h"

#include "engine/gpu/driver_time.h"
#include "engine/gpu/gl.h"

namespace qf::gpu {
namespace {

/// Textures are edited on a unit that no shader reads, so an upload never disturbs what is bound.
constexpr int EDITING_UNIT = 15;

void BindTo(int unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

GLenum Channels(GpuTexture::Format format) {
    return format == GpuTexture::Format::Rgba ? GL_RGBA : GL_RED;
}

GLint Minification(Sampling::Filter filter) {
    switch (filter) {
        case Sampling::Filter::Nearest:
            return GL_NEAREST;
        case Sampling::Filter::Linear:
            return GL_LINEAR;
        case Sampling::Filter::NearestMipmap:
            return GL_LINEAR_MIPMAP_NEAREST;
        case Sampling::Filter::Trilinear:
            break;
    }
    return GL_LINEAR_MIPMAP_LINEAR;
}

void Apply(Sampling sampling) {
    const GLint wrap = sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, Minification(sampling.filter));
    // Magnification reads only the full-size level, so OpenGL accepts just these two filters here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER,
                    sampling.filter == Sampling::Filter::Nearest ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace

GpuTexture::GpuTexture(glm::ivec2 size, Format format, const void* pixels) : size(size), format(format) {
    BindTo(EDITING_UNIT, Name());
    // Rows are taken as tightly packed. With OpenGL's initial alignment of 4, a `Red` picture 3
    // pixels wide would be read as 4 bytes a row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const DriverTime::Span inDriver;
    glTexImage2D(GL_TEXTURE_2D, 0, format == Format::Rgba ? GL_RGBA8 : GL_R8, size.x, size.y, 0,
                 Channels(format), GL_UNSIGNED_BYTE, pixels);
    // Sends the defaults so that `applied` is true from the start. OpenGL's own initial filter
    // needs mipmaps, which do not exist yet.
    Apply(applied);
}

void GpuTexture::Write(glm::ivec2 corner, glm::ivec2 extent, const void* pixels, int rowLength) {
    BindTo(EDITING_UNIT, Name());
    // To write a 4 pixel wide part of a picture 16 wide, `rowLength` is 16. It goes back to 0
    // below, since the setting is global and the constructor counts on packed rows.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rowLength);
    const DriverTime::Span inDriver;
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, extent.x, extent.y, Channels(format),
                    GL_UNSIGNED_BYTE, pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    MarkChanged();
}

void GpuTexture::Bind(int unit, Sampling sampling) {
    BindTo(unit, Name());
    // Relies on the order of `Filter`: the ones from `NearestMipmap` on read smaller levels.
    if (sampling.filter >= Sampling::Filter::NearestMipmap && !hasMipmaps) {
        const DriverTime::Span inDriver;
        glGenerateMipmap(GL_TEXTURE_2D);
        hasMipmaps = true;
    }
    if (sampling != applied) {
        Apply(sampling);
        applied = sampling;
    }
}

}  // namespace qf::gpu
