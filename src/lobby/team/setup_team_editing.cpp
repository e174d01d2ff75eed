// How the player changes the line-up in the set-up window, and how the changes are reported.
#include "cats/selection/select_inventory_helper.h"
#include "cats/selection/select_panels.h"
#include "core/state/lookups.h"
#include "core/state/services.h"
#include "data/store/current_data.h"
#include "engine/canvas/toggle.h"
#include "lobby/team/cat_profile.h"
#include "lobby/team/setup_team.h"
#include "lobby/team/setup_team_inventory.h"

namespace qf {

namespace {

using namespace SelectInventoryHelper;

/// The keeper, and then from the front to the back.
constexpr std::array<std::size_t, LineUp::POSITIONS> AUTO_SET_ORDER{0, 6, 5, 4, 3, 2, 1};

// Reads the user's data at each call, so a picker lists what is owned when it opens.
UniqueEntries OwnedUniques(UniqueType type) {
    return FilterUniqueByType(ConvertUniqueData(Utility::CurrentUserData().GetUniqueData()), type);
}

/// How often each slot fills a place other than `index`.
auto CountOtherSlots(const auto& places, std::size_t index) {
    // The place being edited is left out, so that its own content is still offered. If slot 7
    // fills places 0 and 1, the picker for place 0 counts it once, and the picker for place 2
    // counts it twice.
    std::vector<uint32_t> slots;
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (i != index && places[i]) {
            slots.push_back(places[i]->Slot);
        }
    }
    return ExcludeListToDictionary(slots);
}

/// The picker for one of a row of slots, still without its candidates.
UISetupTeamInventory::Param PickerForRow(const std::vector<std::optional<table::ItemKeys>>& row,
                                         std::size_t index,
                                         const std::function<void(std::size_t)>& openPicker) {
    UISetupTeamInventory::Param picker;
    for (std::size_t i = 0; i < row.size(); ++i) {
        // A tap on another slot button opens the picker again for that index, which replaces the
        // panel's whole `Param`, candidates included.
        picker.chooseSlotActionList.emplace_back(std::bind_front(openPicker, i));
        picker.chooseSlotImage.push_back(row[i] ? row[i]->Image() : "");
    }
    // `at` checks the index before the unchecked access behind it. An empty place gives 0, the id
    // that stands for none.
    picker.currentId = row.at(index) ? row[index]->Id : 0;
    picker.currentChooseSlot = index;
    picker.enableRemoveSlot = true;
    return picker;
}

}  // namespace

// A choice is placed first and then reported, since `UpdateCurrentData` sends the line-up as it
// stands.
void UISetupTeam::OpenCatPicker(std::size_t position) {
    const CatEntries entries = AddDefaultCat(ConvertCatData(Utility::CurrentUserData().GetCatData()));
    const auto place = Guard([this, position](const CatSelectionEntry& entry) {
        SetCatProfile(entry.slot, position, true);
        UpdateCurrentData();
    });
    CreateSelectCatPanel(ExcludeSelectedCat(entries, lineUp.UsedCats()), place,
                         Utility::CurrentResourceLoader(), {.defaultSort = SortType::COMBAT_POWER});
}

// Places a cat and refreshes what depends on it. `PlaceCat` comes first because the card, the
// power and the detail are then taken from the line-up. The preset is marked as changed here, but
// `UpdateCurrentData` isn't called; `OpenCatPicker` does that after this returns.
void UISetupTeam::SetCatProfile(uint32_t catSlot, std::size_t position, bool withPicture) {
    lineUp.PlaceCat(position, catSlot);
    ShowOwnCat(position, withPicture);
    SetupTeamPower();

    // The popup offers a refill for a cat with a slot, and only a kick-off has any use for one.
    const Handle<UICatProfile2> card = playerObj.at(position);
    CatDetail detail = CatDetail::Of(lineUp.playerList[position]);
    if (!IsKickOff() || catSlot == Qen::Const::DEFAULT_SLOT) {
        detail.slot.reset();
    }
    // Replaces the card's earlier hold action with a detail fixed at this moment. It stays with
    // the card, which moves along with its cat in a swap.
    card->GetSlotScript().SetHoldToViewCatDetail(std::move(detail));
    PresetHasChange();
}

void UISetupTeam::ClearTeam(bool withPictures) {
    for (std::size_t position = 0; position < LineUp::POSITIONS; ++position) {
        SetCatProfile(Qen::Const::DEFAULT_SLOT, position, withPictures);
    }
}

// The old line-up is emptied as a whole before the first `BestCatFor`, so none of its cats still
// holds a position while the new ones are chosen. Clearing loads no pictures, because the loop
// loads one for each position it fills.
void UISetupTeam::AutoSetTeam() {
    ClearTeam(false);
    for (const std::size_t position : AUTO_SET_ORDER) {
        SetCatProfile(lineUp.BestCatFor(position), position, true);
    }
}

// Exchanges the cats and their cards alike, to keep both lists on the same indexes.
// `SetPlayerPosition` must follow: after a swap of 2 and 5 the card now at index 2 still stands on
// the place of 5, and has to be moved and told its new index.
void UISetupTeam::SwapFormationLayoutIndex(std::size_t first, std::size_t second) {
    lineUp.Swap(first, second);
    std::swap(playerObj.at(first), playerObj.at(second));
    SetPlayerPosition(lineUp.formation.Unique.Value);
    SetupTeamPower();
    UpdateCurrentData();
    PresetHasChange();
}

