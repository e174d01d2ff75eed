#include "engine/host/frame_draw.h"

#include "engine/canvas_draw/canvas_draw.h"
#include "engine/render/camera_draw.h"

namespace qf {

void DrawFrame(gpu::Device& device, const gpu::RenderTarget& screen, Color blank) {
    device.BeginFrame();
    screen.Bind();
    device.SetScissor(std::nullopt);
    device.ClearColor(Premultiplied(blank));

    // Textures first, since any canvas may show them.
    const std::vector<Handle<Camera>> cameras = Camera::All();
    for (const Handle<Camera>& camera : cameras) {
        if (camera->target) {
            DrawCamera(device, *camera, screen);
        }
    }

    CameraDepths undrawn;
    for (const Handle<Camera>& camera : cameras) {
        const double depth = camera->depth;
        if (!camera->target && !CanvasesCoverScreen(device, {.from = depth})) {
            DrawCanvases(device, {undrawn.from, depth});
            undrawn.from = depth;
            DrawCamera(device, *camera, screen);
        }
    }
    DrawCanvases(device, undrawn);
}

}  // namespace qf
