// The lobby's windows around its room: decorating, choosing the room's cats, and what the house reports.
#include "core/loading/resource_loader.h"
#include "core/state/game_state.h"
#include "core/state/services.h"
#include "core/state/window_controller.h"
#include "data/store/current_data.h"
#include "house/cat_house.h"
#include "house/ui/furniture_inventory.h"
#include "house/ui/select_cat_in_house.h"
#include "lobby/header/ui_header.h"
#include "lobby/rewards/reward_view.h"
#include "lobby/scene_lobby.h"
#include "net/client/delegate_receiver.h"
#include "ui/game/dialog_builder.h"

namespace qf {
namespace {

void NotReady() {
    Utility::CurrentDialogBuilder().CreateNoticeDialog("notice", "cat_house_is_not_ready");
}

}  // namespace

void SceneLobby::SubscribeHouseReplies() {
    if (state->param.Receiver == nullptr) {
        return;
    }
    state->param.Receiver->OnHomeGenResult.Add(
        this, [this](const wire::RewardResult& result) { OnHomeGenResult(result); });
}

void SceneLobby::OnHomeGenResult(const wire::RewardResult& result) {
    UIReward::Create(Utility::CurrentResourceLoader(), this, [result](const Handle<UIReward>& popup) {
        popup->Setup(Utility::CurrentDatabase(), result);
    });
}

void SceneLobby::OnHouseWarning(const std::string& key) {
    Utility::CurrentDialogBuilder().CreateNoticeDialog("notice", key);
}

void SceneLobby::OnSelectObject(Handle<Node> /*object*/) {
    WindowController::SetActive(false);
}

void SceneLobby::OnDeselectObject(Handle<Node> /*object*/) {
    WindowController::SetActive(true);
}

void SceneLobby::OnGroundFurnitureFull() {
    constexpr auto FULL_TUTORIAL = "furniture_full_tutorial";
    if (Utility::CurrentGameState().IsClientTutorialActive(FULL_TUTORIAL)) {
        CallIfSet(state->param.OnPlayTutorial, FULL_TUTORIAL);
        return;
    }
    Utility::CurrentDialogBuilder().CreateNoticeDialog("notice", "not_enough_room_ground_space");
}

void SceneLobby::CreateFurnitureInvView() {
    if (!catHouse || !catHouse->IsReady()) {
        NotReady();
        return;
    }
    WindowController::CreateUI<UIFurnitureInventory>(
        "FurnitureInventory", this,
        [this](const Handle<UIFurnitureInventory>& window) {
            header->SetHeaderTitle(UIHeader::HeaderPage::Back, "furniture_inv_title");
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
            header->SetHeaderTitle(UIHeader::HeaderPage::Back, "select_cat_to_room");
            header->ShowCurrency({CurrencyType::None});
            window->Setup({.userData = &Utility::CurrentUserData(),
                           .resourceLoader = &Utility::CurrentResourceLoader(),
                           .catHouse = catHouse});
        },
        [this] { CreateMainMenu(); });
}

}  // namespace qf
