/// What a journey does in the lobby to come to a feature that opens later in the story.
#pragma once

#include "tests/support/journey/journey.h"

namespace qf {

/// Clears the first world's first five stages, after which the lobby offers the arena, and comes back from
/// the story's window to the lobby's menu, as a player does, where the arena now shows.
inline void ClearTheStagesBeforeTheArena(Journey& journey) {
    journey.Command("clear 5");
    journey->Click("MainMenu/SinglePlayer");
    journey->WaitFor("Singleplayer");
    journey->Click("HeaderBackBtn");
    journey->WaitFor("MainMenu/MultiPlayer");
}

}  // namespace qf
