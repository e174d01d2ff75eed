/// The filter windows of the cat, equipment, item and unique lists.
#pragma once

#include <vector>

#include "cats/selection/sort_and_filter.h"

namespace qf {

// Has one single button and three lists. Swapping two buttons within a list swaps what they filter
// by, and nothing reports it, so the lists must follow their enums exactly.
class UICatFilter : public UIFilterWindow {
public:
    void Describe(Fields& fields) override;
    void Setup(const OnSelectFilter& onSelectFilter) override;

private:
    Handle<ButtonManager> allBtn;
    /// Ranks 1 to 20, `CatClass` from ST to GK and `Archetype` from TARGETMAN to SWEEPER, in order.
    std::vector<Handle<ButtonManager>> rankBtn;
    std::vector<Handle<ButtonManager>> classBtn;
    std::vector<Handle<ButtonManager>> archetypeBtn;
};

// Each of the fifteen stats has a handle of its own, so their order here carries no meaning; only
// `rankBtn` depends on position. A further stat takes a member, a line in `Describe` and a row in
// the table of `Setup`.
class UIEquipmentFilter : public UIFilterWindow {
public:
    void Describe(Fields& fields) override;
    void Setup(const OnSelectFilter& onSelectFilter) override;

private:
    Handle<ButtonManager> allBtn;
    Handle<ButtonManager> fusionableBtn;
    Handle<ButtonManager> passingBtn;
    Handle<ButtonManager> firstTouchBtn;
    Handle<ButtonManager> dribbleBtn;
    Handle<ButtonManager> finishingBtn;
    Handle<ButtonManager> interceptBtn;
    Handle<ButtonManager> markingBtn;
    Handle<ButtonManager> tacklingBtn;
    Handle<ButtonManager> savingBtn;
    Handle<ButtonManager> walkBtn;
    Handle<ButtonManager> walkWithBallBtn;
    Handle<ButtonManager> composureBtn;
    // Paired with `CatStatType::SHOOT_PRECISION`, which is spelled differently.
    Handle<ButtonManager> shotPrecisionBtn;
    Handle<ButtonManager> staminaBtn;
    Handle<ButtonManager> recoveryBtn;
    Handle<ButtonManager> diveSpeedBtn;
    /// Ranks 1 to 20.
    std::vector<Handle<ButtonManager>> rankBtn;
};

// `Setup` dereferences all five handles, so each must be filled before it is called.
class UIItemFilter : public UIFilterWindow {
public:
    void Describe(Fields& fields) override;
    void Setup(const OnSelectFilter& onSelectFilter) override;

private:
    Handle<ButtonManager> allBtn;
    Handle<ButtonManager> upLevelBtn;
    Handle<ButtonManager> ascension;
    Handle<ButtonManager> simulationBtn;
    Handle<ButtonManager> consumableBtn;
};

// Has no list of buttons, so `Setup` needs every handle filled, and no value depends on a
// position.
class UIUniqueFilter : public UIFilterWindow {
public:
    void Describe(Fields& fields) override;
    void Setup(const OnSelectFilter& onSelectFilter) override;

private:
    Handle<ButtonManager> allBtn;
    Handle<ButtonManager> formationBtn;
    Handle<ButtonManager> instructionBtn;
    Handle<ButtonManager> outfitBtn;
};

}  // namespace qf
