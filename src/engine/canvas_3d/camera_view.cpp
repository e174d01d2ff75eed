/*
 * Builds a scene on first use, has its camera draw into a texture, and shows that texture as a
 * rectangle on the canvas. `Content` does the building, whether `OnEnabled` or other code asks
 * first, and `FitTarget` then runs before each draw to follow the node's size.
 */
#include "engine/canvas_3d/camera_view.h"

#include "engine/canvas/canvas.h"
#include "engine/scene/world.h"

namespace qf {
namespace {

constexpr float LARGEST_SIDE = 4096;

}  // namespace

QF_COMPONENT(CameraView);

void CameraView::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("scene", scene);
}

Handle<Node> CameraView::Content() {
    if (content) {
        return content;
    }
    content = scene.Instantiate();
    content->MakePersistent();
    camera = content->GetComponentInChildren<Camera>(Inactive::Include);
    if (!camera) {
        Fail("the scene of {} has no camera", GetNode().Path());
    }
    camera->subject = content;
    FitTarget();
    // If other code asks before the view runs, the scene stays hidden until `OnEnabled`.
    content->SetActive(IsRunning());
    World::Current().beforeDraw.Add(content, Guard([this] { FitTarget(); }));
    return content;
}

void CameraView::OnEnabled() {
    Content()->SetActive(true);
}

void CameraView::OnDisabled() {
    // Tests the handle instead of calling `Content`, which would build a scene just to hide it.
    if (content) {
        content->SetActive(false);
    }
}

void CameraView::OnDestroyed() {
    if (content) {
        content->Destroy();
    }
}

// By the canvas's scale, not the node's, so that a view that pops in keeps one texture.
void CameraView::FitTarget() {
    const Handle<Canvas> canvas = Canvas::RootOf(GetNode());
    const Vec2 wanted = GetNode().Size() * (canvas ? canvas->ScaleFactor() : 1);
    // A node of 300 by 200 at a scale of 1.5 gets 450 by 300 pixels, and one without a size still
    // gets 1 by 1.
    const Vec2i pixels = glm::clamp(glm::round(wanted), 1.0F, LARGEST_SIDE);
    if (camera && (!camera->target || camera->target->Size() != pixels)) {
        camera->target = std::make_shared<Texture>(pixels);
    }
}

void CameraView::FillMesh(CanvasMesh& mesh) const {
    if (camera) {
        mesh.texture = camera->target;
        mesh.isLive = true;
        mesh.AddRect(GetNode().LocalRect(), color);
    }
}

}  // namespace qf
