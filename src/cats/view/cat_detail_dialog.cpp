/*
 * Fills the popup with a cat's summary, its energy controls and the equipment it wears. A cat that
 * comes with a slot also gets the refill button and a subscription that keeps its energy current;
 * the rest of the popup stays as it was when set up.
 */
#include "cats/view/cat_detail_dialog.h"

#include <algorithm>

#include "cats/selection/energy_refill_window.h"
#include "core/state/loads.h"
#include "core/state/services.h"

namespace qf {

QF_COMPONENT(UICatDetailDialog);

void UICatDetailDialog::Describe(Fields& fields) {
    summary.Describe(fields);
    fields("catImage", catImage);
    fields("energyBtn", energyBtn);
    fields("slotTemplate", slotTemplate);
    fields("slotParent", slotParent);
    fields("noEquipment", noEquipment);
}

void UICatDetailDialog::Setup(const CatDetail& cat) {
    summary.Show(cat);
    // Separate from the button below: a cat that is no opponent but has no slot shows its energy
    // without a refill button.
    summary.energySlider->SetActive(!cat.modeOpponent);
    // Tests for presence and not for the number, as 0 is a slot like any other.
    energyBtn->SetActive(cat.slot.has_value());
    if (cat.slot) {
        OfferRefill(*cat.slot);
    }
    ShowEquipment(cat.equipment);
}

void UICatDetailDialog::OfferRefill(uint32_t slot) {
    energyBtn->AddAndReplaceListener([slot] { Utility::CreateRefillCatEnergyWindow(slot); });
    Utility::SubscribeUpdateCat(this, [this, slot](const UserData::CatData& changed) {
        // The subscription may report other cats too, so those in other slots are passed over.
        if (changed.Slot == slot) {
            summary.ShowEnergy(changed.cat.energy);
        }
    });
}

void UICatDetailDialog::ShowEquipment(const std::vector<wire::CatEquipment>& equipment) {
    // A piece taken off leaves its place empty, so one worn further on still counts.
    const bool wearsNothing =
        std::ranges::none_of(equipment, [](const auto& piece) { return piece.id != 0; });
    // Ids 0, 0, 12 hide the note, while 0, 0, 0 or an empty list shows it.
    noEquipment->SetActive(wearsNothing);
    for (const wire::CatEquipment& piece : equipment) {
        // Empty places are left out, so the pieces shown close up and their position says nothing
        // about the place they are worn in.
        if (piece.id != 0) {
            const Handle<SlotScript> slot = slotTemplate.Instantiate(slotParent);
            slot->Setup({.rank = piece.rank});
            slot->SetHoldToViewDetailById(SlotType::Equipment, piece.id, piece.rank, false);
            Utility::LoadEquipmentImageById(piece.id, slot, slot->ImageSetter());
        }
    }
}

}  // namespace qf
