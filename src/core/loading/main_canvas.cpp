/*
 * Moves interface nodes onto one of two layers of a shared canvas. It reuses the canvas found in
 * the current world and instantiates the prefab only when there is none.
 */
#include "core/loading/main_canvas.h"

#include "engine/canvas/canvas.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace qf {

QF_COMPONENT(UIMainCanvas);

void UIMainCanvas::Describe(Fields& fields) {
    fields("uiChild", uiChild);
    fields("overlayChild", overlayChild);
}

void UIMainCanvas::AddUI(const Handle<Node>& obj, bool isOverlay) const {
    obj->SetParent(isOverlay ? overlayChild : uiChild);
    if (obj->GetComponent<Canvas>()) {
        // As a root canvas it was sized and scaled to the screen's pixels.
        obj->SetLocalScale(Vec3(1));
        obj->StretchToParent();
    }
}

bool UIMainCanvas::OnOverlay(const Node& node) const {
    // Starts at the node itself, so the overlay layer counts as lying on the overlay.
    for (const Node* at = &node; at != nullptr; at = at->ParentNode()) {
        if (at == overlayChild.Get()) {
            return true;
        }
    }
    return false;
}

Handle<UIMainCanvas> Utility::CreateMainCanvas() {
    return Instantiate("Prefabs/MainCanvas")->GetComponent<UIMainCanvas>();
}

Handle<Node> Utility::MoveUIToMainCanvas(const Handle<Node>& obj, bool isOverlay) {
    const Handle<UIMainCanvas> existing = World::Current().FindComponent<UIMainCanvas>();
    return OnMoveUIToMainCanvas(obj, existing ? *existing : *CreateMainCanvas(), isOverlay);
}

Handle<Node> Utility::OnMoveUIToMainCanvas(const Handle<Node>& obj, const UIMainCanvas& mainCanvas,
                                           bool isOverlay) {
    // A child "Root" is the real content, and `obj` only its wrapper.
    const Handle<Node> root = obj->Find("Root");
    if (!root) {
        mainCanvas.AddUI(obj, isOverlay);
        return obj;
    }
    root->name = obj->name;
    // Root has to leave `obj` before that is destroyed, or it would go with its parent. Callers
    // must go on with the returned handle, since `obj` is gone in this case.
    mainCanvas.AddUI(root, isOverlay);
    obj->Destroy();
    return root;
}

}  // namespace qf
