/// The widgets that the cat's popup and its window have in common, filled from one record.
#pragma once

#include <vector>

#include "cats/view/cat_widgets.h"
#include "engine/canvas/slider.h"
#include "ui/kit/widgets/progress_bar.h"

namespace qf {

struct CatSummary {
    void Describe(Fields& fields);
    void Show(const CatDetail& cat) const;
    void ShowEnergy(uint32_t energy) const;

    Handle<UINameRarityAndRank> nameRarityAndRank;
    Handle<UIArchetype> uiArchetype;
    Handle<LocalizedTextBase> levelText;
    Handle<UIProgressBar> expBar;
    Handle<UIProgressBar> energySlider;
    Handle<UICatStatsScrollView> catStatsScrollView;
    std::vector<Handle<UITalent>> talentIconList;
};

}  // namespace qf
