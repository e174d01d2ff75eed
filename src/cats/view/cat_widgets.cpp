/*
 * Turns a cat's archetype, talents and stats into labels, icons and rows. Names of talents and
 * stats go out as keys to be localized, while numbers are formatted here and set as plain text.
 * The stats list owns the rows it creates and adds to them on each `Setup`, so refilling it takes
 * a `Clear` first.
 */
#include "cats/view/cat_widgets.h"

#include <algorithm>
#include <utility>

#include "core/loading/format.h"
#include "data/store/player_cats.h"

namespace qf {

QF_COMPONENT(UIArchetype);
QF_COMPONENT(UITalent);
QF_COMPONENT(UIStat);
QF_COMPONENT(UICatStatsScrollView);
QF_COMPONENT(UICatStatDetailDialog);

void UIArchetype::Describe(Fields& fields) {
    fields("archetypeText", archetypeText);
    fields("combatPowerText", combatPowerText);
    fields("icon", icon);
    fields("sprites", sprites);
}

void UIArchetype::Setup(const Param& param) {
    // Done before the check for `NONE`, so the combat power is written even for a cat without an
    // archetype.
    if (combatPowerText) {
        const uint32_t power = Utility::GetCombatPower(param.archetype, param.stats, param.equipments);
        combatPowerText->SetNonLocalizedText(Utility::NumberFormat(power));
    }
    if (param.archetype == Archetype::NONE) {
        archetypeText->SetNonLocalizedText("");
        icon->sprite = nullptr;
        return;
    }
    archetypeText->SetText(Utility::GetArhetypeText(param.archetype));
    const auto catClass = static_cast<std::size_t>(Utility::GetCatClassFromArchetype(param.archetype));
    // A class beyond the end of `sprites` leaves the icon with the picture it had.
    if (catClass < sprites.size()) {
        icon->sprite = sprites[catClass];
    }
}

void UITalent::ShowAll(const std::vector<Handle<UITalent>>& icons, Archetype archetype) {
    std::vector<std::pair<std::string, TalentValue>> talents;
    if (const table::Talents* known = Utility::GetTalentDictByArchetype(archetype)) {
        talents.assign(known->begin(), known->end());
    }
    // Sorts by the enum's value, lowest first, which puts the strongest in front. Values 3, 1, 1
    // become 1, 1, 3, and the two equal ones keep the order they had in the table.
    std::ranges::stable_sort(talents, {}, [](const auto& talent) { return talent.second; });
    // With six icons and four talents the last two icons are hidden; talents beyond the number of
    // icons are not shown.
    for (std::size_t index = 0; index < icons.size(); ++index) {
        icons[index]->SetActive(index < talents.size());
        if (index < talents.size()) {
            icons[index]->Setup(talents[index].second, "stat_" + talents[index].first);
        }
    }
}

void UITalent::Describe(Fields& fields) {
    fields("talentIconList", talentIconList);
    fields("talentNameText", talentNameText);
}

void UITalent::Setup(TalentValue talentValue, std::string talentName) {
    HideAll(talentIconList);
    if (talentValue != TalentValue::NONE) {
        // `NONE` has no icon, so the values that have one start at 1: value 1 shows icon 0, value
        // 3 shows icon 2.
        ShowOnly(talentIconList, static_cast<std::size_t>(talentValue) - 1);
    }
    talentNameText->SetText(std::move(talentName));
}

void UIStat::Describe(Fields& fields) {
    fields("title", title);
    fields("value", value);
}

void UIStat::Setup(std::string name, std::string stat) {
    title->SetText(std::move(name));
    value->SetNonLocalizedText(std::move(stat));
}

// Shows `current` and `max` as a pair, such as 30/100, unless `valueText` is given, which replaces
// the whole pair.
void UIStat::Setup(std::string name, uint32_t current, uint32_t max, std::optional<std::string> valueText) {
    Setup(std::move(name),
          valueText.value_or(Utility::NumberFormat(current) + "/" + Utility::NumberFormat(max)));
}

std::string UICatStatsScrollView::GetStatString(uint32_t stat, uint32_t statFromEquipment) {
    std::string text = Utility::NumberFormat(stat);
    if (statFromEquipment > 0) {
        // A stat of 120 with 15 from equipment reads 120 and then +15 in green. The 15 is not
        // added into the first number.
        text += "<color=#2B9667>+" + Utility::NumberFormat(statFromEquipment) + "</color>";
    }
    return text;
}

void UICatStatsScrollView::Describe(Fields& fields) {
    fields("statTemplate", statTemplate);
    fields("parent", parent);
}

void UICatStatsScrollView::Setup(const CatStats& stats, const CatStats& statsFromEquipment) {
    for (std::size_t index = 0; index < stats.size(); ++index) {
        // The bonus list may be shorter than the stats, or empty as it is by default; the stats
        // past its end get no bonus.
        const uint32_t bonus = index < statsFromEquipment.size() ? statsFromEquipment[index] : 0;
        CreateStatObj(Utility::GetCatStatName(static_cast<CatStatType>(index)),
                      GetStatString(stats[index], bonus));
    }
}

void UICatStatsScrollView::CreateStatObj(std::string title, std::string stat) {
    statsObjList.push_back(statTemplate.Instantiate(parent));
    statsObjList.back()->Setup(std::move(title), std::move(stat));
}

void UICatStatsScrollView::Clear() {
    // The member is emptied before the rows are destroyed, so it never holds handles to destroyed
    // rows.
    for (const Handle<UIStat>& row : std::exchange(statsObjList, {})) {
        row->GetNode().DestroyNow();
    }
}

void UICatStatDetailDialog::Describe(Fields& fields) {
    fields("list", list);
}

}  // namespace qf
