/// The lobby's home window: one button for each feature.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "data/tables/database.h"
#include "engine/assets/texture.h"
#include "engine/scene/template.h"
#include "net/wire/records/home.h"
#include "shop/checks/currency_check.h"
#include "ui/kit/buttons/button_manager.h"
#include "ui/kit/widgets/notification_dot.h"

namespace qf {

class GenerateItemEntry;
class UserData;

class UIMainMenu : public Component {
public:
    /// A button whose action is unset stays hidden.
    struct Param {
        /// Must outlive the window.
        UserData& userData;
        Action OnSingleplayer;
        Action OnMultiplayer;
        Action OnTeam;
        Action OnFurnitureInv;
        Action OnSelectCatInHouse;

        /// One entry each, in this order; none without the lookups.
        std::vector<wire::HomeGenData> HomeGenData;
        std::function<Database::HomeGenData(uint32_t id)> OnLookupHomeGenData;
        std::function<void(uint32_t id, Owner, std::function<void(Ref<Sprite>)>)> OnLoadHomeGenIcon;
        std::function<void(uint32_t id, Owner, std::function<void(const wire::HomeGenData&)>)>
            OnSubscribeHomeGenData;
        std::function<void(uint32_t id, Owner)> OnUnsubscribeHomeGenData;
        std::function<uint32_t(uint32_t itemId)> GetCollectItemQuantityById;
        std::function<bool(const wire::HomeGenData&)> CanQuickClaim;
        /// Opens the furniture shop.
        Action OnShopFurniture;
        Action OnCat;
        Action OnMission;
        std::function<void(Utility::ShopType tab)> OnShop;
        /// The gacha.
        Action OnFindStuff;
        /// Whether the gacha's hint shows; asked again at each change of silver or gold.
        std::function<bool()> IsNotifyOpenGacha;
        Action OnPromotion;
        bool ActivePromotion = false;
        Action OnBadgeEditor;
        /// Offered while no kind of account is bound.
        Action OnBindAccount;
        bool ActiveBindAccout = false;
        Action OnInventory;
        /// The upgrade hub.
        Action OnUpgrade;
    };

    /// What the heart generator collects.
    static constexpr uint32_t HEART_ITEM_ID = 5003;

    void Describe(Fields& fields) override;
    void Setup(const Param& param);
    void ActiveBindAccount(bool active);

private:
    void CreateGenerateItems(const Param& param);

    Handle<ButtonManager> singleplayer;
    /// Shows while the story tickets are full, and so no longer come back.
    Handle<Node> singleplayerHint;
    Handle<ButtonManager> multiplayer;
    Handle<ButtonManager> team;
    Handle<ButtonManager> furnitureInv;
    Handle<ButtonManager> shop;
    Handle<ButtonManager> findStuff;
    Handle<Node> findStuffHint;
    Handle<ButtonManager> promotion;
    Handle<ButtonManager> selectCatInHouseBtn;
    Template<GenerateItemEntry> generateItemTemplate;
    Handle<Node> generateItemParent;
    Handle<ButtonManager> cat;
    Handle<ButtonManager> mission;
    Handle<ButtonManager> bindAccount;
    /// The number of mission rewards that can be claimed.
    Handle<NotificationDot> missionNoti;
    Handle<ButtonManager> badgeEditor;
    Handle<ButtonManager> inventory;
    Handle<ButtonManager> upgrade;
};

}  // namespace qf
