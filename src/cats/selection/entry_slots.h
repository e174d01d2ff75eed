/// Shows an entry of a picker in a slot, with its picture and with its details on a hold.
#pragma once

#include "cats/selection/selection_entries.h"
#include "core/loading/resource_loader.h"
#include "ui/game/slot_script.h"

namespace qf {

void ShowEntry(SlotScript& slot, const CatSelectionEntry& cat, const ResourceLoader& loader);
void ShowEntry(SlotScript& slot, const EquipmentSelectionEntry& piece, const ResourceLoader& loader);
void ShowEntry(SlotScript& slot, const ItemSelectionEntry& item, const ResourceLoader& loader);
void ShowEntry(SlotScript& slot, const UniqueSelectionEntry& unique, const ResourceLoader& loader);

void ShowCatMarkers(SlotScript& slot, const CatSelectionEntry& cat, bool isInTeam);

/// Sits on an item's slot, and says how much energy the item restores.
class EnergySlotScript : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(int amount);

private:
    Handle<LocalizedTextBase> energyAmountText;
};

}  // namespace qf
