/// The rows of the shop and of the promotions: a client copy of one server shop entry with its limit, which
/// knows how to fill a row and what its buy button does. They reach the game only through `ShopItemFunction`.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/database.h"
#include "engine/assets/texture.h"
#include "net/wire/records/shop.h"
#include "ui/kit/localization/localized_text.h"

namespace qf {

class Image;
class Node;
namespace Vusk::IAP {
class Remote;
}

/// The game's lookups, loaders and buy actions that the rows use; each may be unset.
class ShopItemFunction {
public:
    using OnSprite = std::function<void(Ref<Sprite>)>;
    using BuyResult = std::function<void(uint32_t shopId, bool success)>;

    struct Option {
        std::function<std::optional<std::string>(uint32_t id)> GetTitle;
        std::function<std::string(const std::string& key)> Localize;
        std::function<std::optional<std::string>(const std::string& productId)> GetIAPPrice;
        std::function<bool(uint32_t id)> IsInteractableFurniture;
        std::function<bool(uint32_t id)> IsPendingBuyItem;
        std::function<uint32_t(uint32_t id)> GetLocalBuyCount;
        std::function<const Database::ShopEntry*(uint32_t id)> GetShopIapEntry;
        std::function<void(CurrencyType type, Owner owner, OnSprite callback)> GetCurrencyImage;
        std::function<void(const std::string& name, Owner owner, OnSprite callback)> GetShopItemImage;
        std::function<void(uint32_t id, const std::string& titleKey, CurrencyType type, int price)>
            OnBuyNormal;
        std::function<void(uint32_t id)> OnBuyIAP;
        std::function<void(Owner owner, BuyResult action)> OnSubscribeBuyResult;
        std::function<void(Owner owner)> OnUnsubscribeBuyResult;
    };

    explicit ShopItemFunction(Option option) : option(std::move(option)) {}

    /// "shop_title_<id>" when the option has no answer.
    std::string GetTitle(uint32_t id) const;
    /// "??" when the option has no answer.
    std::string GetIAPPrice(const std::string& productId) const;
    /// The picture that the text "shop_image_<id>" names, so that each language may have its own.
    void GetShopImage(uint32_t id, const Handle<Image>& image) const;
    void GetCurrencyImage(CurrencyType type, const Handle<Image>& image) const;
    void BuyNormal(uint32_t id, CurrencyType currency, int price) const;
    void SubscribeBuyResult(Owner owner, BuyResult action) const;
    void UnsubscribeBuyResult(Owner owner) const;

    const Option& GetOption() const { return option; }

private:
    Option option;
};

/// What a row hands its item; each may be unset.
struct ShopRowWidgets {
    Handle<Image> image;
    Handle<LocalizedTextBase> title;
    Handle<Image> currency;
    Handle<LocalizedTextBase> price;
    Handle<Node> interactableNoti;
    std::function<void(bool shown, int count)> setRemain;
    std::function<void(bool shown, int seconds)> setDuration;
    std::function<void(const std::vector<FurnitureData::HomeGenerate>& list)> setHomeGenerate;
    std::function<void(Action buy)> onBuy;
    std::function<void(bool pending)> setPending;
};

class IShopItem {
public:
    virtual ~IShopItem() = default;

    virtual uint32_t Id() const = 0;
    virtual uint32_t Tab() const = 0;
    virtual void UpdateInfo(const ShopItemFunction& func, const ShopRowWidgets& row) const = 0;
    virtual void UpdateLocalize(const ShopItemFunction& func, const Handle<Image>& image,
                                const Handle<LocalizedTextBase>& title) const = 0;
};

class ShopItemInternal : public IShopItem {
protected:
    /// Mode 1 shows the count, mode 2 the count and a countdown, any other neither.
    static void UpdateRemainAndDuration(uint32_t mode, uint64_t remain, uint64_t duration,
                                        const std::function<void(bool, int)>& setRemain,
                                        const std::function<void(bool, int)>& setDuration);
};

/// A row bought with gold or silver.
class ShopItemNormal : public ShopItemInternal {
public:
    struct ClientShopNormalData {
        uint32_t id = 0;
        /// The server's currency index: 0 gold, 1 silver.
        uint32_t cost_type = 0;
        uint64_t cost_value = 0;
        uint32_t tab = 0;
        uint32_t mode = 0;
        uint64_t remain = 0;
        uint64_t duration = 0;
        std::vector<FurnitureData::HomeGenerate> homeGenerateList;
    };

    explicit ShopItemNormal(ClientShopNormalData data) : data(std::move(data)) {}

    uint32_t Id() const override { return data.id; }
    uint32_t Tab() const override { return data.tab; }
    void UpdateInfo(const ShopItemFunction& func, const ShopRowWidgets& row) const override;
    void UpdateLocalize(const ShopItemFunction& func, const Handle<Image>& image,
                        const Handle<LocalizedTextBase>& title) const override;

    ClientShopNormalData data;
};

/// A row bought through the store.
class ShopItemIAP : public ShopItemInternal {
public:
    struct ClientShopIAPData {
        uint32_t id = 0;
        std::string product_id;
        uint32_t tab = 0;
        uint32_t mode = 0;
        uint64_t remain = 0;
        uint64_t duration = 0;
    };

    explicit ShopItemIAP(ClientShopIAPData data) : data(std::move(data)) {}

    uint32_t Id() const override { return data.id; }
    uint32_t Tab() const override { return data.tab; }
    void UpdateInfo(const ShopItemFunction& func, const ShopRowWidgets& row) const override;
    void UpdateLocalize(const ShopItemFunction& func, const Handle<Image>& image,
                        const Handle<LocalizedTextBase>& title) const override;

    ClientShopIAPData data;
};

using ShopItems = std::vector<std::shared_ptr<IShopItem>>;

namespace Utility {

/// `onCheckActiveFeature(feature, onPass, onClose)` is the opener's check that buying may go ahead.
ShopItemFunction GetShopItemFunction(
    Vusk::IAP::Remote& iap,
    std::function<void(uint32_t feature, Action onPass, Action onClose)> onCheckActiveFeature);

ShopItemNormal::ClientShopNormalData toClientShopNormal(const std::vector<wire::ShopAttribute>& shopAttribute,
                                                        const wire::ShopNormalData& sd);
ShopItemIAP::ClientShopIAPData toClientShopIAP(const std::vector<wire::ShopAttribute>& shopAttribute,
                                               const wire::ShopIAPData& sd);

/// The normal entries, then the store entries, in the server's order.
ShopItems ToShopItems(const std::vector<wire::ShopNormalData>& shopNormal,
                      const std::vector<wire::ShopIAPData>& shopIAP,
                      const std::vector<wire::ShopAttribute>& shopAttribute);

}  // namespace Utility
}  // namespace qf
