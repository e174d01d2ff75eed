/// Assets that a tool or a test writes on the spot.
#pragma once

#include "engine/assets/assets.h"

namespace qf {

// Holds whole files in a map in memory, so that `Has`, `Read` and `Keys` answer from whatever
// `Add` has put there. Adding a key again replaces its file, and reading an absent key throws from
// `at`.
class MemorySource : public AssetSource {
public:
    void Add(const std::string& key, std::string bytes, std::string extension = ".yaml") {
        files[key] = {key, std::move(extension), std::move(bytes)};
    }

    bool Has(std::string_view key) const override { return files.contains(key); }
    AssetFile Read(std::string_view key) const override { return files.at(std::string(key)); }

    std::vector<std::string> Keys() const override {
        std::vector<std::string> keys;
        for (const auto& [key, file] : files) {
            keys.push_back(key);
        }
        return keys;
    }

private:
    std::map<std::string, AssetFile, std::less<>> files;
};

}  // namespace qf
