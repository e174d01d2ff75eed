/// Fades, locks or lets touches through a node and everything below it.
#pragma once

#include "engine/canvas/placement.h"
#include "engine/scene/component.h"

namespace qf {

class CanvasGroup : public Component, public CanvasModifier {
public:
    void Describe(Fields& fields) override;
    void Modify(CanvasContext& context) const override;

    float alpha = 1;
    /// Whether the controls below react; they keep their look either way.
    bool interactable = true;
    bool catchesTouches = true;
};

}  // namespace qf
