/// A cat's card on the pitch of the set-up window. Dropped on another card, it changes places with it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "match_engine/enums.h"
#include "ui/game/dragging_base.h"
#include "ui/game/slot_script.h"

namespace qf {

class PageSelecter;
class Slider;

class UICatProfile2 : public UIDraggingBase {
public:
    struct Param {
        bool disableDrag = false;
        /// Gets this card's index and the other's, and is to give both their new places.
        std::function<void(std::size_t, std::size_t)> onSwapIndex{};
        /// When set, a tired cat offers a refill.
        Action onFillEnergy{};
    };

    void Describe(Fields& fields) override;

    void Setup(Param given);
    void ShowCat(const std::string& name, uint32_t rank, uint32_t level, CatClass catClass);
    void SetEnergy(uint32_t energy);
    void LoadImage(const wire::CatAppearance& appearance);
    SlotScript& GetSlotScript() const { return *slot; }

    /// A new card appears at its place; after that it glides there.
    void SetPlace(Vec2 place, Role role);
    /// The cards that it can be dropped on, by position, itself among them.
    void SetPlayerPositions(std::vector<Handle<UICatProfile2>> cards, std::size_t position);
    std::size_t GetIndex() const { return index; }

private:
    void Update() override;
    void DragStart(const PointerEvent& event) override;
    void EndDrag(const PointerEvent& event) override;
    Handle<UICatProfile2> FindOverlap() const;

    Handle<SlotScript> slot;
    Handle<LocalizedTextBase> nameText;
    Handle<Slider> energyBar;
    Handle<ButtonManager> fillEnergyBubble;
    /// Its pages are the radar chart's axes.
    Handle<PageSelecter> positionIndicator;

    Param param;
    std::vector<Handle<UICatProfile2>> players;
    std::size_t index = 0;
    std::optional<Vec2> restingPlace;
    bool isDragged = false;
    /// Owns the load of the picture, so that an earlier cat's cannot arrive after a later one's.
    Lifetime pictureLoad;
};

}  // namespace qf
