/// The promotions: banners of the special offers, each with its store price and a buy button, and the
/// pop-up of one offer, which also shows by itself with the day's offer at the lobby's start.
#pragma once

#include <array>
#include <map>
#include <optional>

#include "engine/scene/template.h"
#include "shop/items/shop_item.h"
#include "ui/kit/buttons/button_manager.h"
#include "ui/kit/dialogs/dialog.h"

namespace qf {

class PageSelecter;
class SingleSelect;
class UIHeader;

using OnPromotionArt = std::function<void(uint32_t id, std::function<void(Handle<Node>)> callback)>;

/// One offer's banner.
class PromotionBanner : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(Action onShowItemInfo,
               const std::function<void(std::function<void(Handle<Node>)>)>& onLoadBanner, Action onComplete);
    void UpdateData(const IShopItem& data, const ShopItemFunction& func);
    void UpdateDataAttribute(const wire::ShopAttribute& attribute);
    void SetRemain(bool isRemain, int count);
    void SetAlreadyBuy(bool isAlreadyBuy);
    void SetBuyButtonInteract(bool isInteract);
    /// Runs after the remaining count, so a used-up offer stays locked whether or not it is pending.
    void SetBuyPending(bool isPending) { SetBuyButtonInteract(!isPending && !isAlreadyBuy); }
    void SetBuyButton(Action onBuy);

private:
    bool isAlreadyBuy = false;
    Handle<Node> bannerParent;
    Handle<Node> lockBanner;
    Handle<ButtonManager> buyButton;
    Handle<ButtonManager> bannerButton;
    Handle<LocalizedTextBase> price;
    /// The offer's name, shown only when its art cannot be downloaded, since the art names it otherwise.
    Handle<LocalizedTextBase> plainName;
};

/// One page of banners.
class UIPromotionList : public Component {
public:
    struct Param {
        ShopItemFunction ShopFunc;
        ShopItems Items;
        std::function<void(std::shared_ptr<IShopItem>, const ShopItemFunction&)> OnShowItemInfo;
        OnPromotionArt OnLoadPromotionBanner;
    };

    void Describe(Fields& fields) override;
    void Setup(Param newParam, Action onComplete);
    void UpdateItemAttribute(const wire::ShopAttribute& attribute, size_t index);
    void UpdateBuyResult(size_t index);

private:
    Handle<Node> itemParent;
    Template<PromotionBanner> bannerTemplate;
    bool isAlreadySetup = false;
    std::optional<Param> param;
    std::vector<Handle<PromotionBanner>> banners;
};

/// The pop-up of one offer.
class UIPromotionWindow : public UICloseable {
public:
    struct Param {
        std::shared_ptr<IShopItem> Item;
        ShopItemFunction ShopFunc;
        OnPromotionArt OnLoadPromotionWindow;
    };

    void Describe(Fields& fields) override;
    void Setup(Param newParam);
    void SetRemain(bool isRemain, int count);
    void SetBuyButtonInteract(bool isPending);
    void SetBuyButton(Action onBuy);

private:
    bool isSoldOut = false;
    Handle<Node> windowParent;
    Handle<LocalizedTextBase> priceText;
    Handle<ButtonManager> buyButton;
    /// As in the banner.
    Handle<LocalizedTextBase> plainName;
    std::optional<Param> param;
};

class UIPromotion : public Component {
public:
    enum class Type { Newbie, Max };
    static constexpr size_t PAGES = static_cast<size_t>(Type::Max);

    struct Param {
        UIPromotion::Type Type = UIPromotion::Type::Newbie;
        ShopItemFunction ShopFunc;
        std::array<ShopItems, PAGES> Items;
        OnPromotionArt OnLoadPromotion;
        std::function<void(std::shared_ptr<IShopItem>, const ShopItemFunction&,
                           std::function<void(Handle<UICloseable>)>)>
            OnShowItemInfo;
    };

    void Describe(Fields& fields) override;
    void Setup(Param newParam);
    void SelectShopList(size_t index);
    void ShowItemWindow(std::shared_ptr<IShopItem> item, const ShopItemFunction& func);
    void UpdateItemAttribute(const wire::ShopAttribute& attribute);
    void UpdateBuyResult(uint32_t id, bool result);

protected:
    void OnDestroyed() override;

private:
    Handle<SingleSelect> singleSelect;
    Template<UIPromotionList> pageTemplate;
    Handle<PageSelecter> pageContainer;
    std::optional<Param> param;
    Handle<UICloseable> currentItemWindow;
    std::array<Handle<UIPromotionList>, PAGES> promotionLists;
    std::map<uint32_t, std::pair<size_t, size_t>> shopLookup;
};

namespace Utility {

/// Opens the promotions on page `shopType`. `iap` lives for the run.
void CreatePromotionShop(const std::vector<wire::ShopNormalData>& shopNormal,
                         const std::vector<wire::ShopIAPData>& shopIAP,
                         const std::vector<wire::ShopAttribute>& shopAttribute, Vusk::IAP::Remote& iap,
                         Handle<UIHeader> header, Owner owner, Action onClose, uint32_t shopType,
                         std::function<void(uint32_t, Action, Action)> onCheckActiveFeature);

/// Pops up the first store-bought offer, if there is one.
void CreateShopPromotionWindow(const std::vector<wire::ShopNormalData>& shopNormal,
                               const std::vector<wire::ShopIAPData>& shopIAP,
                               const std::vector<wire::ShopAttribute>& shopAttribute, Vusk::IAP::Remote& iap,
                               std::function<void(uint32_t, Action, Action)> onCheckActiveFeature);

}  // namespace Utility
}  // namespace qf
