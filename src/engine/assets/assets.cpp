/*
 * Finds files by key in the mounted sources, decodes them into assets, and caches each under its
 * key and type. A key may name a part after a '#': the source sees only what stands before it, the
 * cache the whole key. `Find` reads and decodes during the call; `FindOnWorker` also reads during
 * the call but leaves decoding to a job, whose answer fills the cache and goes to those who asked
 * meanwhile. Assets stay cached until `Release` forgets their key or `UnloadUnused` finds that
 * nothing else holds them.
 */
#include "engine/assets/assets.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/assets/decode_on_worker.h"
#include "engine/assets/unload.h"
#include "engine/base/run_state.h"

namespace qf {
namespace {

using TypedKey = std::pair<std::string, std::type_index>;

struct Library {
    std::vector<std::shared_ptr<const AssetSource>> sources;
    // By key and then by type, since one file can be decoded as several types.
    std::map<std::string, std::map<std::type_index, Ref<void>>, std::less<>> cache;
    /// Keys being decoded, to turn an asset that includes itself into an error.
    std::set<TypedKey> decoding;
    /// Keys being decoded on worker threads, with those who wait for them.
    std::map<TypedKey, std::vector<std::function<void(Ref<void>)>>> decodingOnWorker;
    /// Drops the answers of worker decodings that end after the run.
    Lifetime lifetime;
};

Ref<void> Cached(const Library& library, std::string_view key, std::type_index type) {
    if (const auto cached = library.cache.find(key); cached != library.cache.end()) {
        if (const auto typed = cached->second.find(type); typed != cached->second.end()) {
            return typed->second;
        }
    }
    return nullptr;
}

std::string_view FileKey(std::string_view key) {
    // "ui/icons#star" gives "ui/icons"; without a '#', `find` returns `npos` and the whole key is
    // kept.
    return key.substr(0, key.find('#'));
}

const AssetSource* SourceOf(std::string_view key) {
    // In the order of mounting, so the source mounted first wins when several have the key.
    for (const auto& source : RunState<Library>().sources) {
        if (source->Has(FileKey(key))) {
            return source.get();
        }
    }
    return nullptr;
}

}  // namespace

FolderSource::FolderSource(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            // The key is the path below the folder, with forward slashes and without the last
            // extension: "ui/menu.json" becomes "ui/menu". Of files that differ only in extension,
            // the first one met is kept.
            files.emplace(entry.path().lexically_relative(folder).replace_extension().generic_string(),
                          entry.path());
        }
    }
}

bool FolderSource::Has(std::string_view key) const {
    return files.contains(key);
}

AssetFile FolderSource::Read(std::string_view key) const {
    // Throws for an unknown key, so `Has` must hold first; `Assets::Read` sees to that through
    // `SourceOf`.
    const std::filesystem::path& path = files.at(std::string(key));
    AssetFile file{std::string(key), path.extension(), std::string(std::filesystem::file_size(path), '\0')};
    // The buffer has the size of the file, so reading fewer bytes than that counts as a failure
    // too.
    if (!std::ifstream(path, std::ios::binary).read(file.bytes.data(), std::ssize(file.bytes))) {
        Fail("cannot read {}", path.string());
    }
    return file;
}

std::vector<std::string> FolderSource::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, path] : files) {
        keys.push_back(key);
    }
    return keys;
}

Ref<TextAsset> TextAsset::FromAsset(const AssetFile& file) {
    return std::make_shared<TextAsset>(TextAsset{file.bytes});
}

