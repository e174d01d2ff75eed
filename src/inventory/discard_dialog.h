/// Asks how many of a stack to throw away, and sends that.
#pragma once

#include <cstdint>

#include "engine/canvas/text_field.h"
#include "ui/game/slot_script.h"
#include "ui/kit/buttons/button_manager.h"
#include "ui/kit/dialogs/dialog.h"

namespace qf {

/// The body of a dialog: it closes through the dialog's frame.
class UIDiscardDialog : public Component {
public:
    struct Param {
        SlotType type = SlotType::Item;
        uint32_t slot = 0;
        /// How many the stack holds.
        uint32_t quantity = 0;
    };

    void Describe(Fields& fields) override;
    void Setup(Param setup);

private:
    std::optional<uint32_t> Typed() const;
    void Step(int delta);
    void EnableButtons(uint32_t quantity) const;
    void ShowLimit() const;
    void Discard();

    Handle<TextField> quantityField;
    Handle<ButtonManager> discardBtn;
    Handle<ButtonManager> increaseBtn;
    Handle<ButtonManager> decreaseBtn;
    Handle<LocalizedTextBase> limitText;
    Param param;
};

}  // namespace qf
