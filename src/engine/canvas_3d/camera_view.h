/// Shows a little 3D scene among the UI, as sharp as the screen allows.
#pragma once

#include "engine/canvas/graphic.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"

namespace qf {

/// Its scene is a copy of a template that holds a `Camera`. The copy stands outside the canvas, is seen by
/// no other camera, and is shown, hidden and destroyed with the view.
class CameraView : public Graphic {
public:
    CameraView() { catchesTouches = false; }

    void Describe(Fields& fields) override;
    void FillMesh(CanvasMesh& mesh) const override;

    /// The top node of its scene: put models below it.
    Handle<Node> Content();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void FitTarget();

    Template<> scene;
    Handle<Node> content;
    Handle<Camera> camera;
};

}  // namespace qf
