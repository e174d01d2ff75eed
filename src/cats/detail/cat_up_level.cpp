/*
 * Lets the player choose snacks for one cat and shows what they would bring. The choice is
 * matList, which holds one inventory slot number per unit, so a number that occurs twice means two
 * units of that snack. Each pick or removal changes that list, redraws the window from it and the
 * user data, and asks the server for a preview. The preview, the automatic fill and the final
 * result come in through the public methods.
 */
#include "cats/detail/cat_up_level.h"

#include <algorithm>
#include <map>

#include "cats/selection/select_inventory_helper.h"
#include "core/loading/format.h"
#include "core/state/lookups.h"
#include "core/state/services.h"
#include "data/formulas/cat_classes.h"
#include "data/store/player_cats.h"
#include "engine/canvas/text.h"
#include "net/client/network_helper.h"

namespace qf {
namespace {

namespace Lists = SelectInventoryHelper;

constexpr float DEFAULT_ANIM_SECONDS = 4;
constexpr float OTHER_CLASS_SHARE = 0.15F;

// Lower case, to be compared with the class name in an item's Params.
std::string ClassName(Archetype archetype) {
    return ToLowerAscii(EnumName(Utility::GetCatClassFromArchetype(archetype)));
}

// The stats are a parameter of their own so that a preview can combine the server's new stats with
// the equipment the cat wears now.
std::string PowerText(Archetype archetype, const CatStats& stats,
                      const std::vector<wire::CatEquipment>& worn) {
    return Utility::NumberFormat(Utility::GetCombatPower(archetype, stats, worn));
}

}  // namespace

QF_COMPONENT(ExpSlotScript);

void ExpSlotScript::Describe(Fields& fields) {
    fields("expText", expText);
    fields("penaltyColor", penaltyColor);
}

void ExpSlotScript::SetPenaltyColor() const {
    if (const Handle<Text> text = expText->GetComponent<Text>()) {
        text->color = penaltyColor;
    }
}

QF_COMPONENT(UICatUpLevel);

// True when the snack is meant for another class. Letter case does not matter for the class name,
// but "any" must be written exactly so.
bool UICatUpLevel::CheckExpPenalty(uint32_t id, Archetype archetype) {
    const std::string& meantFor = Utility::GetItemEntryById(id).Params;
    return ToLowerAscii(meantFor) != ClassName(archetype) && meantFor != "any";
}

// A negative value counts as 0 before it becomes unsigned, where it would turn into a huge number.
// The reduced share is rounded down: a snack worth 50 gives another class 7, not 7.5.
uint32_t UICatUpLevel::CalculateExpPenalty(uint32_t id, Archetype archetype) {
    const auto value = static_cast<uint32_t>(std::max(Utility::GetItemEntryById(id).Value, 0));
    return CheckExpPenalty(id, archetype)
               ? static_cast<uint32_t>(static_cast<float>(value) * OTHER_CLASS_SHARE)
               : value;
}

void UICatUpLevel::Describe(Fields& fields) {
    fields("slotTemplate", slotTemplate);
    fields("slotParent", slotParent);
    fields("seletItem", seletItem);
    fields("nameRarityAndRank", nameRarityAndRank);
    fields("archetype", archetype);
    fields("levelText", levelText);
    fields("levelPreviewText", levelPreviewText);
    fields("combatPowerCurrent", combatPowerCurrent);
    fields("combatPowerPreview", combatPowerPreview);
    fields("progressBar", progressBar);
    fields("upLevelBtn", upLevelBtn);
    fields("autoFillBtn", autoFillBtn);
    fields("clearBtn", clearBtn);
    fields("matEmptyList", matEmptyList);
    fields("itemEmptyList", itemEmptyList);
}

void UICatUpLevel::Setup(Param setup) {
    param = std::move(setup);
    // An update of this cat from elsewhere redraws only the cat's own figures, and leaves the
    // chosen snacks alone. Updates of other slots are ignored.
    Utility::CurrentUserData().SubscribeOnUpdateIndividualCat(this, [this](const UserData::CatData& cat) {
        if (cat.Slot == param.catSlot) {
            SetCurrentCat(cat);
        }
    });
    ClearUI();
    // The list is read at the click and not now, so the request carries the choice as it stands
    // then.
    upLevelBtn->AddListener([this] { NetworkHelper::SendCatUpLevel(param.catSlot, matList); });
    // This click chooses nothing yet. The snacks are picked in AutoFillMat, which needs to be told
    // the missing experience.
    autoFillBtn->AddListener([this] { NetworkHelper::SendExpToMax(param.catSlot); });
    clearBtn->AddListener([this] {
        ClearUI();
        UpdateUI();
    });
    UpdateUI();
    // Remembered so that CatUpLevelResult can tell a new level from mere experience.
    currentLevel = Cat().cat.level;
}

// Reads the user data afresh at each call, so the result is never an old copy. It throws if the
// slot is outside the list.
UserData::CatData UICatUpLevel::Cat() const {
    return Utility::CurrentUserData().GetCatData().at(param.catSlot);
}

ItemEntries UICatUpLevel::SnacksOwned() const {
    return Lists::FilterItemByType(Lists::ConvertItemData(Utility::CurrentUserData().GetItemData()),
                                   ItemType::UPLEVEL);
}

// Empties the choice and its slots but does not redraw the rest, so callers follow it with
// UpdateUI.
void UICatUpLevel::ClearUI() {
    for (const Handle<SlotScript>& slot : matSlot) {
        if (slot) {
            slot->Destroy();
        }
    }
    matSlot.clear();
    matList.clear();
}

// Redraws everything from matList and the user data. This also sets the preview texts back to the
// current values, so a caller that wants a preview must call SendPreview afterwards.
void UICatUpLevel::UpdateUI() {
    SetCurrentCat(Cat());
    SetItemWindow();
    UpdateMatUsed();
    CheckCondition();
}

void UICatUpLevel::SetCurrentCat(const UserData::CatData& catData) {
    const wire::Cat& cat = catData.cat;
    const auto kind = static_cast<Archetype>(cat.archetype);
    levelText->SetText("level_with_param", {cat.level});
    // Until a preview arrives, the preview texts repeat the current level and power.
    levelPreviewText->SetText("level_with_param", {cat.level});
    const std::string power = PowerText(kind, cat.stats, cat.equipments);
    combatPowerCurrent->SetNonLocalizedText(power);
    combatPowerPreview->SetNonLocalizedText(power);
    nameRarityAndRank->Setup(cat.name, cat.rank);
    archetype->Setup({kind, cat.stats, cat.equipments});
    progressBar->Setup(cat.exp, cat.exp_max);
}

void UICatUpLevel::SetItemWindow() {
    const auto kind = static_cast<Archetype>(Cat().cat.archetype);
    // The chosen units are counted by slot, so that 3, 3, 5 becomes two of slot 3 and one of slot
    // 5. These units are then left out of what can still be picked.
    ItemEntries snacks = Lists::ExcludeSelectedItem(SnacksOwned(), Lists::ExcludeListToDictionary(matList));
    // Sorted by what this cat would really gain: a snack worth 200 for another class counts as 30,
    // and comes after one worth 50 for its own.
    std::ranges::sort(snacks, [kind](const ItemSelectionEntry& a, const ItemSelectionEntry& b) {
        return CalculateExpPenalty(a.id, kind) > CalculateExpPenalty(b.id, kind);
    });
    // This has to come before the list is moved into the panel below, after which it can no longer
    // be relied on.
    itemEmptyList->SetActive(snacks.empty());
    seletItem->Setup({
        .Entries = std::move(snacks),
        .Loader = Utility::CurrentResourceLoader(),
        .OnClick =
            [this](const ItemSelectionEntry& snack) {
                // One click adds one unit, and clicking the same snack again adds its slot once
                // more.
                matList.push_back(snack.slot);
                UpdateUI();
                SendPreview();
            },
        .CreateSlotCallback = [this](SlotScript& slot,
                                     const ItemSelectionEntry& snack) { ShowExp(slot.GetNode(), snack.id); },
    });
}

void UICatUpLevel::ShowExp(const Handle<Node>& slot, uint32_t itemId) const {
    const Handle<ExpSlotScript> exp = slot->GetComponent<ExpSlotScript>();
    // Slots without this component are left as they are.
    if (!exp) {
        return;
    }
    const auto kind = static_cast<Archetype>(Cat().cat.archetype);
    exp->SetExpText("+" + Utility::NumberFormat(CalculateExpPenalty(itemId, kind)));
    if (CheckExpPenalty(itemId, kind)) {
        exp->SetPenaltyColor();
    }
}

// Draws one slot for each chosen snack, with the number of units on it. The loop goes over the
// owned snacks, so the slots follow the inventory's order and not the order of picking.
void UICatUpLevel::UpdateMatUsed() {
    for (const Handle<SlotScript>& slot : matSlot) {
        if (slot) {
            slot->Destroy();
        }
    }
    matSlot.clear();
    const Lists::Picked counts = Lists::ExcludeListToDictionary(matList);
    matEmptyList->SetActive(matList.empty());
    for (const ItemSelectionEntry& snack : SnacksOwned()) {
        const auto count = counts.find(snack.slot);
        if (count == counts.end()) {
            continue;
        }
        const Handle<SlotScript> slot = slotTemplate.Instantiate(slotParent);
        matSlot.push_back(slot);
        slot->Setup({.quantity = static_cast<uint32_t>(count->second)});
        Utility::CurrentResourceLoader().LoadItemImage(snack.image, slot, slot->ImageSetter());
        ShowExp(slot->GetNode(), snack.id);
        slot->SetBtnAction([this, taken = snack.slot] {
            // Takes back a single unit: with 3, 3, 5 chosen, a click on slot 3 leaves 3, 5. The
            // slot number is captured by value because the loop's snack no longer exists at the
            // click.
            const auto unit = std::ranges::find(matList, taken);
            if (unit != matList.end()) {
                matList.erase(unit);
            }
            UpdateUI();
            SendPreview();
        });
    }
}

void UICatUpLevel::CheckCondition() const {
    upLevelBtn->Interatable(!matList.empty());
}

void UICatUpLevel::SendPreview() const {
    NetworkHelper::SendCatUpLevelPreview(param.catSlot, matList);
}

// Changes only the preview texts and the bar, so the current level and power stay beside them for
// comparison. A preview for a cat that the player does not hold is ignored.
void UICatUpLevel::CatUpLevelPreview(uint32_t id, uint32_t level, uint32_t exp, uint32_t expMax,
                                     const std::vector<uint32_t>& stats) {
    const std::optional<UserData::CatData> found = Utility::CurrentUserData().GetCatDataById(id);
    if (!found) {
        return;
    }
    levelPreviewText->SetText("level_with_param", {level});
    progressBar->Setup(exp, expMax);
    combatPowerPreview->SetNonLocalizedText(
        PowerText(static_cast<Archetype>(found->cat.archetype), stats, found->cat.equipments));
}

// Replaces the choice with snacks for the cat's class, the most valuable first, without passing
// expToMax. For 250, with two snacks worth 100 and three worth 40, it takes 100, 100 and 40, which
// makes 240; another 40 would give 280. A snack that no longer fits is passed over, and smaller
// ones are still tried.
void UICatUpLevel::AutoFillMat(uint32_t expToMax) {
    ClearUI();
    const std::string className = ClassName(static_cast<Archetype>(Cat().cat.archetype));
    ItemEntries snacks = Lists::FilterItemByParam(SnacksOwned(), Utility::CurrentDatabase(), className);
    const auto valueOf = [](const ItemSelectionEntry& snack) {
        return Utility::GetItemEntryById(snack.id).Value;
    };
    std::ranges::sort(snacks, [&](const auto& a, const auto& b) { return valueOf(a) > valueOf(b); });
    // The sum is kept in 64 bits so that adding a value cannot wrap round and slip under the
    // limit.
    uint64_t total = 0;
    for (const ItemSelectionEntry& snack : snacks) {
        const auto value = static_cast<uint64_t>(std::max(valueOf(snack), 0));
        for (uint32_t unit = 0; unit < snack.quantity && total + value <= expToMax; ++unit) {
            matList.push_back(snack.slot);
            total += value;
        }
    }
    UpdateUI();
    SendPreview();
}

void UICatUpLevel::CatUpLevelResult(uint32_t /*id*/, uint32_t level, uint32_t /*exp*/) {
    // The old level is saved before it is overwritten, as the effect below depends on it. From
    // level 7, a result of 7 plays the experience effect and a result of 8 the level one.
    const uint32_t oldLevel = currentLevel;
    currentLevel = Cat().cat.level;
    // The units just used must not stay in the choice, or the next request would name them again.
    ClearUI();
    UpdateUI();
    CallIfSet(param.SetAnimation, ModelAnimParam{.anim = "Happy", .isPLaying = false, .isStand = true});
    CallIfSet(level == oldLevel ? param.playExpUpFx : param.playLevelUpFx);
    // Ends the wait of an earlier result, which would otherwise cut this animation short.
    defaultAnim.Stop();
    // The window is passed as an argument and not captured: the arguments are kept in the
    // coroutine, while the lambda's captures are gone once this statement ends.
    defaultAnim = StartRoutine([](UICatUpLevel* window) -> Routine {
        co_await Seconds(DEFAULT_ANIM_SECONDS);
        window->SetDefaultAnim();
    }(this));
}

void UICatUpLevel::SetDefaultAnim() const {
    CallIfSet(param.SetAnimation, ModelAnimParam{.type = CharacterAnimatorSelector::Type::IDLE});
}

}  // namespace qf
