/// Says which bundle holds each asset key, and what else that bundle needs.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qf {

struct BundleEntry {
    /// Whether `bytes` are this bundle's archive, whole and undamaged.
    bool Matches(std::string_view bytes) const;

    std::string name;
    /// A plain file name, the same on the server and in the cache.
    std::string file;
    std::string sha256;
    uint64_t size = 0;
    std::vector<std::string> needs;
};

class BundleCatalog {
public:
    using Entries = std::map<std::string, BundleEntry, std::less<>>;

    /// Nothing for a catalog that is malformed, needs an unknown bundle, or names a file that
    /// would lie outside the cache.
    static std::optional<BundleCatalog> Parse(std::string_view json);

    const Entries& All() const { return bundles; }

    /// Null for an unknown key. Entries live as long as the catalog.
    const BundleEntry* BundleOf(std::string_view key) const;

    /// The bundle of `key` and all that it needs, directly or not, each once.
    std::vector<const BundleEntry*> NeededFor(std::string_view key) const;

private:
    Entries bundles;
    std::map<std::string, std::string, std::less<>> bundleNameByKey;
};

}  // namespace qf
