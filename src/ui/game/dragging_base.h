/// Base of the cards that the player can drag.
#pragma once

#include "engine/canvas/pointer.h"
#include "engine/scene/component.h"

namespace qf {

class UIDraggingBase : public Component, public DragHandler {
public:
    void SetEnableDrag(bool enable) { draggingEnable = enable; }

    void OnDrag(const PointerEvent& event) override {
        if (draggingEnable) {
            DragStart(event);
        }
    }

    void OnEndDrag(const PointerEvent& event) override {
        if (draggingEnable) {
            EndDrag(event);
        }
    }

protected:
    /// For every movement, not only the first.
    virtual void DragStart(const PointerEvent& event) = 0;
    virtual void EndDrag(const PointerEvent& event) = 0;

private:
    bool draggingEnable = true;
};

}  // namespace qf
