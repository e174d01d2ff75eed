/// The asset bundle system: downloads bundles on demand, checks and caches them, and mounts them into
/// `Assets`.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/assets/assets.h"

namespace qf::Bundles {

/// The folder below the data location that holds this platform's catalog and bundles.
inline constexpr std::string_view PLATFORM_FOLDER = "Linux";

/// "catalog_<catalog>.json" and "catalog_<catalog>.hash", on the server and in the cache.
std::string CatalogFile(std::string_view catalog);
std::string CatalogHashFile(std::string_view catalog);

/// Holds the copy of the catalog that `Initialize` reads, and the downloaded bundles.
std::filesystem::path CacheFolder();

/// Reads the cached catalog, or fetches it from `dataUrl` when that copy is missing or unusable, and
/// answers in a later frame whether bundles can be loaded now. May be repeated after a failure.
void Initialize(std::string dataUrl, std::string catalog, Owner owner, std::function<void(bool ready)> done);

/// Whether the catalog lists `key`, downloaded or not.
bool Contains(std::string_view key);

/// Mounts the bundle of `key` and those it needs, and answers in a later frame whether `Assets` has
/// the key now. A failure is not remembered: the next call tries again.
void Fetch(std::string_view key, Owner owner, std::function<void(bool mounted)> done);

/// Fetches and decodes an asset. Calls back in a later frame, with null when the key is unknown, its
/// download failed or its file is broken.
template <class T>
void Load(std::string key, Owner owner, std::function<void(Ref<T>)> loaded) {
    Fetch(key, std::move(owner), [key, loaded = std::move(loaded)](bool mounted) {
        Ref<T> asset;
        if (mounted) {
            RunLogged([&] { asset = Assets::Find<T>(key); });
        }
        loaded(std::move(asset));
    });
}

/// In place of `Initialize`, for tools and tests: serves every key from a source that is already at hand.
void UseLocal(std::shared_ptr<const AssetSource> source);

}  // namespace qf::Bundles
