/// What a journey does in the lobby to come to a feature that opens later in the story.
#pragma once

#include "house/cat_house.h"
#include "lobby/scene_lobby.h"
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

/// Waits until the lobby's room is built and ready to be played with.
inline Handle<CatHouse> WaitForTheHouse(Journey& journey, float seconds = Stage::PATIENCE_SECONDS) {
    Handle<CatHouse> house;
    journey->StepUntil(
        [&] {
            const Handle<SceneLobby> lobby = World::Current().FindComponent<SceneLobby>();
            house = lobby ? lobby->GetCatHouse() : Handle<CatHouse>{};
            return house && house->IsReady();
        },
        seconds);
    return house;
}

}  // namespace qf
