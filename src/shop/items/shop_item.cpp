/*
 * Turns the server's shop entries into row objects and fills row widgets from them. `ToShopItems`
 * copies the entries and joins each to its limit by id, and `UpdateInfo` then pushes texts,
 * pictures, limit and buy action into the widgets a row offers. A press on buy goes back through
 * the functions in `ShopItemFunction::Option`. `GetShopItemFunction` binds these to the game: a
 * normal purchase passes a confirm dialog, the feature check and the currency check before it is
 * sent, while a store purchase is marked pending and sent at once.
 */
#include "shop/items/shop_item.h"

#include <algorithm>

#include "core/loading/format.h"
#include "core/loading/resource_loader.h"
#include "core/state/game_state.h"
#include "core/state/services.h"
#include "data/tables/enum_utility.h"
#include "engine/canvas/image.h"
#include "house/codec/home_codec.h"
#include "net/client/network_helper.h"
#include "shop/checks/currency_check.h"
#include "shop/purchases/remote_shop_iap.h"
#include "ui/game/dialog_builder.h"
#include "ui/kit/localization/localized_text.h"

namespace qf {

// The result is a text key and not yet display text; the confirm dialog looks it up before showing
// it. An unset function and one that finds nothing share the fallback, so id 12 gives
// "shop_title_12" in both cases.
std::string ShopItemFunction::GetTitle(uint32_t id) const {
    std::optional<std::string> title = option.GetTitle ? option.GetTitle(id) : std::nullopt;
    return title.value_or(fmt::format("shop_title_{}", id));
}

std::string ShopItemFunction::GetIAPPrice(const std::string& productId) const {
    std::optional<std::string> price = option.GetIAPPrice ? option.GetIAPPrice(productId) : std::nullopt;
    return price.value_or("??");
}

void ShopItemFunction::GetShopImage(uint32_t id, const Handle<Image>& image) const {
    if (!option.GetShopItemImage) {
        return;
    }
    const std::string key = fmt::format("shop_image_{}", id);
    const std::string name = option.Localize ? option.Localize(key) : std::string();
    // The handle serves as the owner of the load and is tested again on arrival, because the row
    // may be gone by the time the sprite comes.
    option.GetShopItemImage(name, image, [image](Ref<Sprite> sprite) {
        if (image) {
            image->sprite = std::move(sprite);
        }
    });
}

void ShopItemFunction::GetCurrencyImage(CurrencyType type, const Handle<Image>& image) const {
    if (!option.GetCurrencyImage) {
        return;
    }
    option.GetCurrencyImage(type, image, [image](Ref<Sprite> sprite) {
        if (image) {
            image->sprite = std::move(sprite);
            // Makes the icon opaque once it has its sprite, so an image kept transparent until
            // then appears. The other colour channels keep their values.
            image->color.a = 1;
        }
    });
}

void ShopItemFunction::BuyNormal(uint32_t id, CurrencyType currency, int price) const {
    if (option.OnBuyNormal) {
        option.OnBuyNormal(id, GetTitle(id), currency, price);
    }
}

void ShopItemFunction::SubscribeBuyResult(Owner owner, BuyResult action) const {
    if (option.OnSubscribeBuyResult) {
        option.OnSubscribeBuyResult(std::move(owner), std::move(action));
    }
}

void ShopItemFunction::UnsubscribeBuyResult(Owner owner) const {
    if (option.OnUnsubscribeBuyResult) {
        option.OnUnsubscribeBuyResult(std::move(owner));
    }
}

void ShopItemInternal::UpdateRemainAndDuration(uint32_t mode, uint64_t remain, uint64_t duration,
                                               const std::function<void(bool, int)>& setRemain,
                                               const std::function<void(bool, int)>& setDuration) {
    // Clamped before the cast, because the setters take an int. A remain of 3,000,000,000 becomes
    // 2,147,483,647; a bare cast would give -1,294,967,296, and the promotion banner reads a count
    // of zero or less as sold out.
    const int count = static_cast<int>(std::min<uint64_t>(remain, INT32_MAX));
    const int seconds = static_cast<int>(std::min<uint64_t>(duration, INT32_MAX));
    const bool limited = mode == 1 || mode == 2;
    // Both setters are called in every mode, so a row that showed another item before is cleared
    // as well. Mode 1 with remain 3 and duration 60 sends (true, 3) and (false, 0); mode 0 sends
    // (false, 0) twice.
    CallIfSet(setRemain, limited, limited ? count : 0);
    CallIfSet(setDuration, mode == 2, mode == 2 ? seconds : 0);
}

void ShopItemNormal::UpdateLocalize(const ShopItemFunction& func, const Handle<Image>& image,
                                    const Handle<LocalizedTextBase>& title) const {
    if (title) {
        title->SetText(func.GetTitle(data.id));
    }
    func.GetShopImage(data.id, image);
}

void ShopItemNormal::UpdateInfo(const ShopItemFunction& func, const ShopRowWidgets& row) const {
    UpdateLocalize(func, row.image, row.title);
    if (row.price) {
        row.price->SetNonLocalizedText(Utility::NumberFormat(static_cast<int32_t>(data.cost_value)));
    }
    if (row.interactableNoti) {
        const auto& interactable = func.GetOption().IsInteractableFurniture;
        // Set in both directions: the mark is switched off when the item is not interactable or
        // when there is no function to ask.
        row.interactableNoti->SetActive(interactable && interactable(data.id));
    }
    const CurrencyType currency = EnumUtility::ConvertCurrencyFromServer(data.cost_type);
    func.GetCurrencyImage(currency, row.currency);
    UpdateRemainAndDuration(data.mode, data.remain, data.duration, row.setRemain, row.setDuration);
    // The list is sent even when it is empty, so a row reused after a piece of furniture can drop
    // the old entries.
    CallIfSet(row.setHomeGenerate, data.homeGenerateList);
    if (row.onBuy) {
        // The button gets its own copies of the functions, id, currency and price, so it depends
        // neither on this item nor on the caller's `func` staying alive. It buys at the price the
        // row was filled with.
        row.onBuy([func, id = data.id, currency, price = static_cast<int32_t>(data.cost_value)] {
            func.BuyNormal(id, currency, price);
        });
    }
}

void ShopItemIAP::UpdateLocalize(const ShopItemFunction& func, const Handle<Image>& image,
                                 const Handle<LocalizedTextBase>& title) const {
    if (title) {
        title->SetText(func.GetTitle(data.id));
    }
    func.GetShopImage(data.id, image);
}

void ShopItemIAP::UpdateInfo(const ShopItemFunction& func, const ShopRowWidgets& row) const {
    const ShopItemFunction::Option& option = func.GetOption();
    // The promotion rows pass neither widget, since they show loaded art and set the name
    // themselves. Here a row must offer both to get either of them filled.
    if (row.image && row.title) {
        UpdateLocalize(func, row.image, row.title);
    }
    if (row.price) {
        row.price->SetNonLocalizedText(func.GetIAPPrice(data.product_id));
    }
    if (row.currency) {
        // A store price comes as finished text and the entry has no currency type, so there is no
        // icon to show beside it.
        row.currency->GetNode().SetActive(false);
    }
    const uint64_t local = option.GetLocalBuyCount ? option.GetLocalBuyCount(data.id) : 0;
    // The smaller of the server's count and the local one wins: server 3 and local 1 show 1.
    // Without a limit mode the count is not used.
    UpdateRemainAndDuration(data.mode, std::min(data.remain, local), data.duration, row.setRemain,
                            row.setDuration);
    // Sent after the limit, because the promotion window sets its button from the pending state
    // together with the sold-out state that `setRemain` has just stored.
    CallIfSet(row.setPending, option.IsPendingBuyItem && option.IsPendingBuyItem(data.id));
    if (row.onBuy) {
        row.onBuy([onBuy = option.OnBuyIAP, id = data.id] { CallIfSet(onBuy, id); });
    }
}

namespace Utility {
namespace {

// Copies the limit of the first attribute with this id. An entry without one keeps its defaults,
// and mode 0 means no limit there, so its remain of 0 does not mean sold out.
void ApplyAttribute(const std::vector<wire::ShopAttribute>& attributes, uint32_t id, uint32_t& mode,
                    uint64_t& remain, uint64_t& duration) {
    const auto found = std::ranges::find(attributes, id, &wire::ShopAttribute::id);
    if (found != attributes.end()) {
        mode = found->mode;
        remain = found->remain;
        duration = found->duration;
    }
}

void BuyNormal(const std::function<void(uint32_t, Action, Action)>& onCheckActiveFeature, uint32_t id,
               const std::string& name, CurrencyType type, int price) {
    // Runs only after the dialog and the feature check, long after this function has returned, so
    // it holds everything by value.
    const auto buy = [type, price, id] {
        CheckCurrencyExchange(type, price, [id] { NetworkHelper::SendShopNormalBuy(id); });
    };
    CurrentDialogBuilder().CreateConfirmDialog({
        .Title = "shop_purchase_confirm_title",
        .Content = "shop_purchase_confirm_content",
        .Confirm = "confirm",
        .Close = "cancel",
        .OnConfirm =
            [onCheckActiveFeature, buy] {
                // The purchase is handed to the check as its `onPass` action instead of being run
                // here. Without a check, confirming sends nothing.
                if (onCheckActiveFeature) {
                    onCheckActiveFeature(static_cast<uint32_t>(ActiveFeature::INV_CAT_EQUIPMENT_ITEM), buy,
                                         {});
                }
            },
        .OnClose = {},
        .args = {LocalizedTextCenter::GetText(name)},
    });
}

}  // namespace

// The returned functions hold references to `iap`, the database, the loader and the pending store
// purchases, so all four must outlive every row, window and button that keeps a copy. The services
// are looked up once, now, and not at each use.
ShopItemFunction GetShopItemFunction(Vusk::IAP::Remote& iap,
                                     std::function<void(uint32_t, Action, Action)> onCheckActiveFeature) {
    RemoteShopIap& shopIap = CurrentRemoteShopIap();
    const Database& database = CurrentDatabase();
    const ResourceLoader& loader = CurrentResourceLoader();
    return ShopItemFunction({
        .GetTitle = [&database](uint32_t id) { return database.GetShopTitle(static_cast<int>(id)); },
        .Localize = [](const std::string& key) { return LocalizedTextCenter::GetText(key); },
        .GetIAPPrice = [&iap](const std::string& productId) -> std::optional<std::string> {
            const std::optional<Vusk::IAP::ProductDetails> details = iap.GetProductDetails(productId);
            return details ? details->Price : "-";
        },
        .IsInteractableFurniture = [](uint32_t id) { return IsInteractableFurnitureFromItemId(id); },
        .IsPendingBuyItem = [&shopIap](uint32_t id) { return shopIap.IsPendingPurchase(id); },
        .GetLocalBuyCount = [&shopIap](uint32_t id) { return shopIap.GetPurchaseProductRemain(id); },
        .GetShopIapEntry = [&database](uint32_t id) { return database.GetShopIapEntryById(id); },
        .GetCurrencyImage =
            [&loader](CurrencyType type, Owner owner, ShopItemFunction::OnSprite callback) {
                loader.LoadCurrency(type, std::move(owner), std::move(callback));
            },
        .GetShopItemImage =
            [&loader](const std::string& name, Owner owner, ShopItemFunction::OnSprite callback) {
                loader.LoadShopItem(name, std::move(owner), std::move(callback));
            },
        .OnBuyNormal = [onCheckActiveFeature](
                           uint32_t id, const std::string& name, CurrencyType type,
                           int price) { BuyNormal(onCheckActiveFeature, id, name, type, price); },
        .OnBuyIAP =
            [&shopIap](uint32_t id) {
                // Marked before the request goes out, so the item is already pending when an
                // answer to it comes in.
                shopIap.AddShopItemPending(id);
                NetworkHelper::SendShopIAPBuy(id);
            },
        .OnSubscribeBuyResult =
            [&shopIap](Owner owner, ShopItemFunction::BuyResult action) {
                shopIap.SubscribeShopBuyResult(std::move(owner), std::move(action));
            },
        .OnUnsubscribeBuyResult = [&shopIap](Owner owner) { shopIap.UnsubscribeShopBuyResult(owner); },
    });
}

ShopItemNormal::ClientShopNormalData toClientShopNormal(const std::vector<wire::ShopAttribute>& shopAttribute,
                                                        const wire::ShopNormalData& sd) {
    ShopItemNormal::ClientShopNormalData data{
        .id = sd.id, .cost_type = sd.cost_type, .cost_value = sd.cost_value, .tab = sd.tab};
    // Items that are not furniture have no such record and keep an empty list.
    if (const FurnitureData* furniture = CurrentDatabase().GetFurnitureDataByItemId(sd.id)) {
        data.homeGenerateList = furniture->Gen;
    }
    ApplyAttribute(shopAttribute, sd.id, data.mode, data.remain, data.duration);
    return data;
}

ShopItemIAP::ClientShopIAPData toClientShopIAP(const std::vector<wire::ShopAttribute>& shopAttribute,
                                               const wire::ShopIAPData& sd) {
    ShopItemIAP::ClientShopIAPData data{.id = sd.id, .product_id = sd.product_id, .tab = sd.tab};
    ApplyAttribute(shopAttribute, sd.id, data.mode, data.remain, data.duration);
    return data;
}

ShopItems ToShopItems(const std::vector<wire::ShopNormalData>& shopNormal,
                      const std::vector<wire::ShopIAPData>& shopIAP,
                      const std::vector<wire::ShopAttribute>& shopAttribute) {
    ShopItems items;
    for (const wire::ShopNormalData& entry : shopNormal) {
        items.push_back(std::make_shared<ShopItemNormal>(toClientShopNormal(shopAttribute, entry)));
    }
    for (const wire::ShopIAPData& entry : shopIAP) {
        items.push_back(std::make_shared<ShopItemIAP>(toClientShopIAP(shopAttribute, entry)));
    }
    return items;
}

}  // namespace Utility
}  // namespace qf
