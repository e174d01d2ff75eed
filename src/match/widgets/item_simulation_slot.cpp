/*
 * Drives one item button: its click action, its picture and tint, and two countdowns worked out
 * from match ticks. The caller passes the current and the final tick on each update, so the slot
 * keeps no time of its own. Parts that a template leaves out are skipped.
 */
#include "match/widgets/item_simulation_slot.h"

#include "match_engine/const.h"
#include "ui/kit/buttons/button_manager.h"

namespace qf {
namespace {

// Returns 0 once the end is reached. The check comes first because the ticks are unsigned: from
// tick 120 to end 100 the difference would wrap to over four billion.
float SecondsBetween(uint32_t tick, uint32_t endTick) {
    return endTick > tick ? static_cast<float>(endTick - tick) / Qen::Const::TICK_PER_SECOND : 0;
}

}  // namespace

QF_COMPONENT(ItemSimulationSlot);

void ItemSimulationSlot::Describe(Fields& fields) {
    fields("image", image);
    fields("cooldownObject", cooldownObject);
    fields("timerText", timerText);
    fields("radialImage", radialImage);
    fields("nonInteractableTint", nonInteractableTint);
    fields("cooldownText", cooldownText);
}

void ItemSimulationSlot::OnCreated() {
    if (cooldownObject) {
        // Starts hidden; `SetInteractable` also reads this state to decide on the tint.
        cooldownObject->SetActive(false);
    }
}

void ItemSimulationSlot::SetBtnAction(Action action) {
    if (const Handle<ButtonManager> button = GetComponent<ButtonManager>()) {
        button->AddAndReplaceListener(std::move(action));
    }
}

void ItemSimulationSlot::SetImage(Ref<Sprite> sprite) {
    if (image) {
        image->sprite = std::move(sprite);
    }
}

void ItemSimulationSlot::SetInteractable(bool isActive) {
    if (const Handle<ButtonManager> button = GetComponent<ButtonManager>()) {
        button->Interatable(isActive);
    }
    // While the effect's timer is shown, the picture keeps its colour and only the button changes.
    if (image && !(cooldownObject && cooldownObject->ActiveSelf())) {
        image->color = isActive ? Color::WHITE : nonInteractableTint;
    }
}

void ItemSimulationSlot::UpdateEffectCooldown(uint32_t tick, uint32_t endTick, uint32_t durationTick) {
    const float seconds = SecondsBetween(tick, endTick);
    if (cooldownObject) {
        cooldownObject->SetActive(true);
    }
    if (timerText) {
        timerText->SetPlainText(std::to_string(ToInt(seconds)));
    }
    if (radialImage) {
        // Compares the seconds left with the full duration, rounded to whole seconds.
        radialImage->fillAmount = Progress(seconds, std::nearbyint(SecondsBetween(0, durationTick)));
    }
}

// Shows text only, so the duration is not used.
void ItemSimulationSlot::UpdateItemCooldown(uint32_t tick, uint32_t endTick, uint32_t) {
    if (cooldownText) {
        cooldownText->SetActive(true);
        cooldownText->SetPlainText(std::to_string(ToInt(SecondsBetween(tick, endTick))));
    }
}

void ItemSimulationSlot::DisableCooldownText() {
    if (cooldownText) {
        cooldownText->SetActive(false);
    }
}

}  // namespace qf
