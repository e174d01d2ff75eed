/// Lists the items that are about to be used, for the player to confirm.
#pragma once

#include <functional>
#include <string>

#include "cats/selection/selection_entries.h"
#include "ui/game/dialog_builder.h"
#include "ui/game/slot_script.h"

namespace qf {

class UIUseItemDialog : public CloseUIEvent {
public:
    /// The texts are keys.
    struct Param {
        std::string Title;
        std::string Description;
        ItemEntries UsedItems;
        Action OnUseItem;
        std::function<void(const std::string& image, SpriteSetter)> OnLoadImage;
    };

    void Describe(Fields& fields) override;
    void Setup(const Param& param);

private:
    Handle<LocalizedTextBase> descriptionText;
    Handle<Node> slotParent;
    Template<SlotScript> slotTemplate;
    Handle<ButtonManager> useButton;
};

void CreateUseItemDialog(const DialogBuilder& builder, UIUseItemDialog::Param param);

}  // namespace qf
