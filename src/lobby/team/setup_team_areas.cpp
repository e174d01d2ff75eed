// The set-up window's cards, and its slots for the formation, the instructions and the items.
#include <algorithm>

#include "cats/selection/energy_refill_window.h"
#include "core/loading/resource_loader.h"
#include "core/state/services.h"
#include "data/formulas/cat_classes.h"
#include "data/store/current_data.h"
#include "lobby/team/cat_profile.h"
#include "lobby/team/setup_team.h"

namespace qf {

namespace {

// The keeper's index in the line-up; `AUTO_SET_ORDER` begins with the same position.
constexpr std::size_t KEEPER = 0;
/// The pitch's height on a 16:9 screen, for which the formations place their cards.
constexpr float PITCH_HEIGHT = 716;

CatClass ClassOf(uint32_t archetype) {
    return Utility::GetCatClassFromArchetype(static_cast<Archetype>(archetype));
}

// Turns a cat of a running match into the data of the detail popup. A `GRUNT` is shown as
// `GRUNT_ENEMY`, and `exp` and `expMax` are both 1, so their ratio is whole. The slot isn't filled
// in.
CatDetail DetailOf(const wire::InGameCat& cat) {
    const auto archetype = static_cast<Archetype>(cat.archetype);
    return {.name = cat.name,
            .rank = cat.rank,
            .archetype = archetype == Archetype::GRUNT ? Archetype::GRUNT_ENEMY : archetype,
            .stats = cat.stats,
            .energy = cat.energy,
            .level = cat.level,
            .exp = 1,
            .expMax = 1,
            .equipment = cat.equipments};
}

/// Without `onTap` a tap shows the detail, which otherwise takes a hold.
void ShowInSlot(SlotScript& slot, const std::optional<table::ItemKeys>& content, const Action& onTap) {
    // The slot is reused from one content to the next, so the old hold goes first; an emptied slot
    // would otherwise still show the detail of what it held.
    slot.ClearHoldAction();
    slot.SetBtnAction(onTap);
    if (!content) {
        slot.SetAddSprite();
        return;
    }
    Utility::CurrentResourceLoader().LoadItemImage(content->Image(), slot, slot.ImageSetter());
    slot.SetHoldToViewDetail(content->Name(), content->Description(), 0, static_cast<bool>(onTap));
}

}  // namespace

// The cards' nodes and the handles to them go together. Positions index `playerObj`, so an old
// handle left in it would shift each card added later.
void UISetupTeam::ClearCards() {
    playerPanel->DestroyChildren();
    playerObj.clear();
}

// The name takes the size before the card is added, so the first card is `Cat_0` and its number
// equals its starting index.
Handle<UICatProfile2> UISetupTeam::AddCard() {
    const Handle<UICatProfile2> card = profileTemplate.Instantiate(playerPanel);
    card->GetNode().name = "Cat_" + std::to_string(playerObj.size());
    playerObj.push_back(card);
    return card;
}

// Builds one editable card for each position of the line-up. Index i of `playerObj` must stand for
// index i of `lineUp.playerList`, which `ShowOwnCat` and the swap rely on.
void UISetupTeam::SetupPlayerSlot() {
    ClearCards();
    for (std::size_t position = 0; position < lineUp.playerList.size(); ++position) {
        const Handle<UICatProfile2> card = AddCard();
        // Looks the cat up when it is called, by the index the card has then. A captured
        // `position` would name the wrong cat once `SwapFormationLayoutIndex` has exchanged two
        // cards.
        const auto currentCat = [this, card] { return lineUp.playerList.at(card->GetIndex()); };

        UICatProfile2::Param cardParam{.onSwapIndex =
                                           std::bind_front(&UISetupTeam::SwapFormationLayoutIndex, this)};
        // In the other modes `onFillEnergy` stays unset, which is how `ManageScene` goes without
        // the refill.
        if (param.ReadOnlyMode == ReadOnlyMode::None) {
            cardParam.onFillEnergy = [currentCat] { Utility::CreateRefillEnergyItem(currentCat()); };
        }
        card->Setup(std::move(cardParam));
        card->GetSlotScript().SetBtnAction([this, card] { OpenCatPicker(card->GetIndex()); });
        card->GetSlotScript().SetHoldToViewCatDetail(currentCat);
        ShowOwnCat(position, true);
    }
}

// Copies one position of the line-up to its card, so the line-up must be changed before this is
// called. An energy callback from the opener takes precedence over the cat's own value.
void UISetupTeam::ShowOwnCat(std::size_t position, bool withPicture) {
    const auto& [cat, slot] = lineUp.playerList.at(position);
    UICatProfile2& card = *playerObj.at(position);
    card.ShowCat(cat.name, cat.rank, cat.level, ClassOf(cat.archetype));
    card.SetEnergy(param.GetCatEnergyFromSlot ? param.GetCatEnergyFromSlot(slot) : cat.energy);
    if (withPicture) {
        card.LoadImage(cat.appearance);
    }
}

// Builds cards straight from the match's cats, without reading `lineUp`. These cards open no
// picker: a click shows a detail made here from the cat as it was received.
void UISetupTeam::SetupInGamePlayer(const std::vector<wire::InGameCat>& cats, bool disableDrag) {
    ClearCards();
    for (const wire::InGameCat& cat : cats) {
        // Must be read before `AddCard`, while the size is still the index of the card to come.
        // The first cat sees 0 and keeps its place; the second sees 1 and can be dragged, unless
        // `disableDrag` is set.
        const bool keepsGoal = param.ReadOnlyMode == ReadOnlyMode::InGameManage && playerObj.size() == KEEPER;
        const Handle<UICatProfile2> card = AddCard();
        card->Setup({.disableDrag = disableDrag || keepsGoal,
                     .onSwapIndex = std::bind_front(&UISetupTeam::SwapFormationLayoutIndex, this)});
        card->ShowCat(cat.name, cat.rank, cat.level, ClassOf(cat.archetype));
        card->SetEnergy(cat.energy);
        card->LoadImage(cat.appearance);
        card->GetSlotScript().SetClickToViewCatDetail(DetailOf(cat));
    }
}

// Without a pitch this returns the reference height, which leaves `RowSpread` no extra room and so
// a factor of 1.
float UISetupTeam::PitchHeight() const {
    return pitch ? pitch->Size().y : PITCH_HEIGHT;
}

// The factor by which the rows' y is stretched on a taller pitch, never below 1. With a pitch of
// 816, a panel scale of 1 and the farthest row at 250, the extra is 100 and the factor 1 + 100 /
// 500 = 1.2. That row moves from 250 to 300, by half of the extra height, which is what the pitch
// gains at each end.
float UISetupTeam::RowSpread(const std::vector<std::vector<int>>& places) const {
    int farthest = 0;
    for (const std::vector<int>& place : places) {
        farthest = std::max(farthest, std::abs(place.at(1)));
    }
    // The layout's places are in the panel's own units, so the extra height is divided by its
    // scale.
    const float extra = (PitchHeight() - PITCH_HEIGHT) / playerPanel->LocalScale().y;
    // The outer rows keep as near the lines as they stand on a 16:9 screen.
    return farthest > 0 && extra > 0 ? 1 + (extra / (2 * static_cast<float>(farthest))) : 1;
}

void UISetupTeam::Update() {
    // A window that grows taller spreads the rows again.
    if (placedFormation && PitchHeight() != placedPitchHeight) {
        SetPlayerPosition(*placedFormation);
    }
}

// Places all cards for a formation and notes the formation and the height, so that `Update` acts
// only when the height differs again. The layout needs a place for each card, since `at` throws on
// a missing one.
void UISetupTeam::SetPlayerPosition(uint32_t formation) {
    placedFormation = formation;
    placedPitchHeight = PitchHeight();
    const auto& layout = Utility::CurrentDatabase().GetFormationLayout(static_cast<int>(formation));
    const float spread = RowSpread(layout.Positions);
    for (std::size_t position = 0; position < playerObj.size(); ++position) {
        const std::vector<int>& place = layout.Positions.at(position);
        const Vec2 spot(static_cast<float>(place.at(0)), static_cast<float>(place.at(1)) * spread);
        playerObj[position]->SetPlace(spot, RoleInFormation(formation, position));
        // Each card is given the whole list with its own index anew, because a swap may have
        // changed both.
        playerObj[position]->SetPlayerPositions(playerObj, position);
    }
}

// Takes over new data for a cat that is already placed, found by its id and not by its position.
void UISetupTeam::OnUpdateCatData(const UserData::CatData& cat) {
    for (std::size_t position = 0; position < lineUp.playerList.size(); ++position) {
        UserData::CatData& placed = lineUp.playerList[position];
        if (placed.Slot == Qen::Const::DEFAULT_SLOT || placed.cat.id != cat.cat.id) {
            continue;
        }
        // The line-up is updated even while the opponent is shown. The cards then stand for other
        // cats, so their energy is left alone.
        placed = cat;
        if (!showsOpponent) {
            playerObj.at(position)->SetEnergy(cat.cat.energy);
        }
    }
}

void UISetupTeam::ShowFormation(const Database::UniqueEntry& formation, bool interactable) {
    formationName->SetNonLocalizedText(Utility::CurrentDatabase().GetFormation(formation.Value).DisplayName);
    ShowInSlot(*formationSlot, formation, interactable ? Action([this] { OpenFormationPicker(); }) : nullptr);
    SetPlayerPosition(formation.Value);
}

void UISetupTeam::SetupFormationSlot(bool interactable) {
    ShowFormation(lineUp.formation.Unique, interactable);
    SetupTeamPower();
}

void UISetupTeam::SetupInstructionSlot(bool interactable) {
    const SlotAction openPicker = std::bind_front(&UISetupTeam::OpenInstructionPicker, this);
    ShowArea(instructions, InstructionContents(), interactable ? openPicker : nullptr);
}

void UISetupTeam::SetupItemSlot(bool interactable) {
    const SlotAction openPicker = std::bind_front(&UISetupTeam::OpenItemPicker, this);
    ShowArea(items, ItemContents(), interactable ? openPicker : nullptr);
}

// Fills a row of slots and swaps the panel for the empty note when no slot is shown. With three
// slots and contents of one entry, a row that can be tapped shows that entry and two add signs,
// while a read-only row shows just the one slot.
void UISetupTeam::ShowArea(const SlotArea& area, const std::vector<SlotContent>& contents,
                           const SlotAction& onTap) {
    bool showsAny = false;
    for (std::size_t i = 0; i < area.slots.size(); ++i) {
        // The contents may be shorter than the row; a slot beyond their end counts as empty.
        const SlotContent content = i < contents.size() ? contents[i] : std::nullopt;
        const bool isShown = content || onTap;
        area.slots[i]->SetActive(isShown);
        // The slot's index is bound into the tap, so one picker method serves the whole row.
        ShowInSlot(*area.slots[i], content, onTap ? Action(std::bind_front(onTap, i)) : nullptr);
        showsAny = showsAny || isShown;
    }
    area.panel->SetActive(showsAny);
    area.emptyNote->SetActive(!showsAny);
}

// Empty places stay in the list as `nullopt`. Leaving them out would move later entries to lower
// indexes, and a tap would then edit another place than the one shown.
std::vector<UISetupTeam::SlotContent> UISetupTeam::InstructionContents() const {
    std::vector<SlotContent> contents;
    for (const auto& instruction : lineUp.instructionList) {
        contents.push_back(instruction ? SlotContent(instruction->Unique) : std::nullopt);
    }
    return contents;
}

std::vector<UISetupTeam::SlotContent> UISetupTeam::ItemContents() const {
    std::vector<SlotContent> contents;
    for (const auto& item : lineUp.itemList) {
        contents.push_back(item ? SlotContent(item->Item) : std::nullopt);
    }
    return contents;
}

}  // namespace qf
