/*
 * Stores the run's state and tells subscribers about some of the changes. Switching a feature and
 * removing a single tutorial raise their events here, after the change is stored, so a handler
 * that asks sees the new state. The map and gacha setters only store; the matching events are
 * raised separately, through the header's Invoke methods.
 */
#include "core/state/game_state.h"

#include <algorithm>

namespace qf {

void GameState::SetSinglePlayerData(std::string world, int stage) {
    CurrentMap = std::move(world);
    CurrentStage = stage;
}

void GameState::SetCurrentPlayingMap(std::string world, int stage) {
    CurrentPlayingMap = std::move(world);
    CurrentPlayingStage = stage;
}

void GameState::SubscribeOnWorldMapChangey(Owner owner, std::function<void(std::string, int)> callback) {
    onWorldMapChange.Add(owner, std::move(callback));
}

void GameState::SetGachaActiveDict(const GachaActives& gachaActives) {
    GachaActiveDict.clear();
    for (const wire::GachaActive& gacha : gachaActives) {
        // The lookup sees only what has been added so far, so ids a, b, a leave a and b, with the
        // first a's data.
        if (!GetGachaActiveFromId(gacha.gacha_id)) {
            GachaActiveDict.push_back(gacha);
        }
    }
}

std::optional<wire::GachaActive> GameState::GetGachaActiveFromId(const std::string& id) const {
    const auto found = std::ranges::find(GachaActiveDict, id, &wire::GachaActive::gacha_id);
    // A copy, which outlives the next `SetGachaActiveDict`.
    return found == GachaActiveDict.end() ? std::nullopt : std::optional(*found);
}

void GameState::SubscribeOnReloadGacha(Owner owner, std::function<void(const GachaActives&)> callback) {
    onReloadGacha.Add(owner, std::move(callback));
}

void GameState::SetActiveFeature(ActiveFeature feature, bool active) {
    if (active) {
        activeFeatures.insert(feature);
        InvokeActiveFeatureEvent(feature);
    } else {
        activeFeatures.erase(feature);
        InvokeDisableFeatureEvent(feature);
    }
}

void GameState::RemoveCompleteTutorials(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        clientTutorials.erase(id);
    }
}

void GameState::RemoveClientTutorial(std::string id) {
    // `erase` returns 0 for an id that is not pending, so removing one twice raises a single
    // event.
    if (clientTutorials.erase(id) > 0) {
        InvokeOnRemoveClientTutorial(std::move(id));
    }
}

void GameState::SubscribeOnRemoveClientTutorial(Owner owner, std::function<void(std::string)> callback) {
    onRemoveClientTutorial.Add(owner, std::move(callback));
}

}  // namespace qf
