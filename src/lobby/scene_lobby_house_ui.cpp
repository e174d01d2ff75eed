// The lobby's windows around its room: decorating, choosing the room's cats, and what the house reports.
#include "core/loading/main_canvas.h"
#include "core/loading/resource_loader.h"
#include "core/state/game_state.h"
#include "core/state/services.h"
#include "core/state/window_controller.h"
#include "data/store/current_data.h"
#include "data/store/player_cats.h"
#include "engine/camera_rig/camera_director.h"
#include "engine/canvas/canvas.h"
#include "house/cat_house.h"
#include "house/cat_model.h"
#include "house/codec/home_codec.h"
#include "house/furniture_object.h"
#include "house/ui/buy_room_view.h"
#include "house/ui/drag_cat_info.h"
#include "house/ui/furniture_inventory.h"
#include "house/ui/room_selector.h"
#include "house/ui/select_cat_in_house.h"
#include "lobby/header/ui_header.h"
#include "lobby/rewards/reward_view.h"
#include "lobby/scene_lobby.h"
#include "match_engine/const.h"
#include "net/client/delegate_receiver.h"
#include "net/client/network_helper.h"
#include "shop/checks/currency_check.h"
#include "ui/game/dialog_builder.h"

namespace qf {
namespace {

void NotReady() {
    Utility::CurrentDialogBuilder().CreateNoticeDialog("notice", "cat_house_is_not_ready");
}

}  // namespace

// Both the subscription to the player's room data and the buy-room window come through here, the
// latter to show an empty room and to put the real one back.
void SceneLobby::UpdateCurrentHomeData(const wire::HomeData& home) {
    // Also while the house still brings in the room before: the newer room replaces it.
    if (catHouse) {
        catHouse->UpdateCurrentHomeData(Utility::ConvertHomeDataToFurnitureRoomData(home));
    }
}

// Changes of the room come from the player's data and need no receiver. Without a receiver only
// the reward popup for a home result is left out.
void SceneLobby::SubscribeHouseReplies() {
    Utility::CurrentUserData().SubscribeOnUpdateCurrentRoomData(
        this, [this](const wire::HomeData& home) { UpdateCurrentHomeData(home); });
    if (Services().Receiver == nullptr) {
        return;
    }
    Services().Receiver->OnHomeGenResult.Add(
        this, [this](const wire::RewardResult& result) { OnHomeGenResult(result); });
}

// A preloaded card and a newly loaded one both end in keep, which sets dragCatInfo. Until then the
// handle is empty, so the select and deselect handlers test it first.
void SceneLobby::CreateDragCatInfo(const Handle<Node>& preloaded) {
    const auto keep = [this](const Handle<Node>& card) {
        // The type needs its namespace here, because inside the class the plain name means the
        // member that holds the card's path.
        dragCatInfo = card->GetComponentInChildren<qf::UIDragCatInfo>();
    };
    if (!preloaded) {
        Utility::CurrentResourceLoader().LoadAndNewUI(UIDragCatInfo, this, keep);
        return;
    }
    // As a new one would be: a card with a canvas of its own goes onto the lobby's, any other one into the
    // scene.
    if (preloaded->GetComponent<Canvas>()) {
        // The card is looked up on the node the move returns, not on the one passed in.
        keep(Utility::MoveUIToMainCanvas(preloaded));
    } else {
        // Clearing the parent takes the card off the loading parent, which CreateCatHouse destroys
        // right afterwards.
        preloaded->SetParent({});
        keep(preloaded);
    }
}

void SceneLobby::OnHomeGenResult(const wire::RewardResult& result) {
    // The result is captured by value, as the popup may arrive after the reference passed in has
    // ended.
    UIReward::Create(Utility::CurrentResourceLoader(), this, [result](const Handle<UIReward>& popup) {
        popup->Setup(Utility::CurrentDatabase(), result);
    });
}

void SceneLobby::OnHouseWarning(const std::string& key) {
    Utility::CurrentDialogBuilder().CreateNoticeDialog("notice", key);
}

// Picking something up hides the lobby's windows until OnDeselectObject brings them back. In edit
// mode it may also change the camera; outside it, a cat gets its info card.
void SceneLobby::OnSelectObject(Handle<Node> object) {
    WindowController::SetActive(false);
    // A new piece from the drawer: with the drawer hidden, the wider view would leave an empty floor below
    // the room. A piece already in the room is picked up under the finger, so the view stays where it is.
    const Handle<FurnitureProperty> piece = object ? object->GetComponent<FurnitureProperty>() : nullptr;
    // A negative id marks a piece that is not yet in the room. In edit mode, id -1 turns the
    // placing view on and id 12 leaves it off; for a cat, which has no FurnitureProperty, it is
    // off as well.
    FramePlacing(catHouse && catHouse->IsEditMode() && piece && piece->id < 0);
    // The card is for looking at cats, so nothing below runs while the room is being decorated.
    if (!dragCatInfo || !catHouse || catHouse->IsEditMode() || !object) {
        return;
    }
    const Handle<CatModel> cat = object->GetComponent<CatModel>();
    if (!cat) {
        return;
    }
    const uint64_t id = cat->GetCatId();
    // The default cat is not one of the player's own, so its data comes from a fixed source
    // instead of a lookup by id.
    const std::optional<UserData::CatData> data = id == DEFAULT_ROOM_CAT_ID
                                                      ? std::optional(Utility::GetDefaultCatData())
                                                      : Utility::CurrentUserData().GetCatDataById(id);
    // An unknown cat only leaves the card closed. The windows hidden above still return on
    // deselect.
    if (!data) {
        Log::Warning("Not found cat data from cat id {}", id);
        return;
    }
    dragCatInfo->SetCatData(*data);
    dragCatInfo->Show(true);
}

// The windows and the view are restored whatever object was let go. The card is left alone in edit
// mode, where it was not opened either.
void SceneLobby::OnDeselectObject(Handle<Node> /*object*/) {
    WindowController::SetActive(true);
    FramePlacing(false);
    if (dragCatInfo && catHouse && !catHouse->IsEditMode()) {
        dragCatInfo->Show(false);
    }
}

void SceneLobby::Describe(Fields& fields) {
    fields("zoomoutCamera", zoomoutCamera);
    fields("placingCamera", placingCamera);
}

void SceneLobby::OnOpenEditMode(bool isOpened) {
    if (zoomoutCamera) {
        zoomoutCamera->priority = isOpened ? CAMERA_ACTIVE_PRIORITY : 0;
    }
    // Both entering and leaving edit mode start without the placing view, so it cannot outlast the
    // mode it belongs to.
    FramePlacing(false);
}

// The placing camera gets one more than zoomoutCamera has in edit mode, so it ranks above it while
// both are active. Back at 0, it leaves the view to the other cameras.
void SceneLobby::FramePlacing(bool placing) {
    const int priority = placing ? CAMERA_ACTIVE_PRIORITY + 1 : 0;
    // With the priority unchanged there is nothing to do, and returning here also avoids a
    // needless cut: letting go of a piece that was already in the room goes from 0 to 0.
    if (!placingCamera || placingCamera->priority == priority) {
        return;
    }
    placingCamera->priority = priority;
    // The view changes at once, as the drawer goes and comes, and never under a piece that is being dragged.
    if (const Handle<CameraDirector> director = GetComponentInParent<CameraDirector>()) {
        // The cut comes after the new priority is set, so that it goes to the camera just chosen.
        director->Cut();
    }
}

void SceneLobby::OnGroundFurnitureFull() {
    constexpr auto FULL_TUTORIAL = "furniture_full_tutorial";
    // While this tutorial is active it takes the place of the notice, so the player does not get
    // both.
    if (Utility::CurrentGameState().IsClientTutorialActive(FULL_TUTORIAL)) {
        CallIfSet(state->onPlayTutorial, FULL_TUTORIAL);
        return;
    }
    Utility::CurrentDialogBuilder().CreateNoticeDialog("notice", "not_enough_room_ground_space");
}

void SceneLobby::CreateFurnitureInvView() {
    // The furniture, cat and room views all need a house that has been set up, and catHouse exists
    // before that. So the handle alone is not enough, and IsReady is asked too.
    if (!catHouse || !catHouse->IsReady()) {
        NotReady();
        return;
    }
    WindowController::CreateUI<UIFurnitureInventory>(
        UIFurnitureInv, this,
        [this](const Handle<UIFurnitureInventory>& window) {
            header->SetHeaderTitle(UIHeader::HeaderPage::Both, "furniture_inv_title");
            header->ShowCurrency({CurrencyType::None});
            state->openUI = OpenedUI::FURNITURE;
            window->Setup({
                .userData = &Utility::CurrentUserData(),
                .database = &Utility::CurrentDatabase(),
                .resourceLoader = &Utility::CurrentResourceLoader(),
                .catHouse = catHouse,
                .onClearFurniture = UIFurnitureInventory::ConfirmClear(catHouse),
            });
        },
        [this] {
            // The open window is set back to MAIN before the menu is built, so the menu does not
            // find FURNITURE still recorded.
            state->openUI = OpenedUI::MAIN;
            CreateMainMenu();
        });
}

void SceneLobby::CreateSelectCatInHouseView() {
    if (!catHouse || !catHouse->IsReady()) {
        NotReady();
        return;
    }
    WindowController::CreateUI<UISelectCatInHouse>(
        "SelectCatInHouseWindow", this,
        [this](const Handle<UISelectCatInHouse>& window) {
            header->SetHeaderTitle(UIHeader::HeaderPage::Both, "select_cat_to_room");
            header->ShowCurrency({CurrencyType::None});
            window->Setup({.userData = &Utility::CurrentUserData(),
                           .resourceLoader = &Utility::CurrentResourceLoader(),
                           .catHouse = catHouse});
        },
        [this] { CreateMainMenu(); });
}

void SceneLobby::CreateSelectRoomView() {
    if (!catHouse || !catHouse->IsReady()) {
        NotReady();
        return;
    }
    // The dialog only reports a choice. Picking a room changes the index in the player's data,
    // while the entry for a new room leads to the buying window.
    UserData& player = Utility::CurrentUserData();
    CreateSelectRoomDialog(
        Utility::CurrentDialogBuilder(),
        {
            .CurrentIndex = player.GetCurrentHomeIndex(),
            .MaxIndex = static_cast<int>(player.GetHomeData().size()),
            .OnSelectRoom = [](int index) { Utility::CurrentUserData().SetCurrentCatRoomIdx(index); },
            .OnCreateRoom = Guard([this] { CreateBuyRoomView(); }),
        },
        Guard([this] { PlayClientTutorial("tutorial_select_cat_room"); }));
}

// The house shows an empty room behind the window as a preview. Nothing is stored by that, and the
// closing action below undoes it.
void SceneLobby::CreateBuyRoomView() {
    UpdateCurrentHomeData(Utility::GetEmptyHomeData());
    // Rooms are indexed from 0, so the number of rooms owned is also the index the next one will
    // get. With three rooms, 0 to 2, number is 3 and the title says room 4.
    const auto number = static_cast<int>(Utility::CurrentUserData().GetHomeData().size());
    WindowController::CreateUI<BuyRoomView>(
        UIBuyRoom, this,
        [this, number](const Handle<BuyRoomView>& window) {
            header->SetHeaderTitle(UIHeader::HeaderPage::Back, "buy_room_title");
            header->ShowCurrency({CurrencyType::Silver, CurrencyType::Gold});
            std::vector<BuyRoomView::BuyRoomCost> costs;
            for (const table::CostData& cost : Utility::CurrentDatabase().GetBuyRoomCost()) {
                // The currency is captured by value because the icon is loaded on request, after
                // the loop's cost has gone out of scope. Other currencies than gold and silver
                // load nothing.
                costs.push_back({.Cost = cost.Cost,
                                 .Currency = cost.CurrencyType,
                                 .OnLoadImage = [currency = cost.CurrencyType](SpriteSetter show) {
                                     if (currency == CurrencyType::Gold || currency == CurrencyType::Silver) {
                                         Utility::CurrentResourceLoader().LoadCurrency(
                                             currency == CurrencyType::Gold ? "gold" : "silver",
                                             Owner::Forever(), std::move(show));
                                     }
                                 }});
            }
            window->Setup({
                // Rooms are counted from 1 on the screen, as the room buttons name them.
                .Description = LocalizedString("buy_room_id", {number + 1}),
                .Costs = std::move(costs),
                .OnBuy = [](CurrencyType currency) { BuyRoom(currency); },
                .OnSubscribeRoomIndex =
                    [](Owner owner, std::function<void(int)> handler) {
                        Utility::CurrentUserData().SubscribeOnUpdateCatRoomIdx(owner, std::move(handler));
                    },
                .OnUnsubscribeRoomIndex =
                    [](Owner owner) { Utility::CurrentUserData().UnsubscribeOnUpdateCatRoomIdx(owner); },
            });
        },
        [this, number] {
            // If the current room now has the index that was on offer, the purchase went through
            // and the house is left alone. Otherwise the preview is replaced by the room the
            // player is really in.
            if (number != Utility::CurrentUserData().GetCurrentHomeIndex()) {
                UpdateCurrentHomeData(Utility::CurrentUserData().GetCurrentHomeData());
            }
            CreateMainMenu();
        });
}

// Anything but silver is treated as gold. The price charged comes from GetConst, while the window
// lists GetBuyRoomCost, so a change of price concerns both.
void SceneLobby::BuyRoom(CurrencyType currency) {
    const bool silver = currency == CurrencyType::Silver;
    const uint32_t slot = silver ? Qen::Const::NEW_ROOM_SILVER_SLOT : Qen::Const::NEW_ROOM_GOLD_SLOT;
    const Database::Const& prices = Utility::CurrentDatabase().GetConst();
    // The purchase uses the same request as saving a room, but with a slot constant in place of a
    // room index and an empty room as content. It is sent only from the callback of the currency
    // check.
    Utility::CheckCurrencyExchange(currency, silver ? prices.HomeUnlockSilver : prices.HomeUnlockGold,
                                   [slot] { NetworkHelper::SendUpdateHome(slot, Utility::GetEmptyRoom()); });
}

}  // namespace qf