namespace Assets {

void Mount(std::shared_ptr<const AssetSource> source) {
    RunState<Library>().sources.push_back(std::move(source));
}

bool Has(std::string_view key) {
    return SourceOf(key) != nullptr;
}

std::vector<std::string> Keys() {
    // The set merges keys that several sources share, and sorts them.
    std::set<std::string> keys;
    for (const auto& source : RunState<Library>().sources) {
        std::ranges::move(source->Keys(), std::inserter(keys, keys.end()));
    }
    return {keys.begin(), keys.end()};
}

std::optional<AssetFile> Read(std::string_view key) {
    const AssetSource* source = SourceOf(key);
    if (source == nullptr) {
        return std::nullopt;
    }
    AssetFile file = source->Read(FileKey(key));
    // For "a#b" the part starts at 1 + 1 = 2 and is "b". Without a '#' that start would lie beyond
    // the end, where `substr` throws; the `min` makes the part empty instead.
    file.part = key.substr(std::min(FileKey(key).size() + 1, key.size()));
    return file;
}

Ref<void> detail::Find(std::string_view key, std::type_index type, Decoder decode) {
    Library& library = RunState<Library>();
    if (Ref<void> cached = Cached(library, key, type)) {
        return cached;
    }
    const std::optional<AssetFile> file = Read(key);
    // A missing file is not remembered, so a later call looks for it again.
    if (!file) {
        return nullptr;
    }
    // When a decoder calls `Find` for another asset, the marks of the outer ones are still set;
    // meeting one's own key and type again means a cycle.
    const auto [mark, isFirst] = library.decoding.emplace(key, type);
    if (!isFirst) {
        Fail("\"{}\" includes itself", key);
    }
    try {
        Ref<void> asset = decode(*file);
        library.decoding.erase(mark);
        return library.cache[std::string(key)][type] = std::move(asset);
    } catch (const std::exception& error) {
        // Must go on failure as well, or the next try would be taken for a cycle. Each level of
        // nesting puts its key in front of the message, as in "a: b: reason".
        library.decoding.erase(mark);
        Fail("{}: {}", key, error.what());
    }
}

void detail::FindOnWorker(const std::string& key, std::type_index type, Decoder decode,
                          std::function<void(Ref<void>)> found) {
    Library& library = RunState<Library>();
    if (Ref<void> cached = Cached(library, key, type)) {
        // A cached asset is handed over before this function returns; in the other cases the
        // answer comes later.
        found(std::move(cached));
        return;
    }
    auto& waiting = library.decodingOnWorker[{key, type}];
    waiting.push_back(std::move(found));
    // Only the first to ask starts the work; the others join its list and get the same answer.
    if (waiting.size() > 1) {
        return;
    }
    std::optional<AssetFile> file;
    // A file that fails to be read is logged and then answered with null, like a missing one.
    try {
        file = Read(key);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    // Answered in the next frame, as any load, when there is nothing to decode.
    const auto answer = [key, type](const Ref<void>& asset) {
        Library& library = RunState<Library>();
        // A `Find` of the same key may have finished while the worker was decoding. Its asset is
        // kept, so that all share one instance.
        if (asset && !Cached(library, key, type)) {
            library.cache[key][type] = asset;
        }
        const Ref<void> kept = asset ? Cached(library, key, type) : nullptr;
        // Taken out of the map before the calls, so that a waiter that asks for the same key again
        // can't change the list being walked.
        const auto waiters = library.decodingOnWorker.extract({key, type});
        if (!waiters) {
            return;
        }
        for (const auto& waiter : waiters.mapped()) {
            RunLogged([&] { waiter(kept); });
        }
    };
    if (!file) {
        Dispatcher::Post(library.lifetime, [answer] { answer(nullptr); });
        return;
    }
    // Owns the file's bytes, since this function returns without waiting for the job.
    const auto work = [decode, file = std::move(*file)] {
        try {
            return decode(file);
        } catch (const std::exception& error) {
            Fail("{}: {}", file.key, error.what());
        }
    };
    RunJob(library.lifetime, work, answer, [answer](const std::exception& error) {
        Log::Exception(error);
        answer(nullptr);
    });
}

void UnloadUnused() {
    auto& cache = RunState<Library>().cache;
    // An asset may be held by another cached one, such as a picture by a template that shows it, and is
    // only unused once that one is gone; whatever the order of their keys.
    for (bool forgot = true; forgot;) {
        forgot = false;
        for (auto entry = cache.begin(); entry != cache.end();) {
            // A count of 1 means that only the cache holds the asset. If a picture's key sorts
            // before that of the template holding it, the first pass drops the template, the
            // second the picture, and a third finds nothing and ends the loop.
            forgot |= std::erase_if(entry->second,
                                    [](const auto& asset) { return asset.second.use_count() == 1; }) > 0;
            entry = entry->second.empty() ? cache.erase(entry) : std::next(entry);
        }
    }
#ifdef __GLIBC__
    // The allocator keeps what the last scene freed in holes between the blocks still in use, where the
    // pages stay resident; between scenes they go back to the system.
    malloc_trim(0);
#endif
}

void Release(std::string_view key) {
    // Forgets the key in all its types. Those who hold such an asset keep it, and the next `Find`
    // decodes a new one.
    RunState<Library>().cache.erase(std::string(key));
}

}  // namespace Assets
}  // namespace qf
