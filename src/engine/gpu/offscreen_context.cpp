/*
 * Opens an OpenGL ES 3 context that has no window and no surface, so all drawing must go to
 * framebuffer objects. Any step that fails ends in `Unavailable` with the EGL error code.
 */
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/format.h>

#include "engine/gpu/context.h"

namespace qf::gpu {
namespace {

// Call it straight after the EGL call that failed, since another call would replace the error
// code.
[[noreturn]] void Fail() {
    throw Unavailable(
        fmt::format("Drawing without a display needs a graphics driver with OpenGL ES 3.0 (EGL error {:#x}).",
                    eglGetError()));
}

/// The display is never terminated: that would unload the driver, and loading it again is slow.
EGLDisplay OpenDisplay() {
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY) {
        display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    }
    // A missing display needs no check of its own, as `eglInitialize` fails on it.
    if (!eglInitialize(display, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_ES_API)) {
        Fail();
    }
    return display;
}

class OffscreenContext final : public Context {
public:
    OffscreenContext() {
        const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
        if (context == EGL_NO_CONTEXT || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
            Fail();
        }
    }

    ~OffscreenContext() override {
        // A context that is still current would only be marked for deletion, so it is released
        // first.
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display, context);
    }

private:
    // Initialised before the constructor's body runs, which needs the display to create the
    // context.
    EGLDisplay display = OpenDisplay();
    EGLContext context = EGL_NO_CONTEXT;
};

}  // namespace

std::unique_ptr<Context> Context::OpenOffscreen() {
    return std::make_unique<OffscreenContext>();
}

}  // namespace qf::gpu
