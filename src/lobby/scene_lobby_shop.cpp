#include "core/state/services.h"
#include "core/state/window_controller.h"
#include "lobby/scene_lobby.h"
#include "net/client/delegate_receiver.h"
#include "shop/promotion/promotion_window.h"
#include "shop/purchases/remote_shop_iap.h"
#include "shop/window/shop_window.h"

namespace qf {
namespace {

/// The lobby lets every feature be used at once.
void PassAtOnce(uint32_t /*feature*/, const Action& onPass, const Action& /*onClose*/) {
    CallIfSet(onPass);
}

}  // namespace

void SceneLobby::SubscribeShop() {
    // Before the menu's own subscriptions, so that the menu's gacha hint sees it cleared.
    for (const CurrencyType type : {CurrencyType::Silver, CurrencyType::Gold}) {
        Utility::CurrentUserData().SubscribeCurrency(type, this,
                                                     [this](uint32_t) { isAlreadyOpenGachaUI = false; });
    }
    state->param.Receiver->OnShop.Add(
        this, [this](const auto& normal, const auto& iap, const auto& attributes, uint32_t tab) {
            OnRecvShop(normal, iap, attributes, tab);
        });
    state->param.Receiver->OnShopPromotion.Add(
        this, [this](const auto& normal, const auto& iap, const auto& attributes, uint32_t tab) {
            Utility::CreatePromotionShop(normal, iap, attributes, Utility::CurrentRemoteShopIap().GetRemote(),
                                         header, this, Guard([this] { CreateMainMenu(); }), tab, PassAtOnce);
        });
}

void SceneLobby::ShowDailyPromotion() {
    UserData& user = Utility::CurrentUserData();
    const std::vector<wire::ShopPromotion> daily = user.GetDailyPromotion();
    if (daily.empty()) {
        return;
    }
    const wire::ShopPromotion& first = daily.front();
    Utility::CreateShopPromotionWindow(first.shopNormal, first.shopIAP, first.shopAttribute,
                                       Utility::CurrentRemoteShopIap().GetRemote(), PassAtOnce);
    user.SetDailyPromotion({});
}

void SceneLobby::OnRecvShop(const std::vector<wire::ShopNormalData>& shopNormal,
                            const std::vector<wire::ShopIAPData>& shopIAP,
                            const std::vector<wire::ShopAttribute>& shopAttribute, uint32_t tab) {
    const auto page = static_cast<Utility::ShopType>(std::min<uint32_t>(tab, UIShop::PAGES - 1));
    Utility::CreateShop(shopNormal, shopIAP, shopAttribute, Utility::CurrentRemoteShopIap().GetRemote(),
                        header, this, Guard([this] { CreateMainMenu(); }), page, PassAtOnce);
}

}  // namespace qf
