/*
 * Fills a slot from a cat, equipment, item or unique entry: the texts and numbers go in first,
 * then the picture is arranged for and a hold is tied to the details. A cat's portrait is left to
 * a routine that waits until the slot is near the screen and the `PortraitBudget` has room. The
 * other pictures are requested at once.
 */
#include "cats/selection/entry_slots.h"

#include <utility>

#include <fmt/format.h>

#include "core/rules/tiredness.h"
#include "data/store/current_data.h"
#include "engine/base/clock.h"
#include "engine/base/screen.h"
#include "engine/canvas/canvas.h"
#include "ui/kit/localization/localized_string.h"

namespace qf {

namespace {

/// Lets only a few portraits be made in any one frame.
class PortraitBudget {
public:
    // The exchange stores the present frame and yields the previous one, so the first call in a
    // new frame refills the budget. Four calls in one frame give true, true, true, false; refused
    // calls push `left` below zero, which the next refill overwrites.
    bool Take() {
        if (std::exchange(frame, Time::FrameCount()) != Time::FrameCount()) {
            left = PER_FRAME;
        }
        return left-- > 0;
    }

private:
    static constexpr int PER_FRAME = 3;

    // Equals no frame count from zero up, so the first `Take` refills.
    int64_t frame = -1;
    int left = 0;
};

bool IsNearScreen(const Node& node) {
    constexpr float LOOK_AHEAD = 0.25F;
    const Vec2 screen(Screen::Current().size);
    // Position, then size: a screen 1000 wide gives a range that starts at -250 and is 1500 wide,
    // so it ends at 1250, a quarter of a screen beyond each side.
    const Rect near{-screen * LOOK_AHEAD, screen * (1 + 2 * LOOK_AHEAD)};
    const Vec2 overlap = near.Intersect(ScreenBounds(node)).size;
    return overlap.x > 0 && overlap.y > 0;
}

/// A portrait is composed pixel by pixel, which is too slow for a whole collection at once.
Routine LoadPortraitWhenNear(Handle<SlotScript> slot, CatSelectionEntry cat,
                             Handle<const ResourceLoader> loader) {
    // The slot has its place only after this frame's layout.
    do {
        // Nearness is tested before the budget, so a distant slot uses up none of the frame's
        // portraits. A near slot that is refused tries again at the end of the next frame.
        co_await EndOfFrame();
    } while (!IsNearScreen(slot->GetNode()) || !RunState<PortraitBudget>().Take());
    loader->LoadCatImage(cat.shape, cat.texture, cat.face, slot, slot->ImageSetter());
}

}  // namespace

QF_COMPONENT(EnergySlotScript);

void ShowEntry(SlotScript& slot, const CatSelectionEntry& cat, const ResourceLoader& loader) {
    slot.Setup({.name = cat.name,
                .rank = cat.rank,
                .rarity = Utility::GetRarityFromRank(cat.rank),
                .level = cat.level,
                .catClass = Utility::GetCatClassFromArchetype(static_cast<Archetype>(cat.archetype))});
    StartRoutine(slot, LoadPortraitWhenNear(slot, cat, loader));
    slot.SetHoldToViewDetailBySlot(SlotType::Cat, cat.slot);
}

// The two tests are independent: a tired cat in the team gets both markers, and a cat that is
// neither passes an empty set.
void ShowCatMarkers(SlotScript& slot, const CatSelectionEntry& cat, bool isInTeam) {
    std::set<SlotScript::Notification> markers;
    if (Utility::IsTired(cat.energy)) {
        markers.insert(SlotScript::Notification::ENERGY);
    }
    if (isInTeam) {
        markers.insert(SlotScript::Notification::IN_TEAM);
    }
    slot.ShowNoti(markers);
}

void ShowEntry(SlotScript& slot, const EquipmentSelectionEntry& piece, const ResourceLoader& loader) {
    slot.Setup({.quantity = piece.quantity, .rank = piece.rank});
    loader.LoadEquipmentImage(piece.image, slot, slot.ImageSetter());
    slot.SetHoldToViewDetailById(SlotType::Equipment, piece.id, piece.rank);
}

void ShowEntry(SlotScript& slot, const ItemSelectionEntry& item, const ResourceLoader& loader) {
    slot.Setup({.quantity = item.quantity});
    loader.LoadItemImage(item.image, slot, slot.ImageSetter());
    slot.SetHoldToViewDetailById(SlotType::Item, item.id);

    const auto* entry = Utility::CurrentDatabase().GetItemEntry().Find(item.id);
    // The amount needs both a slot that carries an `EnergySlotScript` and an item that the table
    // holds; a `Value` of 20 then reads "+20".
    if (const auto energy = slot.GetComponent<EnergySlotScript>(); energy && entry != nullptr) {
        energy->Setup(entry->Value);
    }
}

void ShowEntry(SlotScript& slot, const UniqueSelectionEntry& unique, const ResourceLoader& loader) {
    // Only a slot with a label for it shows the name, as the kits' list does.
    slot.Setup({.name = LocalizedTextCenter::GetText(fmt::format("item_name_{}", unique.id))});
    loader.LoadUniqueImage(unique.image, slot, slot.ImageSetter());
    slot.SetHoldToViewDetailById(SlotType::Item, unique.id);
}

void EnergySlotScript::Describe(Fields& fields) {
    fields("energyAmountText", energyAmountText);
}

void EnergySlotScript::Setup(int amount) {
    energyAmountText->SetNonLocalizedText(fmt::format("+{}", amount));
}

}  // namespace qf
