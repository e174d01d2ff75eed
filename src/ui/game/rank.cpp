/*
 * Turns plain numbers into pictures. A rank becomes a row of stars, built anew on each setup,
 * while a rarity or an arena place selects one node of a prepared list, with its value as the
 * index. The name component passes a single rank to both the rarity and the stars.
 */
#include "ui/game/rank.h"

#include <algorithm>
#include <utility>

#include "engine/canvas/grid_layout.h"

namespace qf {

namespace {

constexpr int64_t HIGHEST_RANK = 20;
constexpr int FULL_ROW = 5;

}  // namespace

QF_COMPONENT(UIRank);
QF_COMPONENT(UIRarity);
QF_COMPONENT(UIRankBg);
QF_COMPONENT(UINameRarityAndRank);

void ShowOnly(std::span<const Handle<Node>> nodes, std::size_t index) {
    for (std::size_t at = 0; at < nodes.size(); ++at) {
        nodes[at]->SetActive(at == index);
    }
}

void HideAll(std::span<const Handle<Node>> nodes) {
    // An index equal to the size matches no node, so every one is switched off.
    ShowOnly(nodes, nodes.size());
}

void UIRank::Describe(Fields& fields) {
    fields("starTemplate", starTemplate);
    fields("rankLayout", rankLayout);
    fields("rateMax", rateMax);
}

void UIRank::Setup(int64_t rate, bool foreSetActive) {
    // The old stars go first, so a repeated call replaces the row. A rate of zero or less leaves
    // it empty and hidden.
    Clear();
    if (rate <= 0 || rateMax <= 0) {
        return;
    }
    // With a rateMax of 5, rank 7 gives two stars of tier 2, and rank 10 gives five of tier 2, not
    // none of tier 3. Rank 20 and above give five of tier 4, the last look.
    const auto rank = static_cast<int>(std::min(rate, HIGHEST_RANK));
    const int count = rank % rateMax == 0 ? FULL_ROW : rank % rateMax;
    const int tier = (rank + rateMax - 1) / rateMax;
    rankLayout->count = count;
    for (int star = 0; star < count; ++star) {
        rates.push_back(starTemplate.Instantiate(GetNode()));
        rates.back()->SetSelectPage(tier);
    }
    SetActive(foreSetActive);
}

void UIRank::Clear() {
    for (const Handle<PageSelecter>& star : std::exchange(rates, {})) {
        star->GetNode().DestroyNow();
    }
    SetActive(false);
}

void UIRank::SetRankLayoutSize(int size) {
    rankLayout->cellSize = Vec2(static_cast<float>(size));
}

void UIRarity::Describe(Fields& fields) {
    fields("rarirtObjs", rarirtObjs);
}

void UIRarity::Setup(Rarity rarity) {
    // A value outside the list keeps the current picture, where ShowOnly alone would hide them
    // all.
    if (const auto index = static_cast<std::size_t>(rarity); index < rarirtObjs.size()) {
        ShowOnly(rarirtObjs, index);
    }
}

void UIRankBg::Describe(Fields& fields) {
    fields("rankImgObj", rankImgObj);
}

void UINameRarityAndRank::Describe(Fields& fields) {
    fields("nameText", nameText);
    fields("uiRarity", uiRarity);
    fields("uiRank", uiRank);
}

void UINameRarityAndRank::Setup(std::string name, uint32_t rank) {
    nameText->SetPlayerText(std::move(name));
    uiRarity->Setup(rank);
    uiRank->Setup(rank);
}

}  // namespace qf
