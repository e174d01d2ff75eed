/*
 * Builds the shop window and keeps its rows in step with the server. `CreateShop` turns the
 * server's lists into items and, once the window is loaded, calls `Setup` and then `SetItemList`;
 * that order matters, because rows are built with the functions that `Setup` gives to the pages.
 * `UIShop` sorts the items into pages and remembers the page and position of each id, so a later
 * attribute update goes straight to its row. The row then refreshes its count, timer and buy
 * button.
 */
#include "shop/window/shop_window.h"

#include "core/state/analytics.h"
#include "core/state/loads.h"
#include "core/state/window_controller.h"
#include "engine/canvas/image.h"
#include "lobby/header/ui_header.h"
#include "ui/game/home_gen_slot.h"
#include "ui/kit/countdown/countdown_timer_ui.h"
#include "ui/kit/selection/page_selecter.h"
#include "ui/kit/selection/single_select.h"

namespace qf {

QF_COMPONENT(UIShopListItem);
QF_COMPONENT(UIShopList);
QF_COMPONENT(UIShop);

void UIShopListItem::Describe(Fields& fields) {
    fields("image", image);
    fields("title", title);
    fields("price", price);
    fields("currency", currency);
    fields("remain", remain);
    fields("remainObj", remainObj);
    fields("timer", timer);
    fields("timerText", timerText);
    fields("furnitureInteractableNoti", furnitureInteractableNoti);
    fields("button", button);
    fields("homeGenSlotTemplate", homeGenSlotTemplate);
    fields("homeGenSlotParent", homeGenSlotParent);
}

// `updateLocalize` keeps a reference to `func`, so the caller's object must outlive the row. The
// button is enabled before `UpdateInfo`, since the item may lock it again through `setRemain`. The
// click listener goes through `OnBuy`, which reads `onBuy` at the time of the click, so the action
// may be set after the listener.
void UIShopListItem::UpdateData(std::shared_ptr<const IShopItem> shown, const ShopItemFunction& func) {
    item = std::move(shown);
    updateLocalize = [this, &func] { item->UpdateLocalize(func, image, title); };
    button->Interatable(true);
    button->AddAndReplaceListener([this] { OnBuy(); });
    timer->OnTimeout.Add(this, [this] { Timeout(); });
    item->UpdateInfo(func, {.image = image,
                            .title = title,
                            .currency = currency,
                            .price = price,
                            .interactableNoti = furnitureInteractableNoti,
                            .setRemain = [this](bool shown, int count) { SetRemain(shown, count); },
                            .setDuration = [this](bool shown, int seconds) { SetDuration(shown, seconds); },
                            .setHomeGenerate = [this](const auto& list) { UpdateHomeGenerate(list); },
                            .onBuy = [this](Action buy) { onBuy = std::move(buy); },
                            .setPending = {}});
}

// A count of 0 locks the button only when the count is shown: (true, 0) is sold out, while (false,
// 0) hides the count and leaves the row for sale.
void UIShopListItem::SetRemain(bool shown, int count) {
    if (count <= 0) {
        remain->SetText("shop_item_soldout");
    } else {
        remain->SetText(LocalizedString("shop_item_remain", {count}));
    }
    RemainObj().SetActive(shown);
    button->Interatable(!(shown && count <= 0));
}

Node& UIShopListItem::RemainObj() const {
    return remainObj ? *remainObj : remain->GetNode();
}

// The timer takes an end time, not a length: 3600 seconds set at 12:00 UTC end at 13:00. `usetime`
// also tells `Timeout` whether an expiry counts.
void UIShopListItem::SetDuration(bool shown, uint64_t seconds) {
    usetime = shown;
    timer->GetNode().SetActive(usetime);
    if (usetime) {
        const WallTime end = Time::Utc() + std::chrono::seconds(seconds);
        timer->SetupTimer(CountdownTimerUI::TimerType::Digital, end, timerText,
                          LocalizedTextCenter::GetText("shop_item_timeout"));
    }
}

void UIShopListItem::UpdateDataAttribute(const wire::ShopAttribute& attribute) {
    if (attribute.remain != 0) {
        remain->SetText(LocalizedString("shop_item_remain", {attribute.remain}));
    } else {
        remain->SetText("shop_item_soldout");
    }
    RemainObj().SetActive(true);
    button->Interatable(attribute.remain != 0);
    // Mode 2 runs the countdown; any other mode hides the timer and makes `Timeout` do nothing.
    SetDuration(attribute.mode == 2, attribute.duration);
}

// Adds slots without removing earlier ones, so it expects a fresh row. The callback copies `slot`
// and `point`, because the icon may arrive after the list is gone.
void UIShopListItem::UpdateHomeGenerate(const std::vector<FurnitureData::HomeGenerate>& homeGenerateList) {
    for (const FurnitureData::HomeGenerate& generate : homeGenerateList) {
        const Handle<UIHomeGenSlot> slot = homeGenSlotTemplate.Instantiate(homeGenSlotParent);
        Utility::LoadHomeGenIcon(generate.id, slot, [slot, point = generate.point](Ref<Sprite> sprite) {
            slot->Setup(std::move(sprite), point);
        });
    }
}

void UIShopListItem::OnBuy() {
    CallIfSet(onBuy);
}

void UIShopListItem::Timeout() {
    // An expiry on a row without a time limit must not lock its button.
    if (usetime) {
        button->Interatable(false);
    }
}

void UIShopListItem::UpdateLocalizeImage() {
    CallIfSet(updateLocalize);
}

void UIShopList::Describe(Fields& fields) {
    fields("listItemTemplate", listItemTemplate);
    fields("listArea", listArea);
}

// Needs `SetFunction` first, as `func` is dereferenced for each row. Rows are stored in the order
// of `datas`, which lets `UpdateItemAttribute` find them by position.
void UIShopList::SetItemList(const ShopItems& datas) {
    for (const Handle<UIShopListItem>& row : listItems) {
        if (row) {
            row->GetNode().Destroy();
        }
    }
    listItems.clear();
    for (const std::shared_ptr<IShopItem>& item : datas) {
        const Handle<UIShopListItem> row = listItemTemplate.Instantiate(listArea);
        row->GetNode().name = fmt::format("shop_{}", item->Id());
        row->UpdateData(item, *func);
        listItems.push_back(row);
    }
}

void UIShopList::UpdateItemAttribute(const wire::ShopAttribute& attribute, size_t index) {
    listItems.at(index)->UpdateDataAttribute(attribute);
}

void UIShop::Describe(Fields& fields) {
    fields("singleSelect", singleSelect);
    fields("loading", loading);
    fields("pageTemplate", pageTemplate);
    fields("pageContainer", pageContainer);
}

void UIShop::OnCreated() {
    MakePages();
}

// Runs from both `OnCreated` and `Setup`, whichever comes first; the flag turns the later call
// into a no-op, so the pages are not made twice.
void UIShop::MakePages() {
    if (std::exchange(awake, true)) {
        return;
    }
    for (Handle<UIShopList>& page : shopLists) {
        page = pageTemplate.Instantiate(pageContainer->GetNode());
        pageContainer->AddPage(page->GetNode());
    }
    pageTemplate.Root()->SetActive(false);
    // The listener is added before the first selection, so that a change raised by it already
    // reaches the page container.
    singleSelect->onSelectChange.Add(this, [this](int index) { pageContainer->SetSelectPage(index); });
    singleSelect->SetSelect(0);
    if (loading) {
        loading->SetActive(false);
    }
}

void UIShop::Setup(ShopItemFunction func, Type shopType) {
    MakePages();
    for (const Handle<UIShopList>& page : shopLists) {
        page->SetFunction(func);
    }
    singleSelect->SetSelect(static_cast<int>(shopType));
    Utility::SendFirebaseLog("shop_open");
}

void UIShop::SetItemList(const ShopItems& datas) {
    shopLookup.clear();
    std::array<ShopItems, PAGES> pages;
    for (const std::shared_ptr<IShopItem>& item : datas) {
        // Tabs 0 to 3 have a page; an item with tab 4 or more is logged and left out.
        if (item->Tab() >= PAGES) {
            Log::Warning("shop item {} tab out of range ({})", item->Id(), item->Tab());
            continue;
        }
        ShopItems& page = pages.at(item->Tab());
        // The position is the page's size before the item is added. Ids 10 and 12 on tab 0 get (0,
        // 0) and (0, 1). A second item with id 10 is dropped even on another tab, so the stored
        // positions keep matching the rows.
        if (shopLookup.try_emplace(item->Id(), item->Tab(), page.size()).second) {
            page.push_back(item);
        }
    }
    // Pages without items are set too, which clears their old rows.
    for (size_t index = 0; index < PAGES; ++index) {
        shopLists.at(index)->SetItemList(pages.at(index));
    }
}

void UIShop::UpdateItemAttribute(const wire::ShopAttribute& attribute) {
    const auto found = shopLookup.find(attribute.id);
    if (found == shopLookup.end()) {
        Log::Info("update shop item invalid id ({})", attribute.id);
        return;
    }
    shopLists.at(found->second.first)->UpdateItemAttribute(attribute, found->second.second);
}

namespace Utility {

void CreateShop(const std::vector<wire::ShopNormalData>& shopNormal,
                const std::vector<wire::ShopIAPData>& shopIAP,
                const std::vector<wire::ShopAttribute>& shopAttribute, Vusk::IAP::Remote& iap,
                Handle<UIHeader> header, Owner owner, Action onClose, ShopType shopType,
                std::function<void(uint32_t, Action, Action)> onCheckActiveFeature) {
    const ShopItems items = ToShopItems(shopNormal, shopIAP, shopAttribute);
    // The items are captured by value because loading may finish after this call returns; `iap` is
    // captured by reference and must still exist then.
    const auto onLoaded = [items, &iap, header, shopType, onCheckActiveFeature](const Handle<UIShop>& shop) {
        if (header) {
            header->ShowCurrency({CurrencyType::Ticket_Single, CurrencyType::Ticket_Sweep,
                                  CurrencyType::Silver, CurrencyType::Gold});
            header->SetHeaderTitle(UIHeader::HeaderPage::Both, "shop_title");
        }
        shop->Setup(GetShopItemFunction(iap, onCheckActiveFeature), shopType);
        shop->SetItemList(items);
    };
    WindowController::CreateUI<UIShop>("Shop", std::move(owner), onLoaded, std::move(onClose));
}

}  // namespace Utility
}  // namespace qf
