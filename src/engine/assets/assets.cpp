#include "engine/assets/assets.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/assets/unload.h"
#include "engine/base/run_state.h"

namespace qf {
namespace {

struct Library {
    std::vector<std::shared_ptr<const AssetSource>> sources;
    std::map<std::string, std::map<std::type_index, Ref<void>>, std::less<>> cache;
    /// Keys being decoded, to turn an asset that includes itself into an error.
    std::set<std::pair<std::string, std::type_index>> decoding;
};

std::string_view FileKey(std::string_view key) {
    return key.substr(0, key.find('#'));
}

const AssetSource* SourceOf(std::string_view key) {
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
            files.emplace(entry.path().lexically_relative(folder).replace_extension().generic_string(),
                          entry.path());
        }
    }
}

bool FolderSource::Has(std::string_view key) const {
    return files.contains(key);
}

AssetFile FolderSource::Read(std::string_view key) const {
    const std::filesystem::path& path = files.at(std::string(key));
    AssetFile file{std::string(key), path.extension(), std::string(std::filesystem::file_size(path), '\0')};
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
    file.part = key.substr(std::min(FileKey(key).size() + 1, key.size()));
    return file;
}

Ref<void> detail::Find(std::string_view key, std::type_index type, Decoder decode) {
    Library& library = RunState<Library>();
    if (const auto cached = library.cache.find(key); cached != library.cache.end()) {
        if (cached->second.contains(type)) {
            return cached->second.at(type);
        }
    }
    const std::optional<AssetFile> file = Read(key);
    if (!file) {
        return nullptr;
    }
    const auto [mark, isFirst] = library.decoding.emplace(key, type);
    if (!isFirst) {
        Fail("\"{}\" includes itself", key);
    }
    try {
        Ref<void> asset = decode(*file);
        library.decoding.erase(mark);
        return library.cache[std::string(key)][type] = std::move(asset);
    } catch (const std::exception& error) {
        library.decoding.erase(mark);
        Fail("{}: {}", key, error.what());
    }
}

void UnloadUnused() {
    auto& cache = RunState<Library>().cache;
    // An asset may be held by another cached one, such as a picture by a template that shows it, and is
    // only unused once that one is gone; whatever the order of their keys.
    for (bool forgot = true; forgot;) {
        forgot = false;
        for (auto entry = cache.begin(); entry != cache.end();) {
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
    RunState<Library>().cache.erase(std::string(key));
}

}  // namespace Assets
}  // namespace qf
