/// The scene's canvas for windows, dialogs and overlays, made when it is first needed.
#pragma once

#include "engine/scene/component.h"

namespace qf {

class UIMainCanvas : public Component {
public:
    void Describe(Fields& fields) override;

    /// Puts `obj` on top of its layer. One that has a canvas of its own fills the layer.
    void AddUI(const Handle<Node>& obj, bool isOverlay = false) const;
    /// Whether `node` lies on the layer of the dialogs that open over the windows.
    bool OnOverlay(const Node& node) const;

private:
    Handle<Node> uiChild;
    Handle<Node> overlayChild;
};

namespace Utility {

Handle<UIMainCanvas> CreateMainCanvas();

/// Returns what it placed: `obj`, or its child "Root", which then takes its name and place.
Handle<Node> MoveUIToMainCanvas(const Handle<Node>& obj, bool isOverlay = false);
Handle<Node> OnMoveUIToMainCanvas(const Handle<Node>& obj, const UIMainCanvas& mainCanvas, bool isOverlay);

}  // namespace Utility
}  // namespace qf
