/// The panel of the set-up window from which a formation, an instruction or a match item is picked.
#pragma once

#include <string>
#include <vector>

#include "ui/game/slot_script.h"

namespace qf {

class Toggle;
class ToggleGroup;

class UISetupTeamInventory : public Component {
public:
    /// One candidate.
    struct SlotParam {
        SlotScript::Param slotParam{};
        uint32_t id = 0;
        std::string imageStr;
        Action onSelect;
    };

    struct Param {
        std::vector<SlotParam> slotParamList;
        /// One for each slot button; they stand for the window's slots of this kind.
        std::vector<Action> chooseSlotActionList{};
        /// Their pictures' keys; empty for an empty slot.
        std::vector<std::string> chooseSlotImage{};
        /// 0 for none.
        uint32_t currentId = 0;
        std::size_t currentChooseSlot = 0;
        /// `Item` or `Unique`.
        SlotType type = SlotType::Unique;
        bool enableRemoveSlot = false;
        Action onRemove{};
    };

    void Describe(Fields& fields) override;
    /// Shows the panel and fills it anew.
    void Setup(Param given);

private:
    void AddCandidate(const SlotParam& candidate);
    void SetupRemoveSlot();
    void SetupSlotButtons();
    void SetDefaultDetail();
    void SetDetailPanel(uint32_t id);
    void SetChooseSlotImage(std::size_t index, const std::string& key);
    void LoadImage(const std::string& key, const Handle<SlotScript>& slot) const;

    std::vector<Handle<SlotScript>> chooseSlotList;
    Template<SlotScript> slotTemplate;
    Handle<ToggleGroup> slotParent;
    Handle<Toggle> removeSlot;
    Handle<ButtonManager> closeBtn;
    Handle<LocalizedTextBase> nameText;
    Handle<LocalizedTextBase> descText;
    Handle<SlotScript> detailSlot;
    Ref<Sprite> defaultImage;

    Param param;
    std::vector<Handle<SlotScript>> slotList;
    /// Owns the loads and listeners of one filling.
    Lifetime filling;
};

}  // namespace qf
