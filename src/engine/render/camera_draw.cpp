/*
 * Gathers what one camera sees into a `DrawList`, then paints it into the camera's texture or over
 * its part of the screen. `CollectDraws` looks up lights and renderers together, passes both
 * through `KeepSeen`, settles the lighting and has each renderer submit itself. `DrawCamera` hands
 * the result to the device's shared `ViewPainter`.
 */
#include "engine/render/camera_draw.h"

#include <algorithm>

#include "engine/gpu/texture_cache.h"
#include "engine/render/light.h"
#include "engine/render/painter/view_painter.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace qf {
namespace {

/// Leaves those that the camera sees running; a subject of another camera is that camera's alone.
template <class T>
void KeepSeen(const Camera& camera, const std::vector<Handle<Camera>>& cameras,
              std::vector<Handle<T>>& seen) {
    std::erase_if(seen, [&camera](const Handle<T>& component) {
        return !component->IsRunning() || !HasLayer(camera.cullingMask, component->GetNode().layer);
    });
    for (const Handle<Camera>& other : cameras) {
        // Cameras with the same subject both see it. A subject nested inside this camera's own is
        // still removed, as it belongs to the other camera.
        if (other->subject && other->subject != camera.subject) {
            std::erase_if(seen, [&other](const auto& component) {
                return component->GetNode().IsWithin(*other->subject);
            });
        }
    }
}

}  // namespace

DrawList CollectDraws(const Camera& camera) {
    // The view has to be there before anything is submitted, because renderers read it: bands use
    // it to face the eye.
    DrawList list{camera.CurrentView()};
    auto [lights, renderers] = camera.subject ? camera.subject->GetBothInChildren<Light, Renderer>()
                                              : World::Current().FindBoth<Light, Renderer>();
    const std::vector<Handle<Camera>> cameras = Camera::All();
    KeepSeen(camera, cameras, lights);
    KeepSeen(camera, cameras, renderers);
    // The last light found wins. With none left, the lighting from `CurrentView` stays.
    if (!lights.empty()) {
        list.view.lighting = lights.back()->CurrentLighting();
    }
    for (const Handle<Renderer>& renderer : renderers) {
        renderer->Submit(list);
    }
    return list;
}

void DrawCamera(gpu::Device& device, const Camera& camera, const gpu::RenderTarget& screen) {
    const DrawList list = CollectDraws(camera);
    ViewPainter& painter = device.Shared<ViewPainter>();
    if (camera.target) {
        painter.PaintInto(device, list, gpu::TargetOf(device, camera.target));
    } else {
        const Rect area = camera.PixelRect();
        painter.PaintOver(device, list, screen, {area.min, area.size});
    }
    screen.Bind();
}

}  // namespace qf
