/*
 * Fills the window from a list of prices: a silver or gold price switches on its button, whose
 * press reports the currency to the caller, and a change of the room index closes the window.
 * Setup keeps the unsubscribe callback that OnDestroyed later calls with the same owner.
 */
#include "house/ui/buy_room_view.h"

#include "core/loading/format.h"
#include "core/state/window_controller.h"

namespace qf {

QF_COMPONENT(BuyRoomView);

void BuyRoomView::Describe(Fields& fields) {
    fields("description", description);
    fields("silverBuyButton", silverBuyButton);
    fields("goldBuyButton", goldBuyButton);
}

void BuyRoomView::Setup(Param param) {
    description->SetText(std::move(param.Description));
    for (const BuyRoomCost& cost : param.Costs) {
        const Handle<AssetLoadingButton> button = cost.Currency == CurrencyType::Silver ? silverBuyButton
                                                  : cost.Currency == CurrencyType::Gold
                                                      ? goldBuyButton
                                                      : Handle<AssetLoadingButton>{};
        // Also skips a price whose button isn't bound in the layout.
        if (!button) {
            continue;
        }
        button->SetActive(true);
        // The press handler holds its own copy of OnBuy, since `param` ends with Setup.
        button->Setup(
            Utility::NumberFormat(cost.Cost),
            [onBuy = param.OnBuy, currency = cost.Currency] { CallIfSet(onBuy, currency); },
            cost.OnLoadImage);
    }
    onUnsubscribeRoomIndex = std::move(param.OnUnsubscribeRoomIndex);
    if (param.OnSubscribeRoomIndex) {
        // The bought room becomes the current one, and the window has done its work.
        param.OnSubscribeRoomIndex(this, [](int) { WindowController::DoClose(); });
    }
}

void BuyRoomView::OnDestroyed() {
    CallIfSet(onUnsubscribeRoomIndex, Owner(this));
}

}  // namespace qf
