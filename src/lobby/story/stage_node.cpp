/*
 * Shows one stage and keeps its clear mark in step with its toggle: SetClear and every change of
 * the toggle both end in UpdateClear, so their order does not matter.
 */
#include "lobby/story/stage_node.h"

#include "engine/canvas/image.h"
#include "engine/canvas/toggle.h"

namespace qf {

QF_COMPONENT(UIStageNode);

void UIStageNode::Describe(Fields& fields) {
    fields("stageImage", stageImage);
    fields("stageText", stageText);
    fields("toggle", toggle);
    fields("clear", clear);
    fields("currentStageNoti", currentStageNoti);
    fields("unpassedColor", unpassedColor);
}

void UIStageNode::OnCreated() {
    toggle->onValueChanged.Add(this, [this](bool) { UpdateClear(); });
}

void UIStageNode::SetStageImage(Ref<Sprite> sprite) {
    stageImage->sprite = std::move(sprite);
    // Takes the size from the sprite just assigned, so it has to follow the assignment.
    stageImage->SetNativeSize();
}

void UIStageNode::SetStageUnpassedColor() {
    stageImage->color = unpassedColor;
}

void UIStageNode::SetClear(bool value) {
    isClear = value;
    UpdateClear();
}

void UIStageNode::UpdateClear() {
    clear->SetActive(isClear && !toggle->IsOn());
}

}  // namespace qf
