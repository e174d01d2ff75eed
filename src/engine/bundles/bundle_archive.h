/// One bundle, opened: a zip archive whose entries are assets named "<key>.<extension>".
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/assets.h"

struct zip;

namespace qf {

/// Entries are only ever read into memory, so their names reach no file.
class BundleArchive : public AssetSource {
public:
    /// Any thread. Throws when `bytes` are not a zip archive.
    explicit BundleArchive(std::string bytes);

    bool Has(std::string_view key) const override;
    AssetFile Read(std::string_view key) const override;
    std::vector<std::string> Keys() const override;

private:
    struct Entry {
        uint64_t index = 0;
        std::string extension;
    };

    const std::string bytes;
    std::unique_ptr<zip, void (*)(zip*)> archive;
    std::map<std::string, Entry, std::less<>> entries;
};

}  // namespace qf
