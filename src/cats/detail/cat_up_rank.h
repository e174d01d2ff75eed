/// The two windows that raise a cat's rank: rank-up uses two cats like it, and at the end of a tier
/// ascension uses a stone. Each hands the cat to the other when its rank crosses a tier.
#pragma once

#include <array>
#include <functional>

#include "cats/view/cat_detail_view.h"
#include "cats/view/cat_widgets.h"

namespace qf {

/// What both windows share: the cat's card, and the return to idle after a result.
class CatRankWindow : public Component {
public:
    using OnSlot = std::function<void(uint32_t slot)>;

    static constexpr uint32_t EMPTY = 0xFFFFFFFF;

    struct Param {
        uint32_t catSlot = 0;
        /// Opens the other window.
        OnSlot other{};
        Action playUpgradeFx{};
        std::function<void(const ModelAnimParam&)> SetAnimation{};
        /// Rank-up only.
        OnSlot updateCurrentSlot{};
    };

    void Describe(Fields& fields) override;
    void SetDefaultAnim() const;

protected:
    void ShowCat(const UserData::CatData& catData) const;
    void Celebrate();

    Handle<UINameRarityAndRank> nameRarityAndRank;
    Handle<LocalizedTextBase> levelText;
    Handle<UIArchetype> uiArchetype;
    Param param;
};

class UICatUpRank : public CatRankWindow {
public:
    void Describe(Fields& fields) override;
    void Setup(Param setup);
    void CatUpRankResult(uint32_t id, uint32_t rank);
    void ChooseMat(uint32_t idx);

private:
    void SetCurrentCat(const UserData::CatData& catData);
    void ClearSlot();
    void CheckCondition() const;

    std::vector<Handle<SlotScript>> matSlot;
    Handle<ButtonManager> upRankBtn;
    std::array<uint32_t, 2> matIdx{EMPTY, EMPTY};
};

class UICatAscension : public CatRankWindow {
public:
    void Describe(Fields& fields) override;
    void Setup(Param setup);
    void CatAscendResult(uint32_t id, uint32_t rank);
    void ChooseMat();

private:
    void SetCurrentCat(const UserData::CatData& catData);
    void ClearSlot();

    Handle<SlotScript> matSlot;
    Handle<ButtonManager> ascendBtn;
    uint32_t matIdx = EMPTY;
};

}  // namespace qf
