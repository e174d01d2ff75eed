/// The stars of a rank, and the backdrops of a rarity and of a place in the arena.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "data/formulas/cat_classes.h"
#include "engine/scene/template.h"
#include "ui/kit/localization/localized_text.h"
#include "ui/kit/selection/page_selecter.h"

namespace qf {

class GridLayout;

/// Activates the node at `index`, and deactivates the others.
void ShowOnly(std::span<const Handle<Node>> nodes, std::size_t index);
void HideAll(std::span<const Handle<Node>> nodes);

/// Up to five stars, whose look changes with every five ranks.
class UIRank : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup(int64_t rate, bool foreSetActive = true);
    /// Also hides the row.
    void Clear();
    void SetRankLayoutSize(int size);

private:
    /// Its pages 1 to 4 are the looks.
    Template<PageSelecter> starTemplate;
    Handle<GridLayout> rankLayout;
    int rateMax = 5;

    std::vector<Handle<PageSelecter>> rates;
};

class UIRarity : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup(Rarity rarity);
    void Setup(uint32_t rank) { Setup(Utility::GetRarityFromRank(rank)); }
    void Clear() { HideAll(rarirtObjs); }

private:
    std::vector<Handle<Node>> rarirtObjs;
};

class UIRankBg : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(ArenaRankingType rank) { ShowOnly(rankImgObj, static_cast<std::size_t>(rank)); }

private:
    std::vector<Handle<Node>> rankImgObj;
};

class UINameRarityAndRank : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(std::string name, uint32_t rank);

private:
    Handle<LocalizedTextBase> nameText;
    Handle<UIRarity> uiRarity;
    Handle<UIRank> uiRank;
};

}  // namespace qf
