/// The dialog that says what the player lacks, with a button to the shop page that sells it.
#pragma once

#include "ui/kit/dialogs/dialog.h"
#include "ui/kit/localization/localized_text.h"

namespace qf {

class ButtonManager;

class UIInsufficientCurrency : public CloseUIEvent {
public:
    static constexpr auto TEMPLATE = "Dialogs/InsufficientCurrencyDialog";

    void Describe(Fields& fields) override;
    /// The shop button runs `onShop` and closes without running `onClose`; the close button runs `onClose`.
    void Setup(ILocalizedString title, ILocalizedString contentText, ILocalizedString shopLabel,
               Action onShop, Action onClose);

private:
    Handle<LocalizedTextBase> content;
    Handle<LocalizedTextBase> shopText;
    Handle<ButtonManager> shop;
};

}  // namespace qf
