/*
 * Fills a cat's card in one pass, deciding what an opponent's card may show. The setter of the
 * card's picture goes to `loadImage` at once and is kept for `callback`, so a click can change the
 * picture later.
 */
#include "cats/view/cat_profile_card.h"

#include <utility>

#include "data/formulas/cat_classes.h"
#include "engine/canvas/slider.h"
#include "ui/kit/buttons/button_manager.h"

namespace qf {

QF_COMPONENT(UICatProfile);

void UICatProfile::Describe(Fields& fields) {
    fields("slot", slot);
    fields("nameText", nameText);
    fields("energySlider", energySlider);
    fields("plate", plate);
}

void UICatProfile::Setup(Param param) {
    const SpriteSetter setImage = slot->ImageSetter();
    // `onClick` wins when both are set, and `callback` is then not used.
    if (param.onClick) {
        slot->SetBtnAction(std::move(param.onClick));
    } else {
        slot->SetBtnAction(
            [callback = std::move(param.callback), setImage] { CallIfSet(callback, setImage); });
    }
    CallIfSet(param.loadImage, setImage);
    slot->GetComponent<ButtonManager>()->AddHoldListender(std::move(param.holdCallback));

    const bool showsName = !param.name.empty() && !param.isOpponent;
    nameText->SetActive(showsName);
    nameText->SetPlayerText(param.name);

    const bool showsStrength = !param.isOpponent || param.isArena;
    energySlider->SetActive(showsStrength);
    if (plate) {
        plate->SetActive(showsName || showsStrength);
    }
    energySlider->SetValue(Utility::GetEnergy(param.energy));
    // Rank 0 stands in for the real one on an opponent's card outside the arena, so the stars are
    // withheld together with the energy.
    slot->Setup({.rank = showsStrength ? param.rank : 0});
}

}  // namespace qf
