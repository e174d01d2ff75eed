/// Loads assets and scenes by key from the asset bundles, once these are ready.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/loading/parallel_loader.h"
#include "engine/bundles/bundles.h"
#include "engine/scene/world.h"

namespace qf {

template <class Pointer>
struct LoadOutcome {
    /// Lets the asset go with its last user.
    void Release() const { Assets::Release(Name); }

    std::string Name;
    /// Empty when the load failed.
    Pointer Data{};
    /// Repeats the load; set only when the key exists but its download or its file failed.
    Action Retry{};
};

template <class T>
using LoadedResult = LoadOutcome<Ref<T>>;
using LoadedScene = LoadOutcome<Handle<Scene>>;

/// A load before the bundles are ready is logged as an error, and answered with an empty result.
class IAddressableBundle : public Lifetime {
public:
    enum class Status {
        Ready,
        FailedUnknown,
        FailedConnection,
        FailedProtocol,
        FailedDataProcessing,
        FailedFileNotFound,
        FailedEntryPoint,
        FailedCatalogHash,
        FailedCatalogJson,
        FailedInitializeAddressables,
    };

    virtual ~IAddressableBundle() = default;

    virtual bool IsReady() const = 0;

    template <class T>
    void Load(const std::string& name, const Owner& owner,
              std::function<void(LoadedResult<T>)> callback) const {
        if (!CheckReady()) {
            Guarded(owner, callback)(LoadedResult<T>{name});
            return;
        }
        Bundles::Load<T>(name, owner, Guard([=, this](Ref<T> asset) {
                             callback({name, asset, RetryUnless(asset != nullptr, name, [=, this] {
                                           Load<T>(name, owner, callback);
                                       })});
                         }));
    }

    /// Loads side by side; the results are in the order of the keys.
    template <class T>
    void Load(const std::vector<std::string>& names, const Owner& owner,
              std::function<void(std::vector<LoadedResult<T>>)> callback) const {
        const auto results = std::make_shared<std::vector<LoadedResult<T>>>(names.size());
        ParallelLoader loader;
        for (std::size_t index = 0; index < names.size(); ++index) {
            const auto store = [results, index](LoadedResult<T> result) {
                (*results)[index] = std::move(result);
            };
            Load<T>(names[index], owner, loader.NewCallbackProxy(store));
        }
        loader.Wait(Guarded(owner, [results, callback] { callback(*results); }));
    }

    /// Downloads the bundle of `name` ahead of its load. `unavailable` runs in place of `ready` when the
    /// download failed; a key that the catalog does not list is left to its load.
    void Prefetch(const std::string& name, const Owner& owner, Action ready, Action unavailable) const;

    /// A single load may destroy `owner`; the callback is then dropped.
    void LoadScene(const std::string& name, const Owner& owner, std::function<void(LoadedScene)> callback,
                   LoadSceneMode loadMode) const;

private:
    bool CheckReady() const;
    Action RetryUnless(bool succeeded, const std::string& name, Action retry) const;
};

}  // namespace qf
