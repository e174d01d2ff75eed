// The lobby's inventory, and what it says when the server finds a list full.
#include "cats/fusion/equipment_fusion.h"
#include "core/state/services.h"
#include "core/state/window_controller.h"
#include "inventory/inventory_full_dialog.h"
#include "lobby/scene_lobby.h"
#include "net/client/delegate_receiver.h"

namespace qf {

void SceneLobby::CreateInventoryView(Action onClose, UIInventory::Tab tab) {
    const auto onLoaded = [this, tab](const Handle<UIInventory>& window) {
        header->SetHeaderTitle(UIHeader::HeaderPage::Both, "inventory", false);
        if (!window) {
            return;
        }
        window->SetupForPlayer(tab, Guard([this](std::optional<uint32_t> slot) { CreateFusionView(slot); }));
    };
    WindowController::CreateUI<UIInventory>("Inventory", this, onLoaded, std::move(onClose));
}

void SceneLobby::CreateFusionView(std::optional<uint32_t> selectedIndex) {
    const auto onLoaded = [this, selectedIndex](const Handle<UIFusion>& window) {
        header->SetHeaderTitle(UIHeader::HeaderPage::Both, "fusion_equipment", false);
        header->ShowCurrency({CurrencyType::Silver, CurrencyType::Gold});
        if (!window) {
            return;
        }
        UserData& user = Utility::CurrentUserData();
        window->Setup({
            .equipmentData = user.GetEquiupmentData(),
            .prefixSelectedIndex = selectedIndex,
            .playFusionAnim =
                Guard([this](Action onFinish, uint32_t rank, std::vector<uint32_t> ids, uint32_t effect) {
                    UIFusion::PlayEquipmentFusionAnimationm(std::move(onFinish), rank, std::move(ids), effect,
                                                            this, header);
                }),
            .checkInventory = Guard([this](Action allowed, Action onClose) {
                onCloseFullInvDialog = std::move(onClose);
                CallIfSet(allowed);
            }),
        });
        user.SubscribeOnUpdateEquipment(
            window, [window = window.Get()](const auto& list) { window->UpdateEquipmentData(list); });
        PlayClientTutorial("tutorial_equipment_fusion");
    };
    const Action toMenu = Guard([this] { CreateMainMenu(); });
    const Action back =
        selectedIndex ? Action(Guard([this, toMenu] { CreateInventoryView(toMenu, UIInventory::Tab::Item); }))
                      : toMenu;
    WindowController::CreateUI<UIFusion>("Fusion", this, onLoaded, back);
}

void SceneLobby::ListenForFullInventory() {
    state->param.Receiver->OnEquipmentFusionResult.Add(this, [](uint32_t effect, uint32_t id, uint32_t rank) {
        if (const Handle<UIFusion> window = WindowController::GetCurrentUI<UIFusion>()) {
            window->OnFusionResult({Utility::CurrentDatabase().MapIdToEquipmentEntry(id), 0, 1, rank},
                                   effect);
        }
    });
    state->param.Receiver->OnDialogInventoryFull.Add(this,
                                                     [this](uint32_t item, uint32_t equipment, uint32_t cat) {
                                                         OnFullInventoryDialog(item, equipment, cat);
                                                     });
}

void SceneLobby::OnFullInventoryDialog(uint32_t /*itemFull*/, uint32_t equipmentFull, uint32_t catFull) {
    UIInventoryFullDialog::Open(
        Utility::CurrentDialogBuilder(),
        {.IsCatFull = catFull != 0,
         .IsEquipmentFull = equipmentFull != 0,
         .OnInventory = Guard(
             [this] { CreateInventoryView(Guard([this] { OpenUIReal(); }), UIInventory::Tab::Equipment); }),
         .OnEnterMyCat = Guard([this] { LoadSceneCatDetail(std::nullopt, state->openUI); }),
         .OnClose = Guard([this] { CallIfSet(std::exchange(onCloseFullInvDialog, {})); })});
}

}  // namespace qf
