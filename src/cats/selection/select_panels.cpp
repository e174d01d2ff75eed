/*
 * Turns a list of entries, a pick callback and a prefab path into an open picker. Each creator
 * packs its arguments into the `Param` of one panel type and passes them to `Open`, which puts the
 * prefab on the main canvas and finds the panel on it. From there an empty list leads to the
 * panel's empty state, and any other to `Setup` with a callback that also closes the panel. Cats
 * alone add a slot marker and a default sort.
 */
#include "cats/selection/select_panels.h"

#include <utility>

#include "cats/selection/select_panel.h"

namespace qf {

QF_COMPONENT(UISelectCat);
QF_COMPONENT(UISelectEquipment);
QF_COMPONENT(UISelectItem);
QF_COMPONENT(UISelectUnique);

namespace SelectInventoryHelper {
namespace {

template <class Panel>
void Open(const std::string& path, typename Panel::Param param, Action onListEmpty) {
    const Handle<Panel> panel = Utility::MoveUIToMainCanvas(Instantiate(path))->GetComponent<Panel>();
    if (!panel) {
        Fail("UISelectFromInventory not found");
    }
    // Exactly one of the two callbacks is used: an empty list drops the pick callback, a filled
    // one drops `onListEmpty`.
    if (param.Entries.empty()) {
        panel->SetupEmptyList(std::move(onListEmpty));
        return;
    }
    // The capture takes the caller's callback out before the assignment replaces it. It runs ahead
    // of `DoClose`, and the panel closes even when no callback was set.
    param.OnClick = [panel, onClick = std::move(param.OnClick)](const auto& entry) {
        CallIfSet(onClick, entry);
        panel->DoClose();
    };
    panel->Setup(std::move(param));
}

}  // namespace

void CreateSelectCatPanel(CatEntries list, OnPick<CatSelectionEntry> onClick,
                          const ResourceLoader& resourceLoader, const CatPanelOptions& options) {
    // Copies the predicate, since `options` may be the temporary default argument, gone by the
    // time a slot is drawn later. Without a predicate no cat counts as being in the team.
    const auto mark = [isCatInTeam = options.isCatInTeam](SlotScript& slot, const CatSelectionEntry& cat) {
        ShowCatMarkers(slot, cat, isCatInTeam && isCatInTeam(cat.id));
    };
    Open<UISelectCat>(options.path,
                      {std::move(list), resourceLoader, std::move(onClick), mark, options.defaultSort},
                      options.onListEmpty);
}

void CreateSelectItemPanel(ItemEntries list, OnPick<ItemSelectionEntry> onClick,
                           const ResourceLoader& resourceLoader, Action onListEmpty,
                           const std::string& path) {
    Open<UISelectItem>(path, {std::move(list), resourceLoader, std::move(onClick)}, std::move(onListEmpty));
}

void CreateSelectEquipmentPanel(EquipmentEntries list, OnPick<EquipmentSelectionEntry> onClick,
                                const ResourceLoader& resourceLoader, Action onListEmpty,
                                const std::string& path) {
    Open<UISelectEquipment>(path, {std::move(list), resourceLoader, std::move(onClick)},
                            std::move(onListEmpty));
}

void CreateSelectUniquePanel(UniqueEntries list, OnPick<UniqueSelectionEntry> onClick,
                             const ResourceLoader& resourceLoader, Action onListEmpty,
                             const std::string& path) {
    Open<UISelectUnique>(path, {std::move(list), resourceLoader, std::move(onClick)}, std::move(onListEmpty));
}

}  // namespace SelectInventoryHelper

}  // namespace qf
