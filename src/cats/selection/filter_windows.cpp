/*
 * Ties each button of the four filter windows to an integer and to the one callback given to
 * `Setup`. The integers come from a different enum in each window, so a receiver must read them
 * with the enum of the window that sent them. Single buttons are bound to a named value, while a
 * list of buttons is bound with the value of its first one.
 */
#include "cats/selection/filter_windows.h"

#include <utility>

namespace qf {

namespace {

// Turns each window's enum into the plain integer that lets one `OnSelectFilter` type serve all of
// them.
template <class Enum>
constexpr int ValueOf(Enum value) {
    return static_cast<int>(value);
}

/// The stats in the order of `CatStatType`, which the filter's values follow.
constexpr int StatFilter(CatStatType stat) {
    // A stat numbered 0 gets the value of `PASSING` itself, and one numbered 3 the value three
    // above it. A stat inserted into one enum therefore needs the same place in the other, or
    // every later button filters by the wrong stat.
    return ValueOf(EquipmentFilterType::PASSING) + ValueOf(stat);
}

}  // namespace

QF_COMPONENT(UICatFilter);
QF_COMPONENT(UIEquipmentFilter);
QF_COMPONENT(UIItemFilter);
QF_COMPONENT(UIUniqueFilter);

void UICatFilter::Describe(Fields& fields) {
    fields("allBtn", allBtn);
    fields("rankBtn", rankBtn);
    fields("classBtn", classBtn);
    fields("archetypeBtn", archetypeBtn);
}

void UICatFilter::Setup(const OnSelectFilter& onSelectFilter) {
    Bind(*allBtn, ValueOf(CatFilterType::ALL), onSelectFilter);
    // Only the first value is passed for each list, so the position of a button decides its
    // meaning: in `rankBtn`, index 4 is rank 5, four above `RANK1`.
    Bind(rankBtn, ValueOf(CatFilterType::RANK1), onSelectFilter);
    Bind(classBtn, ValueOf(CatFilterType::ST), onSelectFilter);
    Bind(archetypeBtn, ValueOf(CatFilterType::TARGETMAN), onSelectFilter);
}

void UIEquipmentFilter::Describe(Fields& fields) {
    fields("allBtn", allBtn);
    fields("fusionableBtn", fusionableBtn);
    fields("passingBtn", passingBtn);
    fields("firstTouchBtn", firstTouchBtn);
    fields("dribbleBtn", dribbleBtn);
    fields("finishingBtn", finishingBtn);
    fields("interceptBtn", interceptBtn);
    fields("markingBtn", markingBtn);
    fields("tacklingBtn", tacklingBtn);
    fields("savingBtn", savingBtn);
    fields("walkBtn", walkBtn);
    fields("walkWithBallBtn", walkWithBallBtn);
    fields("composureBtn", composureBtn);
    fields("shotPrecisionBtn", shotPrecisionBtn);
    fields("staminaBtn", staminaBtn);
    fields("recoveryBtn", recoveryBtn);
    fields("diveSpeedBtn", diveSpeedBtn);
    fields("rankBtn", rankBtn);
}

void UIEquipmentFilter::Setup(const OnSelectFilter& onSelectFilter) {
    // Each row names its button and its stat, so the order of the rows has no effect. The pairs
    // refer to the members instead of copying the handles, which is enough for a table that lives
    // only during this call.
    const std::pair<const Handle<ButtonManager>&, CatStatType> stats[]{
        {passingBtn, CatStatType::PASSING},
        {firstTouchBtn, CatStatType::FIRST_TOUCH},
        {dribbleBtn, CatStatType::DRIBBLE},
        {finishingBtn, CatStatType::FINISHING},
        {interceptBtn, CatStatType::INTERCEPT},
        {markingBtn, CatStatType::MARKING},
        {tacklingBtn, CatStatType::TACKLING},
        {savingBtn, CatStatType::SAVING},
        {walkBtn, CatStatType::WALK},
        {walkWithBallBtn, CatStatType::WALK_WITH_BALL},
        {composureBtn, CatStatType::COMPOSURE},
        {shotPrecisionBtn, CatStatType::SHOOT_PRECISION},
        {staminaBtn, CatStatType::STAMINA},
        {recoveryBtn, CatStatType::RECOVERY},
        {diveSpeedBtn, CatStatType::DIVE_SPEED},
    };
    // These two values are not stats, so they are taken from the filter enum directly and stay out
    // of the table.
    Bind(*allBtn, ValueOf(EquipmentFilterType::ALL), onSelectFilter);
    Bind(*fusionableBtn, ValueOf(EquipmentFilterType::FUSIONABLE), onSelectFilter);
    for (const auto& [button, stat] : stats) {
        Bind(*button, StatFilter(stat), onSelectFilter);
    }
    Bind(rankBtn, ValueOf(EquipmentFilterType::RANK1), onSelectFilter);
}

void UIItemFilter::Describe(Fields& fields) {
    fields("allBtn", allBtn);
    fields("upLevelBtn", upLevelBtn);
    fields("ascension", ascension);
    fields("simulationBtn", simulationBtn);
    fields("consumableBtn", consumableBtn);
}

// Each value is named outright and none is computed, so `ItemFilterType` can be reordered without
// a change here.
void UIItemFilter::Setup(const OnSelectFilter& onSelectFilter) {
    Bind(*allBtn, ValueOf(ItemFilterType::ALL), onSelectFilter);
    Bind(*upLevelBtn, ValueOf(ItemFilterType::UPLEVEL), onSelectFilter);
    Bind(*ascension, ValueOf(ItemFilterType::ASCENSION), onSelectFilter);
    Bind(*simulationBtn, ValueOf(ItemFilterType::SIMULATION), onSelectFilter);
    Bind(*consumableBtn, ValueOf(ItemFilterType::CONSUMABLE), onSelectFilter);
}

void UIUniqueFilter::Describe(Fields& fields) {
    fields("allBtn", allBtn);
    fields("formationBtn", formationBtn);
    fields("instructionBtn", instructionBtn);
    fields("outfitBtn", outfitBtn);
}

// Another kind of unique needs a member, a line in `Describe` and a `Bind` here; no range or table
// picks it up by itself.
void UIUniqueFilter::Setup(const OnSelectFilter& onSelectFilter) {
    Bind(*allBtn, ValueOf(UniqueFilterType::ALL), onSelectFilter);
    Bind(*formationBtn, ValueOf(UniqueFilterType::FORMATION), onSelectFilter);
    Bind(*instructionBtn, ValueOf(UniqueFilterType::INSTRUCTION), onSelectFilter);
    Bind(*outfitBtn, ValueOf(UniqueFilterType::OUTFIT), onSelectFilter);
}

}  // namespace qf
