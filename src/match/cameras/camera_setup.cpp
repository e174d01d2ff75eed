/*
 * Copies the main camera's depth to this object's canvas once, at creation; a later change of
 * depth needs another Setup call.
 */
#include "match/cameras/camera_setup.h"

#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"

namespace qf {

QF_COMPONENT(CameraSetup);

void CameraSetup::Setup() {
    const Handle<Canvas> canvas = GetComponent<Canvas>();
    const Handle<Camera> main = Camera::Main();
    if (canvas && main) {
        canvas->cameraDepth = static_cast<float>(main->depth);
    }
}

}  // namespace qf
