/// Loads the pictures that a batch of room commands names before the batch plays, and keeps them by kind and
/// name.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeindex>

#include "core/loading/resource_loader.h"
#include "data/tables/database.h"
#include "engine/assets/texture.h"
#include "engine/base/event.h"
#include "story/room_command.h"

namespace qf {

class RoomResourcePreloader : public Lifetime {
public:
    /// Both must outlive the preloader.
    RoomResourcePreloader(const ResourceLoader& resourceLoader, const Database& database)
        : resourceLoader(resourceLoader), database(database) {}

    static std::string MakeKey(const std::string& param, const std::string& name) {
        return param + "-" + name;
    }

    /// Backgrounds and the characters' pictures are fetched; a picture that is missing is logged and left
    /// out, and those whose bundles cannot be downloaded are named in one warning for the batch.
    /// `preloadedCallback` runs once every load has answered, inside the call when none was needed.
    void Preload(const RoomCommand::Commands& commands, Action preloadedCallback);

    /// The cached object of that kind and name, or null; a miss is logged, unless the picture's bundle could
    /// not be downloaded.
    template <class T>
    Ref<T> Get(const std::string& paramName, const std::string& path) const {
        return std::static_pointer_cast<T>(Find(typeid(T), paramName, path));
    }

    /// Keeps the first value that arrives for a key.
    template <class T>
    void AddToData(Ref<T> value, const std::string& paramName, const std::string& name) {
        if (value) {
            data.try_emplace(MakeKey(paramName, name), std::type_index(typeid(T)), std::move(value));
        }
    }

    Event<> OnLoading;
    Event<> OnLoaded;

private:
    std::shared_ptr<void> Find(std::type_index type, const std::string& paramName,
                               const std::string& path) const;
    void LoadSprite(const std::string& assetKey, const std::string& paramName, const std::string& name,
                    const std::shared_ptr<std::set<std::string>>& unavailable, Action counted);

    std::map<std::string, std::pair<std::type_index, std::shared_ptr<void>>> data;
    /// Keys whose bundles could not be downloaded when they were asked for.
    std::set<std::string> notDownloaded;
    const ResourceLoader& resourceLoader;
    const Database& database;
};

}  // namespace qf
