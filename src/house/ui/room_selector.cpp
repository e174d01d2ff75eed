/*
 * Builds the dialog in which the player switches to another room or creates one.
 * CreateSelectRoomDialog loads the dialog and hands the parameters to the selector in it, which
 * makes one toggle per possible room from a template. A selected toggle closes the dialog around
 * the selector and then runs the opener's action.
 */
#include "house/ui/room_selector.h"

#include "ui/game/dialog_builder.h"
#include "ui/kit/dialogs/dialog.h"

namespace qf {

QF_COMPONENT(RoomToggle);
QF_COMPONENT(FurnitureRoomSelector);

void RoomToggle::Describe(Fields& fields) {
    fields("lockIcon", lockIcon);
    fields("unlockIcon", unlockIcon);
    fields("roomName", roomName);
}

// Setup uses this toggle without a check, so the template's node must carry one.
void RoomToggle::OnCreated() {
    toggle = GetNode().GetComponent<Toggle>();
}

void RoomToggle::Setup(Param param) {
    // MaxIndex is both the number of owned rooms and the index of the next one. With 3, rooms 0 to
    // 2 show neither icon, 3 shows unlockIcon and 4 onwards show lockIcon; 0 to 3 can be tapped.
    lockIcon->SetActive(param.MaxIndex < param.Index);
    unlockIcon->SetActive(param.MaxIndex == param.Index);
    roomName->SetText("room", {param.Index + 1});
    // Set before the listener, so that this raises nothing.
    toggle->SetIsOnWithoutNotify(param.Index == param.CurrentIndex);
    toggle->SetInteractable(param.Index <= param.MaxIndex);
    toggle->onValueChanged.Add(this, [onSelect = std::move(param.OnSelect)](bool on) {
        // Going off is also a change of value, and must not select the room.
        if (on) {
            CallIfSet(onSelect);
        }
    });
}

void FurnitureRoomSelector::Describe(Fields& fields) {
    fields("parentButton", parentButton);
    fields("templateButton", templateButton);
}

void FurnitureRoomSelector::Setup(Param param) {
    onSelectRoom = std::move(param.OnSelectRoom);
    onCreateRoom = std::move(param.OnCreateRoom);
    for (int index = 0; index < MAX_ROOM; ++index) {
        const Handle<Node> button = templateButton.Instantiate(parentButton);
        button->SetActive(true);
        const bool owned = index < param.MaxIndex;
        button->name = owned ? "room_" + std::to_string(index) : "new";
        // Copies onCreateRoom, so that must be stored before the loop. Locked rooms get it too,
        // but their toggles are not interactable.
        const Action action =
            owned ? Action([this, index] { CallIfSet(onSelectRoom, index); }) : onCreateRoom;
        const Handle<RoomToggle> room = button->GetComponent<RoomToggle>();
        room->Setup({.Index = index,
                     .CurrentIndex = param.CurrentIndex,
                     .MaxIndex = param.MaxIndex,
                     .OnSelect = [this, action] {
                         // The dialog that holds the selector closes first.
                         for (Node* node = &GetNode(); node != nullptr; node = node->Parent().Get()) {
                             // Only the nearest closeable node up the tree is closed; where there
                             // is none, the action still runs.
                             if (const Handle<UICloseable> dialog = node->GetComponent<UICloseable>()) {
                                 dialog->DoClose();
                                 break;
                             }
                         }
                         CallIfSet(action);
                     }});
        if (const Handle<Node> number = button->FindDeep("Number")) {
            if (const Handle<LocalizedTextBase> text = number->GetComponent<LocalizedTextBase>()) {
                text->SetNonLocalizedText(std::to_string(index));
            }
        }
        roomButtons.push_back(room);
    }
}

void FurnitureRoomSelector::ShowSelectRoomButton(bool shown) {
    if (parentButton) {
        parentButton->SetActive(shown);
    }
}

void CreateSelectRoomDialog(const DialogBuilder& builder, FurnitureRoomSelector::Param param,
                            Action onFinsih) {
    // The callback owns the parameters and onFinsih, so they last until the dialog has loaded.
    // onFinsih runs even if the dialog has no frame or selector.
    const auto onLoaded = [param = std::move(param),
                           onFinsih = std::move(onFinsih)](const Handle<Node>& dialog) {
        if (const Handle<UIDialog> frame = dialog->GetComponent<UIDialog>()) {
            frame->SetTitle("select_room_title");
        }
        if (const Handle<FurnitureRoomSelector> selector =
                dialog->GetComponentInChildren<FurnitureRoomSelector>()) {
            selector->Setup(param);
        }
        CallIfSet(onFinsih);
    };
    builder.resourceLoader.LoadAndNewUI(DialogBuilder::Prefix + "SelectRoom", &builder, onLoaded);
}

}  // namespace qf
