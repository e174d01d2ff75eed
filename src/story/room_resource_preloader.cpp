#include "story/room_resource_preloader.h"

#include "core/loading/parallel_loader.h"

namespace qf {

using namespace RoomCommand;

void RoomResourcePreloader::Preload(const Commands& commands, Action preloadedCallback) {
    OnLoading.Invoke();
    ParallelLoader loads;
    for (const CommandPtr& command : commands) {
        if (const auto* bg = dynamic_cast<const BGCommand*>(command.get()); bg && !bg->IsEmpty()) {
            LoadSprite("bg/" + bg->BG, "BG", bg->BG, loads.NewCallbackEmpty());
        } else if (const auto* character = dynamic_cast<const NovelCharacterCommand*>(command.get());
                   character && !character->IsEmpty()) {
            const std::string model = database.GetCharacterData(character->Character).Model;
            LoadSprite("model/" + model, "Character", model, loads.NewCallbackEmpty());
        }
    }
    loads.Wait(Guard([this, preloadedCallback] {
        OnLoaded.Invoke();
        CallIfSet(preloadedCallback);
    }));
}

void RoomResourcePreloader::LoadSprite(const std::string& assetKey, const std::string& paramName,
                                       const std::string& name, Action counted) {
    const auto keep = [this, assetKey, paramName, name, counted](Ref<Sprite> sprite) {
        if (sprite) {
            AddToData(std::move(sprite), paramName, name);
        } else {
            Log::Error("resource {}(Sprite) not found", assetKey);
        }
        counted();
    };
    resourceLoader.LoadAddressables<Sprite>(assetKey, this, keep);
}

std::shared_ptr<void> RoomResourcePreloader::Find(std::type_index type, const std::string& paramName,
                                                  const std::string& path) const {
    const auto found = data.find(MakeKey(paramName, path));
    if (found != data.end()) {
        if (found->second.first == type) {
            return found->second.second;
        }
        Log::Error("{} {} not invid type", paramName, path);
    }
    Log::Error("{} {} not found", paramName, path);
    return nullptr;
}

}  // namespace qf
