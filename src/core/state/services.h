/// The long-lived services, for screens that are not handed them. The demos exchange some, so ask at each
/// use.
#pragma once

#include <functional>

#include "data/store/current_data.h"

namespace qf {

class DialogBuilder;
class GameState;
class RemoteShopIap;
class ResourceLoader;
class UIFactory;

namespace Utility {

/// Borrowed until the next `Setup` or the end of the run.
struct Services {
    UserData* userData = nullptr;
    ResourceLoader* resourceLoader = nullptr;
    const Database* database = nullptr;
    DialogBuilder* dialogBuilder = nullptr;
    GameState* gameState = nullptr;
    RemoteShopIap* remoteShopIap = nullptr;
    std::function<bool()> isServerRel{};
    UIFactory* uiFactory = nullptr;
};

void Setup(Services services);
const Services& CurrentServices();

// Like `CurrentUserData` and `CurrentDatabase`, each throws when its service has not been set up.

ResourceLoader& CurrentResourceLoader();
DialogBuilder& CurrentDialogBuilder();
GameState& CurrentGameState();
RemoteShopIap& CurrentRemoteShopIap();
UIFactory& CurrentUIFactory();

/// Whether the selected server is a release server.
bool IsServerRel();

int GetUserId();
SoundVolumeHelper& GetSoundHelper();

void SubscribeUpdateCat(const Owner& owner, UserData::Subscriber<UserData::CatData> action);
void UnsubscribeUpdateCat(const Owner& owner);

}  // namespace Utility
}  // namespace qf
