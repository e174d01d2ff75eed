/*
 * Runs the two windows that raise a cat's rank. UICatUpRank uses up two other cats of the same
 * rank and class, while UICatAscension takes one stone and serves the ranks divisible by five.
 * Both build on CatRankWindow, which draws the cat and plays the celebration. Each checks the rank
 * when it is given a cat, and passes a cat that belongs in the other window on through
 * param.other. After a server result the material is cleared, and the cat is looked up again by
 * its id.
 */
#include "cats/detail/cat_up_rank.h"

#include <fmt/format.h>

#include "cats/selection/select_inventory_helper.h"
#include "cats/selection/select_panels.h"
#include "core/state/services.h"
#include "core/state/window_controller.h"
#include "data/formulas/cat_classes.h"
#include "match_engine/const.h"
#include "net/client/network_helper.h"

namespace qf {
namespace {

namespace Lists = SelectInventoryHelper;

constexpr uint32_t RANKS_IN_A_TIER = 5;
constexpr uint32_t TOP_RANK = 20;
constexpr float DEFAULT_ANIM_SECONDS = 4;

// Throws if the slot is outside the player's list.
UserData::CatData CatAt(uint32_t slot) {
    return Utility::CurrentUserData().GetCatData().at(slot);
}

CatClass ClassOf(const wire::Cat& cat) {
    return Utility::GetCatClassFromArchetype(static_cast<Archetype>(cat.archetype));
}

}  // namespace

void CatRankWindow::Describe(Fields& fields) {
    fields("nameRarityAndRank", nameRarityAndRank);
    fields("levelText", levelText);
    fields("uiArchetype", uiArchetype);
}

void CatRankWindow::ShowCat(const UserData::CatData& catData) const {
    const wire::Cat& cat = catData.cat;
    levelText->SetNonLocalizedText(fmt::format("{0}/{1}", cat.level, Qen::Const::MAX_LEVEL));
    nameRarityAndRank->Setup(cat.name, cat.rank);
    uiArchetype->Setup({static_cast<Archetype>(cat.archetype), cat.stats, cat.equipments});
}

void CatRankWindow::Celebrate() {
    CallIfSet(param.SetAnimation, ModelAnimParam{.anim = "Happy", .isPLaying = false, .isStand = true});
    CallIfSet(param.playUpgradeFx);
    // The window is an argument because the coroutine outlives the lambda, and so could not use a
    // capture after the wait.
    StartRoutine([](CatRankWindow* window) -> Routine {
        co_await Seconds(DEFAULT_ANIM_SECONDS);
        window->SetDefaultAnim();
    }(this));
}

void CatRankWindow::SetDefaultAnim() const {
    CallIfSet(param.SetAnimation, ModelAnimParam{.type = CharacterAnimatorSelector::Type::IDLE});
}

QF_COMPONENT(UICatUpRank);

void UICatUpRank::Describe(Fields& fields) {
    CatRankWindow::Describe(fields);
    fields("matSlot", matSlot);
    fields("upRankBtn", upRankBtn);
}

void UICatUpRank::Setup(Param setup) {
    param = std::move(setup);
    ClearSlot();
    for (uint32_t index = 0; index < matSlot.size(); ++index) {
        // Each slot's action keeps its own index, and so knows which of the two materials it
        // fills.
        matSlot[index]->SetBtnAction(Guard([this, index] { ChooseMat(index); }));
    }
    upRankBtn->AddListener(Guard([this] {
        // The positions are read at the click, when CheckCondition has made sure that both are
        // filled.
        NetworkHelper::SendCatUpRank(param.catSlot, std::vector<uint32_t>(matIdx.begin(), matIdx.end()));
    }));
    SetCurrentCat(CatAt(param.catSlot));
    CheckCondition();
}

// Decides whether this window still suits the cat. Rank 7 is shown here. Ranks 5, 10 and 15 go to
// the other window, or close this one where IsServerRel holds. Rank 20 closes it, and is tested
// first because 20 is also divisible by five.
void UICatUpRank::SetCurrentCat(const UserData::CatData& catData) {
    // The cat may now be in another slot than when the window opened, so the new one is stored and
    // reported before anything uses it.
    param.catSlot = catData.Slot;
    CallIfSet(param.updateCurrentSlot, catData.Slot);
    const uint32_t rank = catData.cat.rank;
    if (rank >= TOP_RANK) {
        WindowController::DoClose();
    } else if (rank % RANKS_IN_A_TIER == 0) {
        if (Utility::IsServerRel()) {
            WindowController::DoClose();
        } else {
            CallIfSet(param.other, catData.Slot);
        }
    } else {
        ShowCat(catData);
    }
}

void UICatUpRank::ClearSlot() {
    for (const Handle<SlotScript>& slot : matSlot) {
        slot->ClearSlot();
        slot->SetAddSprite();
    }
    matIdx = {EMPTY, EMPTY};
    // With both positions EMPTY again, this turns the button off.
    CheckCondition();
}

void UICatUpRank::CheckCondition() const {
    upRankBtn->Interatable(matIdx[0] != EMPTY && matIdx[1] != EMPTY);
}

void UICatUpRank::ChooseMat(uint32_t idx) {
    const wire::Cat cat = CatAt(param.catSlot).cat;
    const CatEntries candidates = Lists::FilterCatByClass(
        Lists::FilterCatByRank(Lists::ConvertCatData(Utility::CurrentUserData().GetCatData()), cat.rank),
        ClassOf(cat));
    // Leaves out the cat itself and both materials chosen so far, so that no cat can be used
    // twice. The present choice for this position is therefore not offered again either.
    const std::set<uint32_t> excluded{param.catSlot, matIdx[0], matIdx[1]};
    Lists::CreateSelectCatPanel(
        Lists::ExcludeSelectedCat(candidates, excluded), Guard([this, idx](const CatSelectionEntry& chosen) {
            // Filling a position that already has a cat replaces it.
            matIdx.at(idx) = chosen.slot;
            SlotScript& slot = *matSlot.at(idx);
            slot.Setup(
                {.name = chosen.name,
                 .rank = chosen.rank,
                 .rarity = Utility::GetRarityFromRank(chosen.rank),
                 .level = chosen.level,
                 .catClass = Utility::GetCatClassFromArchetype(static_cast<Archetype>(chosen.archetype))});
            Utility::CurrentResourceLoader().LoadCatImage(chosen.shape, chosen.texture, chosen.face,
                                                          matSlot.at(idx), slot.ImageSetter());
            CheckCondition();
        }),
        Utility::CurrentResourceLoader(),
        {.isCatInTeam = [](uint64_t id) { return Utility::CurrentUserData().IsCatInTeam(id); }});
}

void UICatUpRank::CatUpRankResult(uint32_t id, uint32_t /*rank*/) {
    // The material is cleared even if the cat is not found below, as the chosen slot numbers may
    // no longer point to the same cats.
    ClearSlot();
    const std::optional<UserData::CatData> cat = Utility::CurrentUserData().GetCatDataById(id);
    if (!cat) {
        return;
    }
    SetCurrentCat(*cat);
    Celebrate();
}

QF_COMPONENT(UICatAscension);

void UICatAscension::Describe(Fields& fields) {
    CatRankWindow::Describe(fields);
    fields("matSlot", matSlot);
    fields("ascendBtn", ascendBtn);
}

void UICatAscension::Setup(Param setup) {
    param = std::move(setup);
    ClearSlot();
    matSlot->SetBtnAction(Guard([this] { ChooseMat(); }));
    // The braces make a list of the single stone's slot. The button stays off until ChooseMat has
    // set one.
    ascendBtn->AddListener(Guard([this] { NetworkHelper::SendCatAscension(param.catSlot, {matIdx}); }));
    SetCurrentCat(CatAt(param.catSlot));
    ascendBtn->Interatable(matIdx != EMPTY);
}

// Keeps only cats at the end of a tier, such as rank 10. A cat of rank 11 is handed to the other
// window, and the early return leaves this window's own slot and texts unchanged.
void UICatAscension::SetCurrentCat(const UserData::CatData& catData) {
    if (catData.cat.rank % RANKS_IN_A_TIER != 0) {
        CallIfSet(param.other, catData.Slot);
        return;
    }
    param.catSlot = catData.Slot;
    ShowCat(catData);
}

void UICatAscension::ClearSlot() {
    matSlot->ClearSlot();
    matSlot->SetAddSprite();
    matIdx = EMPTY;
    ascendBtn->Interatable(false);
}

void UICatAscension::ChooseMat() {
    const uint32_t rank = CatAt(param.catSlot).cat.rank;
    // The stone's value must be one above the number of the cat's rarity, so a rarity numbered 2
    // asks for stones of value 3.
    const int stone = static_cast<int>(Utility::GetRarityFromRank(rank)) + 1;
    Lists::CreateSelectItemPanel(
        Lists::FilterItemByValue(
            Lists::FilterItemByType(Lists::ConvertItemData(Utility::CurrentUserData().GetItemData()),
                                    ItemType::ASCENSION),
            stone),
        Guard([this](const ItemSelectionEntry& chosen) {
            matIdx = chosen.slot;
            // Empty settings wipe what the slot showed before, and the stone's picture is then
            // loaded into it.
            matSlot->Setup({});
            Utility::CurrentResourceLoader().LoadItemImage(chosen.image, matSlot, matSlot->ImageSetter());
            // One stone is enough, so the button is turned on at once.
            ascendBtn->Interatable(true);
        }),
        Utility::CurrentResourceLoader());
}

void UICatAscension::CatAscendResult(uint32_t id, uint32_t /*rank*/) {
    ClearSlot();
    const std::optional<UserData::CatData> cat = Utility::CurrentUserData().GetCatDataById(id);
    if (!cat) {
        return;
    }
    // The celebration comes before SetCurrentCat, because a cat that has just reached rank 6 makes
    // that call hand over to the other window.
    Celebrate();
    SetCurrentCat(*cat);
}

}  // namespace qf
