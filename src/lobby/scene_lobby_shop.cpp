/*
 * Opens the shop and promotion windows when the receiver delivers their contents, and turns
 * purchase and batch results into announcements. SubscribeShop connects the receiver, the silver
 * and gold balances and, if there is one, the remote store to the handlers. The windows opened
 * here share the check built by FeatureCheck, which runs the requested action and keeps its close
 * action in onCloseFullInvDialog. Announcements go to one banner that is loaded on first use and
 * then reused. The daily promotion comes from the stored user data instead of a fresh reply.
 */
#include "core/loading/resource_loader.h"
#include "core/state/services.h"
#include "core/state/window_controller.h"
#include "engine/base/log.h"
#include "lobby/scene_lobby.h"
#include "net/client/delegate_receiver.h"
#include "shop/promotion/promotion_window.h"
#include "shop/purchases/remote_shop_iap.h"
#include "shop/window/shop_window.h"
#include "ui/kit/overlays/announce.h"

namespace qf {

// Runs callback first and stores onClose afterwards, so onClose replaces whatever the callback
// itself left in onCloseFullInvDialog. An empty onClose clears the field.
void SceneLobby::CheckInventoryActiveFeature(uint32_t /*feature*/, const Action& callback, Action onClose) {
    CallIfSet(callback);
    onCloseFullInvDialog = std::move(onClose);
}

void SceneLobby::SubscribeShop() {
    // Before the menu's own subscriptions, so that the menu's gacha hint sees it cleared.
    for (const CurrencyType type : {CurrencyType::Silver, CurrencyType::Gold}) {
        Utility::CurrentUserData().SubscribeCurrency(type, this,
                                                     [this](uint32_t amount) { OnCurrencyChange(amount); });
    }
    DelegateReceiver& receiver = *Services().Receiver;
    // The generic lambda passes on whatever the event carries, so the parameter types are written
    // only in OnShop's own signature.
    receiver.OnShop.Add(this, [this](const auto&... shop) { OnShop(shop...); });
    receiver.OnShopPromotion.Add(this, [this](const auto&... shop) { OnShopPromotion(shop...); });
    receiver.OnBatch.Add(this, [this](const wire::RewardResult& result) { OnBatch(result); });
    // remoteIap may be null, in which case no purchase results are listened for.
    if (RemoteShopIap* const store = state->remoteIap) {
        store->SubscribeShopBuyResult(
            this, [this](uint32_t shopId, bool result) { OnIapBuyResult(shopId, result); });
    }
}

void SceneLobby::OnShopPromotion(const std::vector<wire::ShopNormalData>& shopNormal,
                                 const std::vector<wire::ShopIAPData>& shopIAP,
                                 const std::vector<wire::ShopAttribute>& shopAttribute, uint32_t tab) {
    Utility::CreatePromotionShop(shopNormal, shopIAP, shopAttribute,
                                 Utility::CurrentRemoteShopIap().GetRemote(), header, this,
                                 Guard([this] { OpenUIReal(); }), tab, FeatureCheck());
}

// The contents of the batch are not shown; the player only learns that something was received.
void SceneLobby::OnBatch(const wire::RewardResult& /*result*/) {
    CreateAnnounce("iap_receive_reward");
}

void SceneLobby::OnIapBuyResult(uint32_t /*shopId*/, bool result) {
    // A failed purchase is reported by the store itself.
    if (result) {
        CreateAnnounce("iap_purchase_success");
    }
}

// Any change of silver or gold, up or down, clears the flag; the amount plays no part.
void SceneLobby::OnCurrencyChange(uint32_t /*amount*/) {
    isAlreadyOpenGachaUI = false;
}

// Builds a new function on each call, bound to this lobby, so that windows can use
// CheckInventoryActiveFeature without knowing the scene.
std::function<void(uint32_t, Action, Action)> SceneLobby::FeatureCheck() {
    return Guard([this](uint32_t feature, const Action& callback, Action onClose) {
        CheckInventoryActiveFeature(feature, callback, std::move(onClose));
    });
}

// Loading the banner takes a callback, so several calls may pass the first check before it exists.
// The first banner to arrive is kept; a later one is destroyed and its text goes to the kept one.
// Two early calls thus end as two texts in one banner, with neither lost.
void SceneLobby::CreateAnnounce(const std::string& announceText) {
    if (announce) {
        announce->AddAnnounce(announceText);
        return;
    }
    Utility::CurrentResourceLoader().LoadAndNewUI("Announce", this,
                                                  [this, announceText](const Handle<Node>& banner) {
                                                      // Two announcements may have asked for the banner
                                                      // before it came.
                                                      if (!announce) {
                                                          announce = banner->GetComponent<UIAnnounce>();
                                                      } else {
                                                          banner->Destroy();
                                                      }
                                                      announce->AddAnnounce(announceText);
                                                  },
                                                  {.isOverlay = true});
}

void SceneLobby::ShowDailyPromotion() {
    UserData& user = Utility::CurrentUserData();
    // A copy of the list, so first stays valid up to the end whatever ClearPromotions does to the
    // stored one. Only the first promotion is shown.
    const std::vector<wire::ShopPromotion> daily = user.GetDailyPromotion();
    if (daily.empty()) {
        return;
    }
    Log::Info("Show daily promotion from user data");
    const wire::ShopPromotion& first = daily.front();
    Utility::CreateShopPromotionWindow(first.shopNormal, first.shopIAP, first.shopAttribute,
                                       Utility::CurrentRemoteShopIap().GetRemote(), FeatureCheck());
    user.ClearPromotions();
}

void SceneLobby::OnShop(const std::vector<wire::ShopNormalData>& shopNormal,
                        const std::vector<wire::ShopIAPData>& shopIAP,
                        const std::vector<wire::ShopAttribute>& shopAttribute, uint32_t tab) {
    // tab comes from outside and is cast to an enum, so it is limited to the last page first: if
    // PAGES were 4, tab 2 would stay 2 and tab 9 would become 3. The explicit uint32_t makes both
    // arguments of std::min the same type.
    const auto page = static_cast<Utility::ShopType>(std::min<uint32_t>(tab, UIShop::PAGES - 1));
    Utility::CreateShop(shopNormal, shopIAP, shopAttribute, Utility::CurrentRemoteShopIap().GetRemote(),
                        header, this, Guard([this] { OpenUIReal(); }), page, FeatureCheck());
}

}  // namespace qf