// The formation has a single slot and can't be left empty, so this picker sets neither slot
// buttons nor a removal.
void UISetupTeam::OpenFormationPicker() {
    UISetupTeamInventory::Param picker;
    picker.currentId = lineUp.formation.Unique.Id;
    for (const UniqueSelectionEntry& entry : AddDefaultFormation(OwnedUniques(UniqueType::FORMATION))) {
        // The slot is captured by value, as the entry is gone by the time a candidate is tapped.
        // `SetupFormationSlot` reads the line-up and so comes after `SetFormation`.
        const auto choose = [this, slot = entry.slot] {
            lineUp.SetFormation(slot);
            SetupFormationSlot(true);
            UpdateCurrentData();
            PresetHasChange();
        };
        picker.slotParamList.push_back({{}, entry.id, entry.image, choose});
    }
    setupTeamInventory->Setup(std::move(picker));
}

void UISetupTeam::OpenInstructionPicker(std::size_t index) {
    auto picker = PickerForRow(InstructionContents(), index,
                               std::bind_front(&UISetupTeam::OpenInstructionPicker, this));
    // Uniques that fill the other places are held back from the candidates, while the one in this
    // place remains and can be marked as the current choice.
    const auto taken = CountOtherSlots(lineUp.instructionList, index);
    for (const UniqueSelectionEntry& entry :
         ExcludeSelectedUnique(OwnedUniques(UniqueType::INSTRUCTION), taken)) {
        // Every id offered must have an entry in the tables, as `value` throws on an empty result.
        const UserData::UniqueData instruction{Utility::GetUniqueEntryById(entry.id).value(), entry.slot};
        const auto choose = [this, index, instruction] { SetInstruction(index, instruction); };
        picker.slotParamList.push_back({{}, entry.id, entry.image, choose});
    }
    picker.onRemove = [this, index] { SetInstruction(index, std::nullopt); };
    setupTeamInventory->Setup(std::move(picker));
}

void UISetupTeam::OpenItemPicker(std::size_t index) {
    auto picker = PickerForRow(ItemContents(), index, std::bind_front(&UISetupTeam::OpenItemPicker, this));
    // Makes the panel load its pictures as items; the default is `Unique`.
    picker.type = SlotType::Item;
    const auto owned =
        FilterItemByType(ConvertItemData(Utility::CurrentUserData().GetItemData()), ItemType::SIMULATION);
    for (const ItemSelectionEntry& entry :
         ExcludeSelectedItem(owned, CountOtherSlots(lineUp.itemList, index))) {
        // Only the slot is captured, so the item's data is read when it is chosen and not when the
        // picker opens.
        const auto choose = [this, index, slot = entry.slot] {
            SetItem(index, Utility::GetItemDataFromSlot(slot));
        };
        picker.slotParamList.push_back({{.quantity = entry.quantity}, entry.id, entry.image, choose});
    }
    picker.onRemove = [this, index] { SetItem(index, std::nullopt); };
    setupTeamInventory->Setup(std::move(picker));
}

// `nullopt` removes the instruction. Removing from an empty place does nothing, which spares a
// report and a save of an unchanged team.
void UISetupTeam::SetInstruction(std::size_t index, std::optional<UserData::UniqueData> instruction) {
    if (instruction || lineUp.instructionList.at(index)) {
        lineUp.instructionList.at(index) = std::move(instruction);
        SetupInstructionSlot(true);
        UpdateCurrentData();
        PresetHasChange();
    }
}

// Works like `SetInstruction`, but leaves the preset alone: a preset is saved as formation,
// instructions and players, without items.
void UISetupTeam::SetItem(std::size_t index, std::optional<UserData::ItemData> item) {
    if (item || lineUp.itemList.at(index)) {
        lineUp.itemList.at(index) = std::move(item);
        SetupItemSlot(true);
        UpdateCurrentData();
    }
}

// The line-up is loaded before anything is shown, and the cards are built before the formation
// slot, whose set-up places the cards in `playerObj`. The item slots stay as they are, since a
// preset holds no items.
void UISetupTeam::SwitchPreset(uint32_t slot) {
    toggleGroup->SetEnabled(true);
    presetSlot = slot;
    lineUp.LoadPreset(slot);
    SetupPlayerSlot();
    SetupFormationSlot(true);
    SetupInstructionSlot(true);
    clearTeamButton->SetActive(true);
    autoSetTeamButton->SetActive(true);
}

// With `OnSavePreset` set, the change is saved at once and the button ends up disabled again.
// Without it the button stays enabled.
void UISetupTeam::PresetHasChange() {
    savePresetButton->Interatable(true);
    SavePreset();
}

void UISetupTeam::SavePreset() {
    if (param.OnSavePreset) {
        const SetupTeamData slots = lineUp.Slots();
        CallIfSet(param.OnSavePreset, presetSlot,
                  wire::Team{slots.Formation, slots.Instructions, slots.Players});
        savePresetButton->Interatable(false);
    }
}

// Reports the whole line-up, items included, and not just what changed. Without a callback nothing
// happens.
void UISetupTeam::UpdateCurrentData() const {
    CallIfSet(param.OnUpdateCurrentData, lineUp.Slots());
}

}  // namespace qf
