/// What a journey does to see a gacha draw through.
#pragma once

#include "tests/support/journey/journey.h"

namespace qf {

/// Taps away every rare cat's cut-in until the draw's result shows its slots.
inline void RevealTheDraw(Journey& journey) {
    journey->StepUntil(
        [&] {
            if (journey->Find("Cutin(Clone)")) {
                journey->Click("Cutin(Clone)");
            }
            return !journey->FindAll("GachaResult/Slot(Clone)").empty();
        },
        60);
}

}  // namespace qf
