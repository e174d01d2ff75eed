/// One item button of the match, with the timers of its effect and of the cooldown.
#pragma once

#include <cstdint>

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"

namespace qf {

/// Sits beside a `ButtonManager`. Each of its pictures and texts may be left out of a template.
class ItemSimulationSlot : public Component {
public:
    void Describe(Fields& fields) override;

    void SetBtnAction(Action action);
    void SetImage(Ref<Sprite> sprite);
    void SetInteractable(bool isActive);

    void UpdateEffectCooldown(uint32_t tick, uint32_t endTick, uint32_t durationTick);
    void UpdateItemCooldown(uint32_t tick, uint32_t endTick, uint32_t durationTick);
    void DisableCooldownText();

private:
    void OnCreated() override;

    Handle<Image> image;
    Handle<Node> cooldownObject;
    Handle<Text> timerText;
    Handle<Image> radialImage;
    Color nonInteractableTint{0.5F, 0.5F, 0.5F};
    Handle<Text> cooldownText;
};

}  // namespace qf
