/// The body of a window in which the player picks one entry of a list.
#pragma once

#include <functional>
#include <utility>

#include "cats/selection/entry_slots.h"
#include "cats/selection/sort_and_filter.h"
#include "ui/kit/dialogs/empty_list.h"
#include "ui/kit/lists/data_view.h"

namespace qf {

/// Sits beside the dialog's frame, and beside its `Sorter` when it has one.
template <class Entry, class Sorter>
class SelectPanel : public Component {
public:
    struct Param {
        std::vector<Entry> Entries;
        Handle<const ResourceLoader> Loader;
        std::function<void(const Entry&)> OnClick;
        /// For what else a slot should show.
        std::function<void(SlotScript&, const Entry&)> CreateSlotCallback{};
        SortType defaultSort = SortType::SLOT;
    };

    void Describe(Fields& fields) override {
        fields("slotTemplate", slotTemplate);
        fields("slotParent", slotParent);
        fields("uiEmptyList", uiEmptyList);
        fields("controls", controls);
    }

    void Setup(Param setup) {
        param = std::move(setup);
        if (const Handle<Sorter> sorter = GetComponent<Sorter>()) {
            sorter->Setup(
                param.Entries, [this](const std::vector<Entry>& entries) { UpdateUI(entries); },
                param.defaultSort);
        } else {
            UpdateUI(param.Entries);
        }
    }

    /// With an action, the view has a button that runs it and closes the window.
    void SetupEmptyList(Action action) {
        uiEmptyList->Setup({action ? GetComponent<UIDialog>()->ThenClose(action) : nullptr});
        if (controls) {
            controls->SetActive(false);
        }
    }

    void HideEmptyList() { uiEmptyList->SetActive(false); }
    void DoClose() { GetComponent<UIDialog>()->DoClose(); }

protected:
    void OnCreated() override {
        slots.Bind(slotParent, slotTemplate, [this](SlotScript& slot, const Entry& entry) {
            ShowEntry(slot, entry, *param.Loader);
            CallIfSet(param.CreateSlotCallback, slot, entry);
            slot.SetBtnAction([this, entry] { CallIfSet(param.OnClick, entry); });
        });
    }

private:
    void UpdateUI(const std::vector<Entry>& entries) {
        filling.Stop();
        filling = StartRoutine(Fill(entries));
        uiEmptyList->SetActive(entries.empty());
    }

    /// The first frame fills the window; what is out of sight follows in the next ones.
    Routine Fill(std::vector<Entry> entries) {
        slots.Clear();
        for (Entry& entry : entries) {
            slots.Add(std::move(entry));
            if (slots.Count() % SLOTS_PER_FRAME == 0) {
                co_await NextFrame();
            }
        }
    }

    static constexpr int SLOTS_PER_FRAME = 35;

    Template<SlotScript> slotTemplate;
    Handle<Node> slotParent;
    Handle<UIEmptyList> uiEmptyList;
    /// Optional; of no use when there is nothing to pick.
    Handle<Node> controls;

    Param param;
    DataView<Entry> slots;
    RoutineHandle filling;
};

using UISelectCat = SelectPanel<CatSelectionEntry, UICatSortAndFilter>;
using UISelectEquipment = SelectPanel<EquipmentSelectionEntry, UIEquipmentSortAndFilter>;
using UISelectItem = SelectPanel<ItemSelectionEntry, UIItemSortAndFilter>;
using UISelectUnique = SelectPanel<UniqueSelectionEntry, UIUniqueSortAndFilter>;

}  // namespace qf
