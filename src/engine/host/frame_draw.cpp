#include "engine/host/frame_draw.h"

#include <optional>
#include <vector>

#include "engine/canvas_draw/canvas_draw.h"
#include "engine/render/camera_draw.h"
#include "engine/render/upload_ahead.h"

namespace qf {

void DrawFrame(gpu::Device& device, const gpu::RenderTarget& screen, Color blank) {
    device.BeginFrame();
    UploadWaiting(device);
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

    // The canvases over the last camera drawn are placed once, to see whether they hide it and to draw them:
    // drawing runs no game code that could move them in between.
    CameraDepths undrawn;
    std::optional<std::vector<PlacedGraphic>> undrawnPlaced;
    for (const Handle<Camera>& camera : cameras) {
        const double depth = camera->depth;
        if (camera->target) {
            continue;
        }
        std::vector<PlacedGraphic> over = PlaceGraphics({.from = depth});
        if (!PlacedCoverScreen(device, over)) {
            DrawCanvases(device, {undrawn.from, depth});
            undrawn.from = depth;
            undrawnPlaced = std::move(over);
            DrawCamera(device, *camera, screen);
        }
    }
    if (undrawnPlaced) {
        DrawPlaced(device, *undrawnPlaced);
    } else {
        DrawCanvases(device, undrawn);
    }
}

}  // namespace qf
