/*
 * Fills in whichever parts the template has: each handle is tested, so a missing text or button is
 * passed over.
 */
#include "ui/game/insufficient_currency.h"

#include "ui/kit/buttons/button_manager.h"

namespace qf {

QF_COMPONENT(UIInsufficientCurrency);

void UIInsufficientCurrency::Describe(Fields& fields) {
    fields("content", content);
    fields("shopText", shopText);
    fields("shop", shop);
}

void UIInsufficientCurrency::Setup(ILocalizedString title, ILocalizedString contentText,
                                   ILocalizedString shopLabel, Action onShop, Action onClose) {
    // The title and `onClose` belong to the frame on the same node; without one, `onClose` is
    // dropped.
    const Handle<UIDialog> frame = GetComponent<UIDialog>();
    if (frame) {
        frame->SetTitle(std::move(title));
        frame->AddCloseEvent(std::move(onClose));
    }
    if (content) {
        content->SetText(std::move(contentText));
    }
    if (shopText) {
        shopText->SetText(std::move(shopLabel));
    }
    if (shop) {
        shop->AddListener(ThenClose(std::move(onShop)));
    }
}

}  // namespace qf
