/// What a journey does to come to the equipment fusion window with a stack of mittens to fuse.
#pragma once

#include <algorithm>

#include "cats/fusion/equipment_fusion.h"
#include "core/state/services.h"
#include "data/store/user_data.h"
#include "tests/support/journey/journey.h"
#include "ui/kit/buttons/button_manager.h"

namespace qf {

/// What `OpenMittensFusion` needs on the account.
inline constexpr char MITTENS_STOCK[] = "equipment 8 15 1";

/// The stack of rank-1 Keeper's Mittens.
inline uint32_t MittensSlot() {
    const auto& pieces = Utility::CurrentUserData().GetEquiupmentData();
    return std::ranges::find_if(pieces,
                                [](const auto& piece) { return piece.Equipment.Id == 8 && piece.Rank == 1; })
        ->Slot;
}

inline bool CanFuse(Journey& journey) {
    const Handle<Node> fuse = journey->Find("FuseButton");
    return fuse && fuse->GetComponent<ButtonManager>()->IsInteractable();
}

/// From the lobby, through the inventory's mittens, to the fusion window with five of them chosen.
inline void OpenMittensFusion(Journey& journey) {
    journey->Click("MainMenu/Inventory");
    journey->Click("Tabs/EquipmentTab");
    journey->WaitFor("Equipment/Grid/InventorySlot");
    const auto& pieces = Utility::CurrentUserData().GetEquiupmentData();
    journey->Click(journey->FindAll("Equipment/Grid/InventorySlot").at(pieces.size() - 1 - MittensSlot()));
    journey->Click("Detail/FusionButton");
    journey->WaitFor("Fusion");
    journey->StepSeconds(1);
}

/// Fills the window's empty slots with mittens, one by one, as after a fusion.
inline void ChooseFiveMittens(Journey& journey) {
    for (size_t slot = 0; slot < UIFusion::maxSlot; ++slot) {
        // The newest stack comes first; once a piece is in, only those of its rank are offered.
        const auto& pieces = Utility::CurrentUserData().GetEquiupmentData();
        const size_t newer = slot == 0
                                 ? pieces.size() - 1 - MittensSlot()
                                 : static_cast<size_t>(std::ranges::count_if(pieces, [](const auto& piece) {
                                       return piece.Rank == 1 && piece.Slot > MittensSlot();
                                   }));
        journey->Click(journey->FindAll("Ring/Materials/EquipmentSlot").at(slot));
        journey->Click(journey->FindAll("EquipmentSelectionWindow/EquipmentSlot").at(newer));
    }
}

}  // namespace qf
