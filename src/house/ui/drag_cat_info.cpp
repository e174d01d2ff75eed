/*
 * Copies one cat's data into the card's widgets and shows or hides the card; a widget that the
 * layout leaves unbound is skipped, so a card with fewer parts works too.
 */
#include "house/ui/drag_cat_info.h"

#include "cats/view/cat_widgets.h"
#include "ui/game/rank.h"
#include "ui/kit/transitions/show_hide_ui.h"

namespace qf {

QF_COMPONENT(UIDragCatInfo);

void UIDragCatInfo::Describe(Fields& fields) {
    fields("showHide", showHide);
    fields("archetype", archetype);
    fields("nameRarityAndRank", nameRarityAndRank);
    fields("level", level);
    fields("energy", energy);
}

void UIDragCatInfo::Show(bool shown) {
    if (!showHide) {
        return;
    }
    if (shown) {
        showHide->ShowWithoutBlockRaycast();
    } else {
        showHide->Hide();
    }
}

void UIDragCatInfo::SetCatData(const UserData::CatData& cat) {
    if (archetype) {
        archetype->Setup({.archetype = static_cast<Archetype>(cat.cat.archetype),
                          .stats = cat.GetTotalStat(),
                          .equipments = cat.cat.equipments});
    }
    if (nameRarityAndRank) {
        nameRarityAndRank->Setup(cat.cat.name, cat.cat.rank);
    }
    if (level) {
        level->SetText("level_with_param", {cat.cat.level});
    }
    if (energy) {
        // Built as plain text, not through a localization key as the level is: an energy of 7
        // reads "7/10".
        energy->SetNonLocalizedText(std::to_string(cat.cat.energy) + "/" + std::to_string(MAX_ENERGY));
    }
}

}  // namespace qf
