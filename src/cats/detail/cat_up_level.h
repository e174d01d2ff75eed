/// The window in which the player feeds snacks to one cat: the server previews each choice, and can say
/// how much the cat still needs.
#pragma once

#include <functional>
#include <vector>

#include "cats/selection/select_panel.h"
#include "cats/view/cat_detail_view.h"
#include "cats/view/cat_widgets.h"
#include "ui/kit/widgets/progress_bar.h"

namespace qf {

/// Sits on a snack's slot, and says how much experience one of it gives.
class ExpSlotScript : public Component {
public:
    void Describe(Fields& fields) override;
    void SetExpText(std::string text) const { expText->SetNonLocalizedText(std::move(text)); }
    void SetPenaltyColor() const;

private:
    Handle<LocalizedTextBase> expText;
    Color penaltyColor{};
};

class UICatUpLevel : public Component {
public:
    struct Param {
        uint32_t catSlot = 0;
        Action playLevelUpFx{};
        Action playExpUpFx{};
        std::function<void(const ModelAnimParam&)> SetAnimation{};
    };

    /// The experience of one snack for this cat: a snack meant for another class gives 15 %.
    static uint32_t CalculateExpPenalty(uint32_t id, Archetype archetype);
    static bool CheckExpPenalty(uint32_t id, Archetype archetype);

    void Describe(Fields& fields) override;
    void Setup(Param setup);

    void CatUpLevelPreview(uint32_t id, uint32_t level, uint32_t exp, uint32_t expMax,
                           const std::vector<uint32_t>& stats);
    void AutoFillMat(uint32_t expToMax);
    void CatUpLevelResult(uint32_t id, uint32_t level, uint32_t exp);
    void SetDefaultAnim() const;

    const std::vector<uint32_t>& ChosenUnits() const { return matList; }

private:
    UserData::CatData Cat() const;
    void ClearUI();
    void UpdateUI();
    void SetCurrentCat(const UserData::CatData& catData);
    void SetItemWindow();
    void UpdateMatUsed();
    void CheckCondition() const;
    void SendPreview() const;
    void ShowExp(const Handle<Node>& slot, uint32_t itemId) const;
    ItemEntries SnacksOwned() const;

    Template<SlotScript> slotTemplate;
    Handle<Node> slotParent;
    Handle<UISelectItem> seletItem;
    Handle<UINameRarityAndRank> nameRarityAndRank;
    Handle<UIArchetype> archetype;
    Handle<LocalizedTextBase> levelText;
    Handle<LocalizedTextBase> levelPreviewText;
    Handle<LocalizedTextBase> combatPowerCurrent;
    Handle<LocalizedTextBase> combatPowerPreview;
    Handle<UIProgressBar> progressBar;
    Handle<ButtonManager> upLevelBtn;
    Handle<ButtonManager> autoFillBtn;
    Handle<ButtonManager> clearBtn;
    Handle<Node> matEmptyList;
    Handle<Node> itemEmptyList;

    Param param;
    std::vector<uint32_t> matList;
    std::vector<Handle<SlotScript>> matSlot;
    uint32_t currentLevel = 0;
    RoutineHandle defaultAnim;
};

}  // namespace qf
