/// The window in which the player chooses which cats live in the current room.
#pragma once

#include <vector>

#include "data/store/user_data.h"
#include "engine/scene/template.h"
#include "ui/game/slot_script.h"
#include "ui/kit/localization/localized_text.h"

namespace qf {

class CatHouse;
class ResourceLoader;

/// A cat of the list, marked when it lives in this room or in another one.
class UICatInHouseSlot : public SlotScript {
public:
    enum class SelectState { None, Selected, InAnotherRoom };

    void Describe(Fields& fields) override;
    void SetSelectState(SelectState state);

private:
    Handle<Node> selectedStateObj;
    Handle<Node> inAnotherRoomStateObj;
};

class UISelectCatInHouse : public Component {
public:
    struct Param {
        UserData* userData = nullptr;
        const ResourceLoader* resourceLoader = nullptr;
        Handle<CatHouse> catHouse;
    };

    /// A cat lives in the first of the player's homes that lists its slot.
    static UICatInHouseSlot::SelectState StateOf(const UserData& userData, uint32_t catSlot);

    void Describe(Fields& fields) override;
    void Setup(Param param);

protected:
    void OnDestroyed() override;

private:
    void CreateCatSlot();
    void UpdateAmount();
    void OnClick(const Handle<UICatInHouseSlot>& slot, const UserData::CatData& cat);

    Template<Node> slotTemplate;
    Handle<Node> container;
    Handle<Node> emptyList;
    Handle<LocalizedTextBase> amountText;
    Param param;
    std::vector<Handle<UICatInHouseSlot>> slotList;
};

}  // namespace qf
