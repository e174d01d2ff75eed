/*
 * Wraps a framebuffer and the memory attached to it, with the window as framebuffer 0.
 * Multisampled colour cannot be sampled or read directly, so it goes through `CopyTo` into a plain
 * target first.
 */
#include "engine/gpu/render_target.h"

#include "engine/gpu/driver_time.h"
#include "engine/gpu/gl.h"

namespace qf::gpu {

RenderTarget::RenderTarget(const GpuTexture& texture)
    : framebuffer(GlObject::Kind::Framebuffer), size(texture.Size()) {
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Name(), 0);
}

RenderTarget RenderTarget::Multisampled(glm::ivec2 size, int samples) {
    RenderTarget target(size, samples);
    // The private constructor leaves the name at 0, the window. A real framebuffer must be in
    // place before memory is attached.
    target.framebuffer = GlObject(GlObject::Kind::Framebuffer);
    target.color = target.AttachMemory(GL_COLOR_ATTACHMENT0, GL_RGBA8);
    return target;
}

RenderTarget RenderTarget::Window(glm::ivec2 size) {
    // The framebuffer stays 0, which OpenGL reserves for the window's own.
    return {size, 0};
}

void RenderTarget::AddDepth() {
    depth = AttachMemory(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
}

// The caller must keep the returned object, because its end deletes the attached memory. With
// `samples` 0 the storage is ordinary, and depth gets the same count as colour, as a complete
// framebuffer requires.
GlObject RenderTarget::AttachMemory(unsigned attachment, unsigned format) const {
    GlObject memory(GlObject::Kind::Renderbuffer);
    Bind();
    glBindRenderbuffer(GL_RENDERBUFFER, memory.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, memory.Name());
    return memory;
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glViewport(0, 0, size.x, size.y);
}

// Leaves `other` bound for drawing but the viewport untouched, so call `Bind` before drawing
// again.
void RenderTarget::CopyTo(const RenderTarget& other) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer.Name());
    const DriverTime::Span inDriver;
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void RenderTarget::Read(void* pixels) const {
    Bind();
    const DriverTime::Span inDriver;
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

}  // namespace qf::gpu
