/*
 * Walks a batch of commands, requests a sprite for each background or character picture that is
 * not "empty", and reports once the loads have answered. Failed downloads go into a set shared by
 * the batch's callbacks, for one warning, and into `notDownloaded`, which outlives the batch. Find
 * later consults `data` first and that member second.
 */
#include "story/room_resource_preloader.h"

#include <fmt/ranges.h>

#include "core/loading/parallel_loader.h"

namespace qf {

using namespace RoomCommand;

void RoomResourcePreloader::Preload(const Commands& commands, Action preloadedCallback) {
    OnLoading.Invoke();
    ParallelLoader loads;
    // A talk whose pictures cannot be downloaded is told without them, and says so once.
    const auto unavailable = std::make_shared<std::set<std::string>>();
    for (const CommandPtr& command : commands) {
        if (const auto* bg = dynamic_cast<const BGCommand*>(command.get()); bg && !bg->IsEmpty()) {
            LoadSprite("bg/" + bg->BG, "BG", bg->BG, unavailable, loads.NewCallbackEmpty());
        } else if (const auto* character = dynamic_cast<const NovelCharacterCommand*>(command.get());
                   character && !character->IsEmpty()) {
            // The picture is cached under the model's name, not the character's, so Get must be
            // asked for the model. Two characters with one model share an entry.
            const std::string model = database.GetCharacterData(character->Character).Model;
            LoadSprite("model/" + model, "Character", model, unavailable, loads.NewCallbackEmpty());
        }
    }
    loads.Wait(Guard([this, unavailable, preloadedCallback] {
        if (!unavailable->empty()) {
            Log::Warning("The talk goes on without {}, whose bundles could not be downloaded",
                         fmt::join(*unavailable, ", "));
        }
        OnLoaded.Invoke();
        CallIfSet(preloadedCallback);
    }));
}

void RoomResourcePreloader::LoadSprite(const std::string& assetKey, const std::string& paramName,
                                       const std::string& name,
                                       const std::shared_ptr<std::set<std::string>>& unavailable,
                                       Action counted) {
    const auto keep = [this, assetKey, paramName, name, unavailable, counted](LoadedResult<Sprite> result) {
        const std::string key = MakeKey(paramName, name);
        if (result.Data) {
            AddToData(std::move(result.Data), paramName, name);
        } else if (result.Retry) {
            // The two sets hold different forms of one name: for a background "park", the warning
            // gets "bg/park" and Find's lookup gets "BG-park".
            unavailable->insert(assetKey);
            notDownloaded.insert(key);
        } else {
            Log::Error("resource {}(Sprite) not found", assetKey);
        }
        // Runs after success and both kinds of failure alike; a branch that skipped it would leave
        // Preload's wait unfinished.
        counted();
    };
    resourceLoader.GetAddressableBundle().Load<Sprite>(assetKey, this, keep);
}

std::shared_ptr<void> RoomResourcePreloader::Find(std::type_index type, const std::string& paramName,
                                                  const std::string& path) const {
    const auto found = data.find(MakeKey(paramName, path));
    if (found != data.end()) {
        // Get casts the untyped pointer statically, so the type recorded by AddToData must match
        // exactly before the pointer is handed out.
        if (found->second.first == type) {
            return found->second.second;
        }
        Log::Error("{} {} not invid type", paramName, path);
    } else if (notDownloaded.contains(MakeKey(paramName, path))) {
        // Said once, when its talk was loaded.
        return nullptr;
    }
    Log::Error("{} {} not found", paramName, path);
    return nullptr;
}

}  // namespace qf
