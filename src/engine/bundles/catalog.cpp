/*
 * Turns catalog JSON into two maps, bundles by name and bundle names by key, and answers lookups
 * from them. One bad entry makes `Parse` reject the whole catalog. The lookups rely on that: they
 * call `at` on needed names without testing first.
 */
#include "engine/bundles/catalog.h"

#include <algorithm>

#include "engine/io/crypto.h"
#include "engine/io/files.h"
#include "engine/io/json.h"

namespace qf {
namespace {

std::optional<BundleEntry> ReadEntry(const std::string& name, const Json& json) {
    const auto file = json["file"].Text();
    const auto sha256 = json["sha256"].Text();
    const auto size = json["size"].Integer<uint64_t>();
    // The cache appends this file name to its folder, so it must not contain a path.
    if (!file || !Files::IsPlainName(*file) || !sha256 || !size) {
        return std::nullopt;
    }
    BundleEntry entry{name, *file, *sha256, *size};
    for (const Json& need : json["needs"].Items()) {
        entry.needs.push_back(need.Text().value_or(""));
    }
    return entry;
}

}  // namespace

bool BundleEntry::Matches(std::string_view bytes) const {
    // Comparing sizes first spares the hash for a cut-off file. The hash is compared as text, so
    // upper and lower case must agree too.
    return bytes.size() == size && Crypto::Sha256Hex(bytes) == sha256;
}

std::optional<BundleCatalog> BundleCatalog::Parse(std::string_view json) {
    const Json root = Json::Parse(json);
    const Json& listed = root["bundles"];
    if (!listed.IsObject()) {
        return std::nullopt;
    }
    BundleCatalog catalog;
    for (const auto& [name, description] : listed.Members()) {
        auto entry = ReadEntry(name, description);
        // Needs are looked up in the JSON and not in `bundles`, because a bundle may need one that
        // is listed after it.
        if (!entry ||
            !std::ranges::all_of(entry->needs, [&](const std::string& need) { return listed.Has(need); })) {
            return std::nullopt;
        }
        catalog.bundles.emplace(name, std::move(*entry));
        for (const Json& key : description["keys"].Items()) {
            if (const auto text = key.Text()) {
                // A key listed by two bundles stays with the one read first.
                catalog.bundleNameByKey.emplace(*text, name);
            }
        }
    }
    return catalog;
}

const BundleEntry* BundleCatalog::BundleOf(std::string_view key) const {
    const auto found = bundleNameByKey.find(key);
    return found == bundleNameByKey.end() ? nullptr : &bundles.at(found->second);
}

std::vector<const BundleEntry*> BundleCatalog::NeededFor(std::string_view key) const {
    std::vector<const BundleEntry*> needed;
    if (const BundleEntry* own = BundleOf(key)) {
        needed.push_back(own);
    }
    // The list grows while it is walked, hence the index: `push_back` would invalidate an
    // iterator. If A needs B, and B needs C and A, it grows from A to A, B to A, B, C and ends
    // there, so circles do no harm.
    for (size_t next = 0; next < needed.size(); ++next) {
        for (const std::string& name : needed[next]->needs) {
            const BundleEntry* entry = &bundles.at(name);
            if (std::ranges::find(needed, entry) == needed.end()) {
                needed.push_back(entry);
            }
        }
    }
    return needed;
}

}  // namespace qf
