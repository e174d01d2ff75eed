/*
 * Passes one cat record on to the widgets that show it, adding the equipment's stats up into one
 * bonus list on the way. Showing another cat means calling `Show` again.
 */
#include "cats/view/cat_summary.h"

#include "data/store/player_cats.h"
#include "match_engine/const.h"

namespace qf {

void CatSummary::Describe(Fields& fields) {
    fields("nameRarityAndRank", nameRarityAndRank);
    fields("uiArchetype", uiArchetype);
    fields("levelText", levelText);
    fields("expBar", expBar);
    fields("energySlider", energySlider);
    fields("catStatsScrollView", catStatsScrollView);
    fields("talentIconList", talentIconList);
}

void CatSummary::Show(const CatDetail& cat) const {
    nameRarityAndRank->Setup(cat.name, cat.rank);
    uiArchetype->Setup({cat.archetype, cat.stats, cat.equipment});
    levelText->SetNonLocalizedText(std::to_string(cat.level));
    expBar->Setup(cat.exp, cat.expMax);
    ShowEnergy(cat.energy);
    // `Setup` only appends rows, so without this the last cat's stats would stay above the new
    // ones.
    catStatsScrollView->Clear();
    catStatsScrollView->Setup(cat.stats, Utility::CombineEquipmentStats(cat.equipment));
    UITalent::ShowAll(talentIconList, cat.archetype);
}

// Separate from `Show` so that the energy bar can be redrawn alone.
void CatSummary::ShowEnergy(uint32_t energy) const {
    energySlider->Setup(energy, Qen::Const::CAT_MAX_ENERGY);
}

}  // namespace qf
