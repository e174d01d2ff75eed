/*
 * Keeps every enabled root canvas as large as the screen and runs the canvases' share of the
 * frame. Enabled canvases stand in one shared list, which the handlers of the world's events walk.
 * Early in the frame the roots are fitted before input is dispatched, so touches meet the current
 * screen size; before drawing they are fitted again, ahead of the layouts that depend on their
 * size.
 */
#include "engine/canvas/canvas.h"

#include <vector>

#include "engine/base/run_state.h"
#include "engine/base/screen.h"
#include "engine/canvas/affine.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/input_dispatcher.h"
#include "engine/canvas/layout.h"
#include "engine/scene/world.h"

namespace qf {
namespace {

/// Made with the first canvas; ties the canvases' work to the world's frame.
struct RunningCanvases : Lifetime {
    RunningCanvases() {
        World::Current().frameBegan.Add(this, [this] {
            FitToScreen();
            InputDispatcher::Dispatch();
        });
        World::Current().beforeDraw.Add(this, [this] {
            FitToScreen();
            RebuildAllLayouts();
        });
    }

    void FitToScreen() const {
        for (Canvas* canvas : all) {
            canvas->FitToScreen();
        }
    }

    std::vector<Canvas*> all;
};

}  // namespace

QF_COMPONENT(Canvas);

void Canvas::Describe(Fields& fields) {
    fields("overrideSorting", overrideSorting);
    fields("sortingLayer", sortingLayer);
    fields("sortingOrder", sortingOrder);
    fields("cameraDepth", cameraDepth);
}

std::span<Canvas* const> Canvas::All() {
    return RunState<RunningCanvases>().all;
}

Handle<Canvas> Canvas::RootOf(const Node& node) {
    Handle<Canvas> root;
    // Goes on after a find, so the last canvas met, the topmost, wins.
    for (const Node* above = &node; above != nullptr; above = above->ParentNode()) {
        if (const Handle<Canvas> canvas = above->GetComponent<Canvas>()) {
            root = canvas;
        }
    }
    return root;
}

bool Canvas::IsRoot() const {
    return RootOf(GetNode()).Get() == this;
}

float Canvas::ScaleFactor() const {
    const Vec2 screen(Screen::Current().size);
    // The scaler is looked up on the root, so a nested canvas reports the factor of the whole
    // tree.
    const Handle<CanvasScaler> scaler = RootOf(GetNode())->GetComponent<CanvasScaler>();
    return scaler ? CanvasScaler::ScaleFor(screen, scaler->referenceResolution, scaler->mode)
                  : CanvasScaler::ScaleFor(screen);
}

void Canvas::FitToScreen() {
    if (!IsRoot()) {
        return;
    }
    Node& root = GetNode();
    const Vec2 screen(Screen::Current().size);
    const float scale = ScaleFactor();
    const Vec2 middle(0.5F);
    if (root.SizeDelta() != screen / scale || root.LocalScale() != Vec3(scale) ||
        root.AnchorMin() != middle) {
        root.SetAnchors(middle, middle);
        root.SetPivot(middle);
        // A screen of 2400 by 1080 with the default scaling has ratios of 1.25 and 1; the scale is
        // the smaller, 1, and the root becomes 2400 by 1080 units.
        root.SetSizeDelta(screen / scale);
        root.SetLocalScale(Vec3(scale));
        // With the centre at half the screen, the world origin falls on the screen's corner.
        root.SetPosition(Vec3(screen * middle, 0));
    }
}

void Canvas::OnEnabled() {
    RunState<RunningCanvases>().all.push_back(this);
    FitToScreen();
}

void Canvas::OnDisabled() {
    std::erase(RunState<RunningCanvases>().all, this);
}

Rect ScreenBounds(const Node& node) {
    return node.WorldRect();
}

Vec2 ScreenToLocal(const Node& node, Vec2 pixel) {
    // A flattened node has no inverse; the answer is then zero, its pivot.
    return Affine::From(node.LocalToWorld()).Undo(pixel).value_or(Vec2());
}

}  // namespace qf
