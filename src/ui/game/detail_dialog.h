/// Says what an item or a piece of equipment is.
#pragma once

#include <string>

#include "ui/game/slot_script.h"
#include "ui/kit/dialogs/dialog.h"

namespace qf {

class UIDetailDialog : public UICloseable {
public:
    /// The texts are keys; rank 0 is none.
    struct Param {
        std::string name;
        uint32_t rank = 0;
        std::string desc;
    };

    void Describe(Fields& fields) override;
    void Setup(const Param& param);
    void SetImage(Ref<Sprite> sprite) { slot->SetImage(std::move(sprite)); }
    /// The count that the slot it was opened from shows, beside the picture; empty shows none.
    void SetQuantity(const std::string& quantity);

private:
    Handle<LocalizedTextBase> nameText;
    Handle<UIRank> uiRate;
    Handle<LocalizedTextBase> descText;
    Handle<SlotScript> slot;
    /// May be missing.
    Handle<LocalizedTextBase> amountText;
};

}  // namespace qf
