/// Says which lists are full, and offers the way to make room.
#pragma once

#include "ui/kit/buttons/button_manager.h"
#include "ui/kit/dialogs/dialog.h"

namespace qf {

class DialogBuilder;

class UIInventoryFullDialog : public Component {
public:
    struct Param {
        bool IsCatFull = false;
        bool IsEquipmentFull = false;
        Action OnInventory{};
        Action OnEnterMyCat{};
        Action OnClose{};
    };

    static std::string GetContentFromParam(const Param& param);

    void Describe(Fields& fields) override;
    void Setup(const Param& param);

private:
    Handle<LocalizedTextBase> contentText;
    Handle<ButtonManager> inventoryBtn;
    Handle<ButtonManager> myCatBtn;
};

/// Opens the dialog above whatever is shown.
void CreateInventoryFullDialog(const DialogBuilder& builder, UIInventoryFullDialog::Param param);

}  // namespace qf
