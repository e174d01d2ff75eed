#include "engine/render/camera_draw.h"

#include <algorithm>

#include "engine/gpu/texture_cache.h"
#include "engine/render/light.h"
#include "engine/render/painter/view_painter.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace qf {
namespace {

/// The running components of a type that the camera sees.
template <class T>
std::vector<Handle<T>> SeenBy(const Camera& camera) {
    std::vector<Handle<T>> seen =
        camera.subject ? camera.subject->GetComponentsInChildren<T>() : World::Current().FindComponents<T>();
    std::erase_if(seen, [&camera](const Handle<T>& component) {
        return !component->IsRunning() || !HasLayer(camera.cullingMask, component->GetNode().layer);
    });
    for (const Handle<Camera>& other : Camera::All()) {
        if (other->subject && other->subject != camera.subject) {
            std::erase_if(seen, [&other](const auto& component) {
                return component->GetNode().IsWithin(*other->subject);
            });
        }
    }
    return seen;
}

}  // namespace

DrawList CollectDraws(const Camera& camera) {
    DrawList list{camera.CurrentView()};
    if (const std::vector<Handle<Light>> lights = SeenBy<Light>(camera); !lights.empty()) {
        list.view.lighting = lights.back()->CurrentLighting();
    }
    for (const Handle<Renderer>& renderer : SeenBy<Renderer>(camera)) {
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
