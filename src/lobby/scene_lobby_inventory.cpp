// The lobby's inventory, and what it says when the server finds a list full.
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
        window->SetupForPlayer(tab);
    };
    WindowController::CreateUI<UIInventory>("Inventory", this, onLoaded, std::move(onClose));
}

void SceneLobby::ListenForFullInventory() {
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
