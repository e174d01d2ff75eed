#include "shop/checks/currency_check.h"

#include "core/loading/resource_loader.h"
#include "core/state/services.h"
#include "net/client/network_helper.h"
#include "ui/game/dialog_builder.h"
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

namespace Utility {

void CheckCurrencyExchange(CurrencyType type, int cost, const Action& callback, Action onClose) {
    if (std::cmp_greater_equal(static_cast<int32_t>(CurrentUserData().GetCurrency(type)), cost)) {
        CallIfSet(callback);
        return;
    }
    CreateInsufficientCurrenyDialog(type, {}, std::move(onClose));
}

void CreateInsufficientCurrenyDialog(CurrencyType type, std::string contentKey, Action onClose) {
    const DialogBuilder& dialogs = CurrentDialogBuilder();
    const ShopType page = GetShopTypeFromCurrency(type);
    dialogs.Load<UIInsufficientCurrency>(
        UIInsufficientCurrency::TEMPLATE,
        [&dialogs, type, page, contentKey, onClose](UIInsufficientCurrency& body) {
            body.Setup(
                LocalizedString("notice"), dialogs.InsufficientCurrencyText(type, contentKey),
                LocalizedString("go_to_shop"), [page] { SendShopRequest(page); }, onClose);
        });
}

ShopType GetShopTypeFromCurrency(CurrencyType currencyType) {
    switch (currencyType) {
        case CurrencyType::Ticket_Single:
        case CurrencyType::Ticket_Multi:
        case CurrencyType::Ticket_Sweep:
        case CurrencyType::Fusion:
            return ShopType::Fusion;
        default:
            return ShopType::Money;
    }
}

void SendShopRequest(ShopType type) {
    NetworkHelper::SendShopRequest(static_cast<uint32_t>(type));
}

void SendShopPromotionRequest(uint32_t type) {
    NetworkHelper::SendShopPromotionRequest(type);
}

}  // namespace Utility
}  // namespace qf
