/*
 * Shows promotion offers as tabbed pages of banners, and a single offer in a window of its own.
 * `CreatePromotionShop` sorts the items by tab for `UIPromotion`, which fills a page when its tab
 * is first selected and locks the tabs until the page reports that its art is done. `shopLookup`
 * leads from a shop id to a tab and an index, so that limit changes and buy results find their
 * banner. Art and windows load later, so their callbacks test a handle or go through `Guard`.
 * `CreateShopPromotionWindow` opens one store offer without the pages.
 */
#include "shop/promotion/promotion_window.h"

#include "core/loading/resource_loader.h"
#include "core/state/analytics.h"
#include "core/state/services.h"
#include "core/state/window_controller.h"
#include "lobby/header/ui_header.h"
#include "ui/kit/selection/page_selecter.h"
#include "ui/kit/selection/single_select.h"

namespace qf {
namespace {

// Takes charge of newly made art: it goes to the origin of its parent, or is destroyed if the
// parent is gone, since nothing else would hold it then. Empty art is ignored.
void PlaceArt(const Handle<Node>& parent, const Handle<Node>& art) {
    if (parent && art) {
        art->SetParent(parent);
        art->SetLocalPosition({});
    } else if (art) {
        art->Destroy();
    }
}

/// Without its art an offer would not say what it is, so its name stands in the plain place.
void NameWithoutArt(const Handle<LocalizedTextBase>& name, const Handle<Node>& art) {
    if (name) {
        name->GetNode().SetActive(!art);
    }
}

void SetName(const Handle<LocalizedTextBase>& name, const IShopItem& item, const ShopItemFunction& func) {
    if (name) {
        name->SetText(func.GetTitle(item.Id()));
    }
}

}  // namespace

QF_COMPONENT(PromotionBanner);
QF_COMPONENT(UIPromotionList);
QF_COMPONENT(UIPromotionWindow);
QF_COMPONENT(UIPromotion);

void PromotionBanner::Describe(Fields& fields) {
    fields("bannerParent", bannerParent);
    fields("lockBanner", lockBanner);
    fields("buyButton", buyButton);
    fields("bannerButton", bannerButton);
    fields("price", price);
    fields("plainName", plainName);
}

void PromotionBanner::Setup(Action onShowItemInfo,
                            const std::function<void(std::function<void(Handle<Node>)>)>& onLoadBanner,
                            Action onComplete) {
    if (bannerButton) {
        bannerButton->AddAndReplaceListener(std::move(onShowItemInfo));
    }
    if (bannerParent && onLoadBanner) {
        onLoadBanner([this, self = Handle<PromotionBanner>(this), onComplete](Handle<Node> art) {
            if (!self) {
                return;
            }
            PlaceArt(bannerParent, art);
            // A failed download arrives here as empty art. The name is then shown, and
            // `onComplete` still runs, so one missing picture does not keep the page waiting.
            NameWithoutArt(plainName, art);
            CallIfSet(onComplete);
        });
    }
}

void PromotionBanner::UpdateData(const IShopItem& data, const ShopItemFunction& func) {
    SetName(plainName, data, func);
    // Image and title are left out, because the loaded art and `plainName` take their place. This
    // runs again after each buy result, so the setters must work on a banner that is already
    // filled.
    data.UpdateInfo(func, {.price = price,
                           .setRemain = [this](bool isRemain, int count) { SetRemain(isRemain, count); },
                           .onBuy = [this](Action onBuy) { SetBuyButton(std::move(onBuy)); },
                           .setPending = [this](bool isPending) { SetBuyPending(isPending); }});
}

void PromotionBanner::SetRemain(bool isRemain, int count) {
    // The flag has to be tested along with the count, because an item without a limit arrives as
    // (false, 0) and would otherwise count as sold out.
    SetAlreadyBuy(isRemain && count <= 0);
}

void PromotionBanner::UpdateDataAttribute(const wire::ShopAttribute& attribute) {
    // The same rule on the raw attribute: mode 1 with remain 0 locks the banner, mode 0 with
    // remain 0 leaves it open.
    SetAlreadyBuy(attribute.mode != 0 && attribute.remain == 0);
}

void PromotionBanner::SetAlreadyBuy(bool alreadyBuy) {
    isAlreadyBuy = alreadyBuy;
    if (lockBanner) {
        lockBanner->SetActive(alreadyBuy);
    }
    if (alreadyBuy) {
        // Moves a sold-out banner behind the others on screen only. `banners` keeps its order, so
        // the indexes in `shopLookup` still fit.
        GetNode().SetAsLastSibling();
    }
    SetBuyButtonInteract(!alreadyBuy);
}

void PromotionBanner::SetBuyButtonInteract(bool isInteract) {
    if (bannerButton) {
        bannerButton->Interatable(isInteract);
    }
    if (buyButton) {
        buyButton->Interatable(isInteract);
    }
}

void PromotionBanner::SetBuyButton(Action onBuy) {
    if (buyButton) {
        // Both buttons are turned off before the purchase starts, so a second press cannot start
        // another. A buy result refills the banner, which works out their state again.
        buyButton->AddAndReplaceListener([this, onBuy = std::move(onBuy)] {
            SetBuyButtonInteract(false);
            CallIfSet(onBuy);
        });
    }
}

void UIPromotionList::Describe(Fields& fields) {
    fields("itemParent", itemParent);
    fields("bannerTemplate", bannerTemplate);
}

void UIPromotionList::Setup(Param newParam, Action onComplete) {
    // A page is built once; selecting it again only hands the tabs back.
    if (std::exchange(isAlreadySetup, true)) {
        CallIfSet(onComplete);
        return;
    }
    // Stored first, because the banner callbacks below read `param` when they run, which may be
    // during this call or much later.
    param = std::move(newParam);
    // Counts the banners whose art is still to come, shared because the callbacks outlive this
    // call. It starts at the full number, so art that answers at once cannot finish the page
    // early: with three offers it goes 3, 2, 1, 0, and only the last answer calls `onComplete`.
    const auto left = std::make_shared<size_t>(param->Items.size());
    const auto countOne = [left, onComplete] {
        if (--*left == 0) {
            CallIfSet(onComplete);
        }
    };
    for (const std::shared_ptr<IShopItem>& offer : param->Items) {
        const Handle<PromotionBanner> banner = bannerTemplate.Instantiate(itemParent);
        banner->GetNode().name = fmt::format("promotion_{}", offer->Id());
        banner->Setup([this, offer] { param->OnShowItemInfo(offer, param->ShopFunc); },
                      [this, id = offer->Id()](std::function<void(Handle<Node>)> callback) {
                          param->OnLoadPromotionBanner(id, std::move(callback));
                      },
                      countOne);
        banners.push_back(banner);
    }
    // A separate pass once all banners exist, because filling one may send it to the end. With A,
    // B and C and A sold out, the order becomes B, C, A; filled inside the first loop, A would be
    // followed by B and C again.
    for (size_t index = 0; index < banners.size(); ++index) {
        banners[index]->UpdateData(*param->Items[index], param->ShopFunc);
    }
    // With no offers nothing ever counts down, so completion is reported here; otherwise the tabs
    // would stay locked.
    if (param->Items.empty()) {
        CallIfSet(onComplete);
    }
}

void UIPromotionList::UpdateItemAttribute(const wire::ShopAttribute& attribute, size_t index) {
    banners.at(index)->UpdateDataAttribute(attribute);
}

// The item's own copy of the limit is not changed by a purchase. Refilling asks `ShopFunc` again
// for the pending state and the local count, and these bring the banner up to date.
void UIPromotionList::UpdateBuyResult(size_t index) {
    banners.at(index)->UpdateData(*param->Items.at(index), param->ShopFunc);
}

void UIPromotionWindow::Describe(Fields& fields) {
    // The override replaces the base version, so the fields that `UICloseable` describes have to
    // be added by this call.
    UICloseable::Describe(fields);
    fields("windowParent", windowParent);
    fields("priceText", priceText);
    fields("buyButton", buyButton);
    fields("plainName", plainName);
}

void UIPromotionWindow::Setup(Param newParam) {
    param = std::move(newParam);
    SetName(plainName, *param->Item, param->ShopFunc);
    param->Item->UpdateInfo(param->ShopFunc,
                            {.price = priceText,
                             .setRemain = [this](bool isRemain, int count) { SetRemain(isRemain, count); },
                             .onBuy = [this](Action onBuy) { SetBuyButton(std::move(onBuy)); },
                             .setPending = [this](bool isPending) { SetBuyButtonInteract(isPending); }});
    if (param->OnLoadPromotionWindow) {
        param->OnLoadPromotionWindow(param->Item->Id(),
                                     [self = Handle<UIPromotionWindow>(this)](Handle<Node> art) {
                                         // If the window was closed before its art came, the
                                         // parent is empty and `PlaceArt` destroys the art.
                                         PlaceArt(self ? self->windowParent : Handle<Node>(), art);
                                         if (self) {
                                             NameWithoutArt(self->plainName, art);
                                         }
                                     });
    }
}

void UIPromotionWindow::SetRemain(bool isRemain, int count) {
    // Kept in a member because the pending state arrives in a separate call, which must not turn
    // the button of a sold-out offer on again.
    isSoldOut = isRemain && count <= 0;
    if (buyButton) {
        buyButton->Interatable(!isSoldOut);
    }
}

// The argument is the pending state, not the wanted state of the button: true turns it off. The
// button is on only when the offer is neither pending nor sold out.
void UIPromotionWindow::SetBuyButtonInteract(bool isPending) {
    if (buyButton) {
        buyButton->Interatable(!isPending && !isSoldOut);
    }
}

void UIPromotionWindow::SetBuyButton(Action onBuy) {
    if (buyButton) {
        buyButton->AddAndReplaceListener([this, onBuy = std::move(onBuy)] {
            buyButton->Interatable(false);
            CallIfSet(onBuy);
        });
    }
}

void UIPromotion::Describe(Fields& fields) {
    fields("singleSelect", singleSelect);
    fields("pageTemplate", pageTemplate);
    fields("pageContainer", pageContainer);
}

void UIPromotion::Setup(Param newParam) {
    param = std::move(newParam);
    // `this` is the key of the subscription; `OnDestroyed` uses the same one to end it.
    param->ShopFunc.SubscribeBuyResult(this,
                                       [this](uint32_t id, bool result) { UpdateBuyResult(id, result); });
    // The pages are only created here, one for each tab and still empty. `SelectShopList` fills
    // them.
    for (Handle<UIPromotionList>& page : promotionLists) {
        page = pageTemplate.Instantiate(pageContainer->GetNode());
        pageContainer->AddPage(page->GetNode());
    }
    pageTemplate.Root()->SetActive(false);
    for (size_t tab = 0; tab < PAGES; ++tab) {
        const ShopItems& items = param->Items.at(tab);
        for (size_t index = 0; index < items.size(); ++index) {
            const uint32_t id = items[index]->Id();
            // An id listed twice keeps its first place, so later updates go to that banner.
            if (shopLookup.contains(id)) {
                continue;
            }
            if (items[index]->Tab() > 0) {
                Log::Warning("Not found tab for item id: {}", id);
                continue;
            }
            shopLookup.emplace(id, std::pair{tab, index});
        }
    }
    // Added before `SetSelect` below, so that the first selection also goes through
    // `SelectShopList` and fills the opening page.
    singleSelect->onSelectChange.Add(this, [this](int index) {
        if (index >= 0) {
            SelectShopList(static_cast<size_t>(index));
        }
    });
    singleSelect->SetSelect(static_cast<int>(param->Type));
    Utility::SendFirebaseLog("shop_promotion_open");
}

void UIPromotion::SelectShopList(size_t index) {
    if (index >= PAGES) {
        return;
    }
    pageContainer->SetSelectPage(static_cast<int>(index));
    // Locked before the page is set up, because a page that is empty or already built reports
    // completion at once. Locking afterwards would undo that unlock and leave the tabs dead.
    singleSelect->SetInteractable(false);
    promotionLists.at(index)->Setup(
        {.ShopFunc = param->ShopFunc,
         .Items = param->Items.at(index),
         .OnShowItemInfo = [this](std::shared_ptr<IShopItem> item,
                                  const ShopItemFunction& func) { ShowItemWindow(std::move(item), func); },
         .OnLoadPromotionBanner = param->OnLoadPromotion},
        Guard([this] { singleSelect->SetInteractable(true); }));
}

void UIPromotion::ShowItemWindow(std::shared_ptr<IShopItem> item, const ShopItemFunction& func) {
    if (currentItemWindow) {
        return;
    }
    param->OnShowItemInfo(std::move(item), func, Guard([this](Handle<UICloseable> window) {
                              // The handle is known only once the window has loaded, so it is
                              // stored here. The close event clears it, which lets the next offer
                              // open.
                              currentItemWindow = window;
                              window->AddCloseEvent(Guard([this] { currentItemWindow = nullptr; }));
                          }));
}

void UIPromotion::UpdateItemAttribute(const wire::ShopAttribute& attribute) {
    // The open window is removed whichever offer changed, since nothing here refreshes the limit
    // it shows. Clearing the handle lets another one open.
    if (currentItemWindow) {
        currentItemWindow->GetNode().Destroy();
        currentItemWindow = nullptr;
    }
    const auto found = shopLookup.find(attribute.id);
    if (found == shopLookup.end()) {
        Log::Info("update shop item invalid id ({})", attribute.id);
        return;
    }
    promotionLists.at(found->second.first)->UpdateItemAttribute(attribute, found->second.second);
}

// The result is not looked at, because a failed purchase needs the refill too: the press has
// turned the buttons off.
void UIPromotion::UpdateBuyResult(uint32_t id, bool /*result*/) {
    const auto found = shopLookup.find(id);
    if (found == shopLookup.end()) {
        Log::Info("update buy result invalid id ({})", id);
        return;
    }
    promotionLists.at(found->second.first)->UpdateBuyResult(found->second.second);
}

void UIPromotion::OnDestroyed() {
    // Without `param` Setup never ran, so there is no subscription to end.
    if (param) {
        param->ShopFunc.UnsubscribeBuyResult(this);
    }
}

namespace Utility {
namespace {

// Answers through `callback` on success and on failure alike, which the countdown of a page relies
// on. The load belongs to `Owner::Forever()` and not to the banner or window that asked, so these
// test their own handle when the answer comes.
void LoadArt(bool banner, uint32_t id, const std::function<void(Handle<Node>)>& callback) {
    const ResourceLoader& loader = CurrentResourceLoader();
    const auto made = [callback](const Ref<TemplateAsset>& art) { callback(Instantiate(art)); };
    // Art that cannot be downloaded leaves its place plain, and the offer can still be opened and bought.
    const auto without = [callback] { callback(Handle<Node>{}); };
    banner ? loader.LoadPromotionBanner(id, Owner::Forever(), made, without)
           : loader.LoadPromotionWindow(id, Owner::Forever(), made, without);
}

void OpenOfferWindow(const std::shared_ptr<IShopItem>& item, const ShopItemFunction& func,
                     const std::function<void(Handle<UICloseable>)>& callback) {
    CurrentResourceLoader().LoadAndNewUI(
        "PromotionWindow", Owner::Forever(), [item, func, callback](const Handle<Node>& node) {
            const Handle<UIPromotionWindow> window = node->GetComponent<UIPromotionWindow>();
            // The window is filled before `callback` hears of it, so the receiver gets a finished
            // one. The callback may be empty, as it is for a single offer.
            window->Setup(
                {.Item = item, .ShopFunc = func, .OnLoadPromotionWindow = [](uint32_t id, auto done) {
                     LoadArt(false, id, done);
                 }});
            CallIfSet(callback, Handle<UICloseable>(window));
        });
}

}  // namespace

void CreatePromotionShop(const std::vector<wire::ShopNormalData>& shopNormal,
                         const std::vector<wire::ShopIAPData>& shopIAP,
                         const std::vector<wire::ShopAttribute>& shopAttribute, Vusk::IAP::Remote& iap,
                         Handle<UIHeader> header, Owner owner, Action onClose, uint32_t shopType,
                         std::function<void(uint32_t, Action, Action)> onCheckActiveFeature) {
    std::array<ShopItems, UIPromotion::PAGES> items;
    for (const std::shared_ptr<IShopItem>& item : ToShopItems(shopNormal, shopIAP, shopAttribute)) {
        // An item whose tab has no page is left out. Within a tab the order of `ToShopItems`
        // remains, normal entries before store entries.
        if (item->Tab() < items.size()) {
            items.at(item->Tab()).push_back(item);
        }
    }
    // Runs when the window has loaded, so the items are copied into it. `iap` is held by reference
    // and must outlive the window. The header may be gone by then and is tested first.
    const auto onLoaded = [items, &iap, header, shopType,
                           onCheckActiveFeature](const Handle<UIPromotion>& window) {
        if (header) {
            header->ShowCurrency({CurrencyType::Ticket_Single, CurrencyType::Ticket_Sweep,
                                  CurrencyType::Silver, CurrencyType::Gold});
            header->SetHeaderTitle(UIHeader::HeaderPage::Both, "shop_title");
        }
        // A `shopType` past the last tab opens the last one: if there were two pages, type 5 would
        // select index 1.
        window->Setup(
            {.Type = static_cast<UIPromotion::Type>(std::min<uint32_t>(shopType, UIPromotion::PAGES - 1)),
             .ShopFunc = GetShopItemFunction(iap, onCheckActiveFeature),
             .Items = items,
             .OnLoadPromotion = [](uint32_t id, auto done) { LoadArt(true, id, done); },
             .OnShowItemInfo = OpenOfferWindow});
    };
    WindowController::CreateUI<UIPromotion>("Promotion", std::move(owner), onLoaded, std::move(onClose));
}

void CreateShopPromotionWindow(const std::vector<wire::ShopNormalData>& /*shopNormal*/,
                               const std::vector<wire::ShopIAPData>& shopIAP,
                               const std::vector<wire::ShopAttribute>& shopAttribute, Vusk::IAP::Remote& iap,
                               std::function<void(uint32_t, Action, Action)> onCheckActiveFeature) {
    // Only the first store entry is offered, so an empty list has to end here before `front()` is
    // called on it.
    if (shopIAP.empty()) {
        return;
    }
    const auto offer = std::make_shared<ShopItemIAP>(toClientShopIAP(shopAttribute, shopIAP.front()));
    OpenOfferWindow(offer, GetShopItemFunction(iap, std::move(onCheckActiveFeature)), {});
}

}  // namespace Utility
}  // namespace qf
