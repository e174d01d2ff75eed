/// What the client knows in this run besides the account: the place on the map, running gachas, features.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/store/match_advice.h"
#include "engine/base/event.h"

namespace qf {

enum class ActiveFeature { INV_CAT_EQUIPMENT_ITEM, INV_EQUIPMENT, ARENA, TUTORIAL_GACHA, PROMOTION };

class GameState : public Lifetime {
public:
    /// By gacha id, in the server's order.
    using GachaActives = std::vector<wire::GachaActive>;
    using FeatureHandler = std::function<void(ActiveFeature)>;

    static constexpr int NO_STAGE = -1;

    // The world map

    std::string CurrentMap;
    std::string CurrentPlayingMap;
    int CurrentStage = NO_STAGE;
    int CurrentPlayingStage = NO_STAGE;
    std::vector<std::string> UnlockededMap;

    void SetSinglePlayerData(std::string world, int stage);
    void SetCurrentPlayingMap(std::string world, int stage);
    void SetUnlockedMap(std::vector<std::string> unlocked) { UnlockededMap = std::move(unlocked); }

    void SubscribeOnWorldMapChangey(Owner owner, std::function<void(std::string world, int stage)> callback);
    void UnsubscribeOnWorldMapChange(const Owner& owner) { onWorldMapChange.Remove(owner); }
    void InvokeOnWorldMapChange(std::string world, int stage) const { onWorldMapChange.Invoke(world, stage); }

    // Gacha

    /// Of two records with the same id, the first counts.
    void SetGachaActiveDict(const GachaActives& gachaActives);
    std::optional<wire::GachaActive> GetGachaActiveFromId(const std::string& id) const;

    void SubscribeOnReloadGacha(Owner owner, std::function<void(const GachaActives&)> callback);
    void UnsubscribeOnReloadGacha(const Owner& owner) { onReloadGacha.Remove(owner); }
    void InvokeOnReloadGacha() const { onReloadGacha.Invoke(GachaActiveDict); }

    // The store

    void SubscribeOnIAPReady(Owner owner, Action callback) { onIAPReady.Add(owner, std::move(callback)); }
    void UnsubscribeOnIAPReady(const Owner& owner) { onIAPReady.Remove(owner); }
    void InvokeOnIAPReady() const { onIAPReady.Invoke(); }

    // Features that the server switches

    /// Raises the event even when nothing changes.
    void SetActiveFeature(ActiveFeature feature, bool active);
    bool IsActiveFeature(ActiveFeature feature) const { return activeFeatures.contains(feature); }
    /// Raises nothing.
    void ClearActiveFeature() { activeFeatures.clear(); }

    void SubscribeActiveFeature(Owner owner, FeatureHandler callback) {
        OnActiveFeature.Add(owner, callback);
    }
    void UnsubscribeActiveFeature(const Owner& owner) { OnActiveFeature.Remove(owner); }
    void InvokeActiveFeatureEvent(ActiveFeature feature) const { OnActiveFeature.Invoke(feature); }
    /// Whether anything still waits for a feature to be switched on.
    bool HearsActiveFeature() const { return OnActiveFeature.HasHandlers(); }

    void SubscribeDisableFeature(Owner owner, FeatureHandler callback) {
        OnDisableFeature.Add(owner, callback);
    }
    void UnsubscribeDisableFeature(const Owner& owner) { OnDisableFeature.Remove(owner); }
    void InvokeDisableFeatureEvent(ActiveFeature feature) const { OnDisableFeature.Invoke(feature); }

    // Client tutorials that are still pending

    void SetClientTutorials(const std::vector<std::string>& ids) {
        clientTutorials.insert(ids.begin(), ids.end());
    }
    bool IsClientTutorialActive(const std::string& id) const { return clientTutorials.contains(id); }
    /// Raises nothing: the server knows of these already.
    void RemoveCompleteTutorials(const std::vector<std::string>& ids);
    void RemoveClientTutorial(std::string id);

    void SubscribeOnRemoveClientTutorial(Owner owner, std::function<void(std::string id)> callback);
    void UnsubscribeOnRemoveClientTutorial(const Owner& owner) { onRemoveClientTutorial.Remove(owner); }
    void InvokeOnRemoveClientTutorial(std::string id) const { onRemoveClientTutorial.Invoke(id); }

    // The teams of the last match, when the player did not win it

    const std::optional<ResultMatchState>& GetResultMatchState() const { return resultMatchState; }
    void SetResultMatchState(std::optional<ResultMatchState> state) { resultMatchState = std::move(state); }

private:
    GachaActives GachaActiveDict;
    std::set<ActiveFeature> activeFeatures;
    std::set<std::string> clientTutorials;
    std::optional<ResultMatchState> resultMatchState;

    Event<std::string, int> onWorldMapChange;
    Event<const GachaActives&> onReloadGacha;
    Event<> onIAPReady;
    Event<ActiveFeature> OnActiveFeature;
    Event<ActiveFeature> OnDisableFeature;
    Event<std::string> onRemoveClientTutorial;
};

}  // namespace qf
