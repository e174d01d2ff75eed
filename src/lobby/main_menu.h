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
    /// Which buttons show: the lobby's, the house demo's, or the lobby's during the room tutorial.
    enum class Mode : int32_t { NORMAL = 0, ROOM_DEMO = 1, ROOM_TUTORIAL = 2 };

    /// A button whose action is unset stays hidden, and so does one that the mode leaves out.
    struct Param {
        /// Must outlive the window.
        UserData& userData;
        UIMainMenu::Mode Mode = UIMainMenu::Mode::NORMAL;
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
        /// The demo match, offered during the room tutorial.
        Action OnDemoScene;
        Action OnHouseDemoScene;
        Action OnSelectRoom;
        /// A picture of the room.
        Action OnCapture;
        /// Runs when the window goes.
        Action OnDestroy;
    };

    /// What the heart generator collects.
    static constexpr uint32_t HEART_ITEM_ID = 5003;

    void Describe(Fields& fields) override;
    void Setup(const Param& param);
    void ActiveBindAccount(bool active);
    /// The story hint: on while the story tickets are full, and so no longer come back.
    void OnUpdateSingleTicket(uint32_t ticket);
    /// The gacha hint, asked again at any change of silver or gold.
    void OnUpdateCurrency(uint32_t amount);

private:
    void OnDestroyed() override;
    void CreateGenerateItems(const Param& param);
    void SetupMode(Mode mode);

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
    Handle<ButtonManager> demo;
    Handle<ButtonManager> houseDemo;
    Handle<ButtonManager> selectRoom;
    Handle<ButtonManager> capture;
    Action onDestroy;
    UserData* userData = nullptr;
    std::function<bool()> isNotifyOpenGacha;
};

}  // namespace qf
