/// A cat's small card: its picture, its name, its stars and its energy.
#pragma once

#include <functional>
#include <string>

#include "ui/game/slot_script.h"

namespace qf {

class Slider;

class UICatProfile : public Component {
public:
    struct Param {
        /// Not looked up; an empty name is not shown.
        std::string name{};
        uint32_t rank = 0;
        /// What a click does when `onClick` is unset; it may change the card's picture.
        std::function<void(SpriteSetter)> callback{};
        Action holdCallback{};
        /// Gets the setter of the card's picture.
        std::function<void(SpriteSetter)> loadImage{};
        /// An opponent's card shows no name, and shows its energy and stars only in the arena.
        bool isOpponent = false;
        bool isArena = false;
        uint32_t energy = 0;
        Action onClick{};
    };

    void Describe(Fields& fields) override;
    void Setup(Param param);
    void SetImage(Ref<Sprite> sprite) { slot->SetImage(std::move(sprite)); }

private:
    Handle<SlotScript> slot;
    Handle<LocalizedTextBase> nameText;
    Handle<Slider> energySlider;
    /// Optional: what the name and the energy stand on, hidden with both.
    Handle<Node> plate;
};

}  // namespace qf
