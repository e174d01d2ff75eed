/*
 * Keeps one `Services` record for the run and looks in it at each call, so a later `Setup` takes
 * effect at once. User data and the database are also handed to the data layer, and the calls
 * about the user and the cats go through there.
 */
#include "core/state/services.h"

#include "core/state/game_state.h"
#include "engine/base/run_state.h"

namespace qf::Utility {
namespace {

template <class T>
T& Required(T* service, const char* name) {
    // `Fail` has to leave by an exception, since the dereference follows.
    if (service == nullptr) {
        Fail("the {} is used before it is set up", name);
    }
    return *service;
}

}  // namespace

void Setup(Services services) {
    DataServices data{services.userData, services.database, {}};
    if (const Handle<GameState> state = services.gameState) {
        // Reads the map and stage when called, so it follows the player; without a game state no
        // function is set.
        data.storyPosition = [state] { return StoryPosition{state->CurrentMap, state->CurrentStage}; };
    }
    SetupData(std::move(data));
    // Moved last, because the lines above still read `services`.
    RunState<Services>() = std::move(services);
}

const Services& CurrentServices() {
    return RunState<Services>();
}

ResourceLoader& CurrentResourceLoader() {
    return Required(CurrentServices().resourceLoader, "resource loader");
}

DialogBuilder& CurrentDialogBuilder() {
    return Required(CurrentServices().dialogBuilder, "dialog builder");
}

GameState& CurrentGameState() {
    return Required(CurrentServices().gameState, "game state");
}

RemoteShopIap& CurrentRemoteShopIap() {
    return Required(CurrentServices().remoteShopIap, "store");
}

UIFactory& CurrentUIFactory() {
    return Required(CurrentServices().uiFactory, "UI factory");
}

bool IsServerRel() {
    // An empty std::function throws std::bad_function_call here.
    return CurrentServices().isServerRel();
}

int GetUserId() {
    return CurrentUserData().GetUserId();
}

SoundVolumeHelper& GetSoundHelper() {
    return CurrentUserData().GetSoundVolumeHelper();
}

void SubscribeUpdateCat(const Owner& owner, UserData::Subscriber<UserData::CatData> action) {
    CurrentUserData().SubscribeOnUpdateIndividualCat(owner, std::move(action));
}

void UnsubscribeUpdateCat(const Owner& owner) {
    CurrentUserData().UnsubscribeOnUpdateIndividualCat(owner);
}

}  // namespace qf::Utility
