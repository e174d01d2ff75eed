/// Lets the player spend only what they have, tells them when it is not enough, and sends them to the shop
/// page that sells it.
#pragma once

#include "data/tables/enums.h"
#include "engine/base/event.h"

namespace qf {

namespace Utility {

/// The shop's pages, in the order of its tabs.
enum class ShopType { Money, Fusion, Outfit, Furniture };

/// Runs `callback` at once when the player can pay. Otherwise a dialog says what is lacking, and `onClose`
/// runs when the player closes it.
void CheckCurrencyExchange(CurrencyType type, int cost, const Action& callback, Action onClose = {});

/// Money for silver, gold and none; Fusion for the tickets and fusion points.
ShopType GetShopTypeFromCurrency(CurrencyType currencyType);
/// The shop opens when the server's list arrives.
void SendShopRequest(ShopType type);
void SendShopPromotionRequest(uint32_t type);

}  // namespace Utility
}  // namespace qf
