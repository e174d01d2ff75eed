/*
 * Shows the badge with its icon and value.
 */
#include "ui/game/home_gen_slot.h"

#include <utility>

namespace qf {

QF_COMPONENT(UIHomeGenSlot);

void UIHomeGenSlot::Describe(Fields& fields) {
    fields("icon", icon);
    fields("valueText", valueText);
}

void UIHomeGenSlot::Setup(Ref<Sprite> sprite, uint32_t value) {
    // A badge hidden earlier becomes visible again whenever it is given a value.
    SetActive(true);
    icon->sprite = std::move(sprite);
    valueText->SetText("home_gen_value", {value});
}

}  // namespace qf
