/// The row of room buttons: one for each owned room, the next one to buy, and the rooms still locked.
#pragma once

#include <vector>

#include "engine/canvas/toggle.h"
#include "engine/scene/template.h"
#include "ui/kit/localization/localized_text.h"

namespace qf {

class DialogBuilder;

class RoomToggle : public Component {
public:
    struct Param {
        int Index = 0;
        int CurrentIndex = 0;
        int MaxIndex = 0;
        Action OnSelect;
    };

    void Describe(Fields& fields) override;
    void Setup(Param param);

protected:
    void OnCreated() override;

private:
    Handle<Node> lockIcon;
    Handle<Node> unlockIcon;
    Handle<LocalizedTextBase> roomName;
    Handle<Toggle> toggle;
};

class FurnitureRoomSelector : public Component {
public:
    static constexpr int MAX_ROOM = 6;

    struct Param {
        int CurrentIndex = 0;
        /// How many rooms the player owns.
        int MaxIndex = 0;
        std::function<void(int index)> OnSelectRoom;
        Action OnCreateRoom;
    };

    void Describe(Fields& fields) override;
    void Setup(Param param);
    void ShowSelectRoomButton(bool shown);

private:
    Handle<Node> parentButton;
    Template<Node> templateButton;
    std::vector<Handle<RoomToggle>> roomButtons;
    std::function<void(int)> onSelectRoom;
    Action onCreateRoom;
};

/// The dialog of the room buttons; `onFinsih` runs once it shows.
void CreateSelectRoomDialog(const DialogBuilder& builder, FurnitureRoomSelector::Param param,
                            Action onFinsih = {});

}  // namespace qf
