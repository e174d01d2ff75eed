/// Lets the player spend only what they have, tells them when it is not enough, and sends them to the shop
/// page that sells it.
#pragma once

#include "data/tables/enums.h"
#include "ui/kit/dialogs/dialog.h"
#include "ui/kit/localization/localized_text.h"

namespace qf {

class ButtonManager;

/// The body of the dialog that says what is lacking, with a button to the shop.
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

namespace Utility {

/// The shop's pages, in the order of its tabs.
enum class ShopType { Money, Fusion, Outfit, Furniture };

/// Runs `callback` at once when the player can pay. Otherwise a dialog says what is lacking, and `onClose`
/// runs when the player closes it.
void CheckCurrencyExchange(CurrencyType type, int cost, const Action& callback, Action onClose = {});

/// `contentKey` replaces the sentence that names the currency. The shop button asks for the page that sells
/// it.
void CreateInsufficientCurrenyDialog(CurrencyType type, std::string contentKey = {}, Action onClose = {});

/// Money for silver, gold and none; Fusion for the tickets and fusion points.
ShopType GetShopTypeFromCurrency(CurrencyType currencyType);
/// The shop opens when the server's list arrives.
void SendShopRequest(ShopType type);
void SendShopPromotionRequest(uint32_t type);

}  // namespace Utility
}  // namespace qf
