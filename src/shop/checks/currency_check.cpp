/*
 * Checks a balance against a cost, then either carries on or opens a dialog that can send the
 * player to the matching shop page. Nothing is deducted here; paying is left to the callback.
 */
#include "shop/checks/currency_check.h"

#include "core/loading/resource_loader.h"
#include "core/state/services.h"
#include "net/client/network_helper.h"
#include "ui/game/dialog_builder.h"

namespace qf {

namespace Utility {

void CheckCurrencyExchange(CurrencyType type, int cost, const Action& callback, Action onClose) {
    // Having exactly the cost is enough: 100 against 100 passes, 99 opens the dialog.
    if (std::cmp_greater_equal(static_cast<int32_t>(CurrentUserData().GetCurrency(type)), cost)) {
        CallIfSet(callback);
        return;
    }
    const ShopType page = GetShopTypeFromCurrency(type);
    CurrentDialogBuilder().CreateInsufficientCurrenyDialog(
        type, [page] { SendShopRequest(page); }, std::move(onClose));
}

ShopType GetShopTypeFromCurrency(CurrencyType currencyType) {
    switch (currencyType) {
        case CurrencyType::Ticket_Single:
        case CurrencyType::Ticket_Multi:
        case CurrencyType::Ticket_Sweep:
        case CurrencyType::Fusion:
            return ShopType::Fusion;
        // A currency not listed above, including one added later, leads to the Money page.
        default:
            return ShopType::Money;
    }
}

void SendShopRequest(ShopType type) {
    // The enum's position is what gets sent: Money is 0 and Fusion is 1, so reordering ShopType
    // changes the request.
    NetworkHelper::SendShopRequest(static_cast<uint32_t>(type));
}

void SendShopPromotionRequest(uint32_t type) {
    NetworkHelper::SendShopPromotionRequest(type);
}

}  // namespace Utility
}  // namespace qf
