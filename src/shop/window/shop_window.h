/// The shop: four pages of rows that the server lists, each with its price, limit and buy button.
#pragma once

#include <array>
#include <map>
#include <optional>

#include "engine/scene/template.h"
#include "shop/checks/currency_check.h"
#include "shop/items/shop_item.h"
#include "ui/kit/buttons/button_manager.h"

namespace qf {

class CountdownTimerUI;
class Image;
class PageSelecter;
class SingleSelect;
class UIHeader;
class UIHomeGenSlot;

/// One row.
class UIShopListItem : public Component {
public:
    void Describe(Fields& fields) override;

    /// `func` is kept by the page, which outlives its rows.
    void UpdateData(std::shared_ptr<const IShopItem> shown, const ShopItemFunction& func);
    /// Shows the count in every mode.
    void UpdateDataAttribute(const wire::ShopAttribute& attribute);
    void UpdateHomeGenerate(const std::vector<FurnitureData::HomeGenerate>& homeGenerateList);

    void OnBuy();
    void Timeout();
    void UpdateLocalizeImage();

private:
    void SetRemain(bool shown, int count);
    void SetDuration(bool shown, uint64_t seconds);
    /// What shows and hides with the count: its plate, or the label itself.
    Node& RemainObj() const;

    Handle<Image> image;
    Handle<LocalizedTextBase> title;
    Handle<LocalizedTextBase> price;
    Handle<Image> currency;
    Handle<LocalizedTextBase> remain;
    Handle<Node> remainObj;
    Handle<CountdownTimerUI> timer;
    Handle<LocalizedTextBase> timerText;
    Handle<Node> furnitureInteractableNoti;
    Handle<ButtonManager> button;
    Template<UIHomeGenSlot> homeGenSlotTemplate;
    Handle<Node> homeGenSlotParent;
    bool usetime = false;
    std::shared_ptr<const IShopItem> item;
    Action onBuy;
    Action updateLocalize;
};

/// One page.
class UIShopList : public Component {
public:
    void Describe(Fields& fields) override;

    void SetFunction(ShopItemFunction function) { func = std::move(function); }
    void SetItemList(const ShopItems& datas);
    void UpdateItemAttribute(const wire::ShopAttribute& attribute, size_t index);

private:
    Template<UIShopListItem> listItemTemplate;
    Handle<Node> listArea;
    std::vector<Handle<UIShopListItem>> listItems;
    std::optional<ShopItemFunction> func;
};

class UIShop : public Component {
public:
    using Type = Utility::ShopType;
    static constexpr size_t PAGES = 4;

    void Describe(Fields& fields) override;

    void Setup(ShopItemFunction func, Type shopType);
    void SetItemList(const ShopItems& datas);
    void UpdateItemAttribute(const wire::ShopAttribute& attribute);

private:
    void OnCreated() override;
    void MakePages();

    Handle<SingleSelect> singleSelect;
    Handle<Node> loading;
    Template<UIShopList> pageTemplate;
    Handle<PageSelecter> pageContainer;
    std::array<Handle<UIShopList>, PAGES> shopLists;
    std::map<uint32_t, std::pair<size_t, size_t>> shopLookup;
    bool awake = false;
};

namespace Utility {

/// Opens the shop on page `shopType`; `onClose` is the window's close action. `iap` lives for the run.
void CreateShop(const std::vector<wire::ShopNormalData>& shopNormal,
                const std::vector<wire::ShopIAPData>& shopIAP,
                const std::vector<wire::ShopAttribute>& shopAttribute, Vusk::IAP::Remote& iap,
                Handle<UIHeader> header, Owner owner, Action onClose, ShopType shopType,
                std::function<void(uint32_t, Action, Action)> onCheckActiveFeature);

}  // namespace Utility
}  // namespace qf
