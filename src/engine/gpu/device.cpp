/*
 * Wraps the OpenGL state and draw calls that the renderers share. The constructor sets the fixed
 * conventions, `SetState` passes on changes alone, and `Draw` counts calls and triangles, which
 * `BeginFrame` resets. The context must be current on the calling thread.
 */
#include "engine/gpu/device.h"

#include <string_view>

#include "engine/gpu/driver_time.h"
#include "engine/gpu/gl.h"

namespace qf::gpu {
namespace {

void Switch(GLenum capability, bool on) {
    if (on) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

bool IsSoftwareRenderer() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

}  // namespace

Device::Device(std::unique_ptr<Context> context)
    : context(std::move(context)), software(IsSoftwareRenderer()) {
    // Suits premultiplied colours: the source is added whole, and the target is scaled by 1 -
    // alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Equal depths pass, so the same geometry can be drawn again over itself.
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);
    glDisable(GL_DITHER);
}

std::string Device::Name() const {
    return reinterpret_cast<const char*>(glGetString(GL_RENDERER));
}

std::string Device::Version() const {
    return reinterpret_cast<const char*>(glGetString(GL_VERSION));
}

void Device::BeginFrame() {
    drawCalls = 0;
    triangles = 0;
    // Companions of assets that no longer exist are dropped here, once a frame.
    std::erase_if(companions, [](const auto& entry) { return entry.second.asset.expired(); });
}

void Device::SetState(DrawState next) {
    // Changing these switches by direct GL calls would leave `state` stale, and a needed change
    // could then be skipped here.
    if (state == next) {
        return;
    }
    state = next;
    Switch(GL_BLEND, next.blend);
    Switch(GL_DEPTH_TEST, next.depth != DrawState::Depth::Ignore);
    glDepthMask(next.depth == DrawState::Depth::TestAndWrite);
    Switch(GL_CULL_FACE, next.cull != DrawState::Cull::None);
    glCullFace(next.cull == DrawState::Cull::Front ? GL_FRONT : GL_BACK);
}

void Device::SetViewport(PixelRect rect) {
    glViewport(rect.corner.x, rect.corner.y, rect.size.x, rect.size.y);
}

void Device::SetScissor(std::optional<PixelRect> rect) {
    Switch(GL_SCISSOR_TEST, rect.has_value());
    if (rect) {
        // GL rejects negative sizes, so an inverted rectangle becomes an empty one that lets
        // nothing through.
        glScissor(rect->corner.x, rect->corner.y, std::max(rect->size.x, 0), std::max(rect->size.y, 0));
    }
}

void Device::ClearColor(glm::vec4 color) {
    const DriverTime::Span inDriver;
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Device::ClearDepth() {
    // `glClear` obeys the depth mask, so writing must be on first. The changed state stays in
    // force afterwards.
    SetState({.depth = DrawState::Depth::TestAndWrite});
    const DriverTime::Span inDriver;
    glClear(GL_DEPTH_BUFFER_BIT);
}

void Device::Draw(const Geometry& geometry, std::size_t firstIndex, std::size_t indexCount) {
    if (indexCount == 0) {
        return;
    }
    geometry.Bind();
    const DriverTime::Span inDriver;
    // With an index buffer bound, the pointer argument is a byte offset: first index 6 becomes 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
    ++drawCalls;
    triangles += indexCount / 3;
}

// Blocks until the GPU has carried out all commands given so far.
void Device::Finish() {
    const DriverTime::Span inDriver;
    glFinish();
}

}  // namespace qf::gpu
