/*
 * Fills a confirmation dialog with its texts and one slot per item, and has the use button run
 * `OnUseItem` along with closing the dialog.
 */
#include "cats/selection/use_item_dialog.h"

#include <utility>

namespace qf {

QF_COMPONENT(UIUseItemDialog);

void UIUseItemDialog::Describe(Fields& fields) {
    fields("descriptionText", descriptionText);
    fields("slotParent", slotParent);
    fields("slotTemplate", slotTemplate);
    fields("useButton", useButton);
}

void UIUseItemDialog::Setup(const Param& param) {
    GetComponent<UIDialog>()->SetTitle(param.Title);
    descriptionText->SetText(param.Description);
    // The listener and the slots below are added to what is there already, so `Setup` is meant to
    // run once per dialog.
    useButton->AddListener(ThenClose(param.OnUseItem));
    for (const ItemSelectionEntry& item : param.UsedItems) {
        const Handle<SlotScript> slot = slotTemplate.Instantiate(slotParent);
        slot->Setup({.quantity = item.quantity});
        slot->SetHoldToViewDetailById(SlotType::Item, item.id);
        // The caller chooses how to load the image, and receives a setter through which the slot
        // takes the sprite.
        CallIfSet(param.OnLoadImage, item.image, slot->ImageSetter());
    }
}

void CreateUseItemDialog(const DialogBuilder& builder, UIUseItemDialog::Param param) {
    builder.Open<UIUseItemDialog>(DialogBuilder::Prefix + "UseItemDialog", std::move(param));
}

}  // namespace qf
