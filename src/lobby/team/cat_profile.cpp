/*
 * Shows one cat's card and moves it, either under the pointer or towards its resting place.
 * SetPlace only records that target once the card has a first position; Update then closes the
 * distance frame by frame, and stands aside while a drag is on. When the drag ends, the card looks
 * for another one under it and reports both indices through the callback. It never reorders
 * anything itself, so whoever receives the callback has to hand out new places.
 */
#include "lobby/team/cat_profile.h"

#include <cmath>

#include "core/rules/tiredness.h"
#include "core/state/loads.h"
#include "data/formulas/cat_classes.h"
#include "data/tables/enum_utility.h"
#include "engine/base/clock.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/slider.h"
#include "ui/kit/selection/page_selecter.h"

namespace qf {

namespace {

/// Per second; a card has all but arrived after a quarter of one.
constexpr float GLIDE_RATE = 18;
// In units of the anchored position. The glide only ever shortens the distance by a factor, so
// without this limit it would creep on instead of ending.
constexpr float ARRIVED_WITHIN = 0.5F;

}  // namespace

QF_COMPONENT(UICatProfile2);

void UICatProfile2::Describe(Fields& fields) {
    fields("slot", slot);
    fields("nameText", nameText);
    fields("energyBar", energyBar);
    fields("fillEnergyBubble", fillEnergyBubble);
    fields("positionIndicator", positionIndicator);
}

void UICatProfile2::Setup(Param given) {
    // From here on only `param` may be read, since `given` has been moved from.
    param = std::move(given);
    SetEnableDrag(!param.disableDrag);
    fillEnergyBubble->AddListener(param.onFillEnergy);
}

void UICatProfile2::ShowCat(const std::string& name, uint32_t rank, uint32_t level, CatClass catClass) {
    nameText->SetActive(!name.empty());
    nameText->SetPlayerText(name);
    slot->Setup(
        {.rank = rank, .rarity = Utility::GetRarityFromRank(rank), .level = level, .catClass = catClass});
}

// Reads the refill callback, so Setup must have run first. The bubble needs both that callback and
// a tired cat.
void UICatProfile2::SetEnergy(uint32_t energy) {
    energyBar->SetValue(Utility::GetEnergy(energy));
    fillEnergyBubble->SetActive(param.onFillEnergy && Utility::IsTired(energy));
}

void UICatProfile2::LoadImage(const wire::CatAppearance& appearance) {
    pictureLoad.Renew();
    Utility::LoadCatImage(appearance.shape, appearance.texture, appearance.face, pictureLoad,
                          slot->ImageSetter());
}

void UICatProfile2::SetPlace(Vec2 place, Role role) {
    if (!restingPlace) {
        GetNode().SetAnchoredPosition(place);
    }
    restingPlace = place;
    // The badge number also picks the axis that rates suitability in line_up.cpp, so the indicator
    // and the automatic choice agree on what a role asks for.
    positionIndicator->SetSelectPage(
        EnumUtility::ConvertRoleBadgeToNumber(EnumUtility::ConvertRoleRawToRoleBadge(role)));
}

// `position` is what a swap reports as this card's index, so it must match the card's place in
// `cards` and be set anew when the order changes.
void UICatProfile2::SetPlayerPositions(std::vector<Handle<UICatProfile2>> cards, std::size_t position) {
    players = std::move(cards);
    index = position;
}

void UICatProfile2::Update() {
    if (isDragged || !restingPlace) {
        return;
    }
    const Vec2 away = GetNode().AnchoredPosition() - *restingPlace;
    // The exact comparison works because the arriving frame multiplies the distance by 0 and so
    // writes the resting place itself.
    if (away == Vec2(0)) {
        return;
    }
    const bool hasArrived = glm::length(away) < ARRIVED_WITHIN;
    // Exponential decay makes the glide independent of the frame rate: two short frames multiply
    // to the same factor as one long one. At 60 frames per second the factor is exp(-0.3), about
    // 0.74, so a card 100 away is 74 away a frame later.
    const float left = hasArrived ? 0 : std::exp(-GLIDE_RATE * Time::UnscaledDelta());
    GetNode().SetAnchoredPosition(*restingPlace + away * left);
}

void UICatProfile2::DragStart(const PointerEvent& event) {
    // Keeps Update from pulling the card back while it follows the pointer.
    isDragged = true;
    GetNode().SetAsLastSibling();
    GetNode().SetAnchoredPosition(ScreenToLocal(*GetNode().Parent(), event.position));
}

void UICatProfile2::EndDrag(const PointerEvent&) {
    // Hands the card back to Update, which glides it to its resting place: the old one if nothing
    // was hit, or a new one if the callback has set it.
    isDragged = false;
    const Handle<UICatProfile2> other = FindOverlap();
    // A card that may not be dragged may not be displaced by another either.
    if (other && !other->param.disableDrag) {
        CallIfSet(param.onSwapIndex, index, other->index);
    }
}

// Treats all cards as being of this card's size: two overlap when they are closer than one width
// and one height. With a size of 100 by 120, an offset of (60, 90) hits and (60, 130) misses. The
// first hit in list order wins, not the nearest.
Handle<UICatProfile2> UICatProfile2::FindOverlap() const {
    const Vec2 size = GetNode().Size();
    for (const Handle<UICatProfile2>& other : players) {
        // Uses the other card's target, not where it is in mid-glide. `value()` throws for a card
        // without a place, so every card in the list needs SetPlace before a drag ends.
        const Vec2 apart = glm::abs(other->restingPlace.value() - GetNode().AnchoredPosition());
        if (other.Get() != this && apart.x < size.x && apart.y < size.y) {
            return other;
        }
    }
    return nullptr;
}

}  // namespace qf
