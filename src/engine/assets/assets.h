/// Loads assets by key from the built-in resources and the mounted bundles, and keeps them for the run.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/base/dispatcher.h"
#include "engine/base/lifetime.h"

namespace qf {

/// A shared asset: it lives for as long as anything shows or plays it.
template <class T>
using Ref = std::shared_ptr<T>;

struct AssetFile {
    std::string key;
    /// With its dot: ".png".
    std::string extension;
    std::string bytes;
    /// What followed '#' in the requested key, for assets that are a part of a file (a model's clip).
    std::string part;
};

/// A type is an asset when it can be made from a file; it throws when the file is not of its kind.
template <class T>
concept Asset = requires(const AssetFile& file) {
    { T::FromAsset(file) } -> std::convertible_to<Ref<T>>;
};

class AssetSource {
public:
    virtual ~AssetSource() = default;

    virtual bool Has(std::string_view key) const = 0;
    /// Throws when the key is absent or its file cannot be read.
    virtual AssetFile Read(std::string_view key) const = 0;
    virtual std::vector<std::string> Keys() const = 0;
};

/// Loose files below a folder; a file's key is its relative path without the extension.
class FolderSource : public AssetSource {
public:
    /// Throws when the folder does not exist.
    explicit FolderSource(const std::filesystem::path& folder);

    bool Has(std::string_view key) const override;
    AssetFile Read(std::string_view key) const override;
    std::vector<std::string> Keys() const override;

private:
    std::map<std::string, std::filesystem::path, std::less<>> files;
};

struct TextAsset {
    std::string text;

    static Ref<TextAsset> FromAsset(const AssetFile& file);
};

namespace Assets {

/// Sources are searched in the order of mounting.
void Mount(std::shared_ptr<const AssetSource> source);

bool Has(std::string_view key);
std::vector<std::string> Keys();

/// The file itself, uncached; none when no source has the key.
std::optional<AssetFile> Read(std::string_view key);

namespace detail {
using Decoder = Ref<void> (*)(const AssetFile&);
Ref<void> Find(std::string_view key, std::type_index type, Decoder decode);
}  // namespace detail

/// Null when no source has the key; throws, naming the key, when its file is not a valid `T`.
template <class T>
Ref<T> Find(std::string_view key) {
    const detail::Decoder decode = [](const AssetFile& file) -> Ref<void> { return T::FromAsset(file); };
    return std::static_pointer_cast<T>(detail::Find(key, typeid(T), decode));
}

/// Like `Find`, but a missing asset is an error too.
template <class T>
Ref<T> Get(std::string_view key) {
    Ref<T> asset = Find<T>(key);
    if (!asset) {
        Fail("missing asset \"{}\"", key);
    }
    return asset;
}

/// Calls back in the next frame with the asset, or with null when it is missing or broken.
template <class T>
void Load(std::string key, Owner owner, std::function<void(Ref<T>)> loaded) {
    Dispatcher::Post(std::move(owner), [key = std::move(key), loaded = std::move(loaded)] {
        Ref<T> asset;
        RunLogged([&] { asset = Find<T>(key); });
        loaded(std::move(asset));
    });
}

/// Forgets the cached copy, so that the asset goes with its last user.
void Release(std::string_view key);

}  // namespace Assets
}  // namespace qf
