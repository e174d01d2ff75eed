/*
 * Matches the dialog's message and buttons to the lists that are full. Each button closes the
 * dialog first and then runs its own action, if one was given.
 */
#include "inventory/inventory_full_dialog.h"

#include "ui/game/dialog_builder.h"

namespace qf {

QF_COMPONENT(UIInventoryFullDialog);

// The case of both lists is tested first, since either single test would also match it. With
// neither flag set, the general "inventory_full" is used.
std::string UIInventoryFullDialog::GetContentFromParam(const Param& param) {
    if (param.IsCatFull && param.IsEquipmentFull) {
        return "cat_and_equipment_inventory_full";
    }
    if (param.IsCatFull) {
        return "cat_inventory_full";
    }
    return param.IsEquipmentFull ? "equipment_inventory_full" : "inventory_full";
}

void CreateInventoryFullDialog(const DialogBuilder& builder, UIInventoryFullDialog::Param param) {
    builder.Open<UIInventoryFullDialog>(DialogBuilder::Prefix + "InventoryFullDialog", std::move(param));
}

void UIInventoryFullDialog::Describe(Fields& fields) {
    fields("contentText", contentText);
    fields("inventoryBtn", inventoryBtn);
    fields("myCatBtn", myCatBtn);
}

void UIInventoryFullDialog::Setup(const Param& param) {
    // Needs a `UIDialog` on the same node: the buttons close the window through it.
    UIDialog& dialog = *GetComponent<UIDialog>();
    if (contentText) {
        contentText->SetText(GetContentFromParam(param));
    }
    if (inventoryBtn) {
        inventoryBtn->SetActive(param.IsEquipmentFull);
        // The action is copied into the listener, because `param` is only a reference and may be
        // gone when the button is pressed.
        inventoryBtn->AddListener([&dialog, then = param.OnInventory] {
            dialog.DoClose();
            CallIfSet(then);
        });
    }
    if (myCatBtn) {
        myCatBtn->SetActive(param.IsCatFull);
        myCatBtn->AddListener([&dialog, then = param.OnEnterMyCat] {
            dialog.DoClose();
            CallIfSet(then);
        });
    }
    if (param.OnClose) {
        dialog.AddCloseEvent(param.OnClose);
    }
}

}  // namespace qf
