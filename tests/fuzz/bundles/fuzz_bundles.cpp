// Any bytes, taken as an entry point, a catalog or an archive, are read or refused cleanly.

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "engine/bundles/bundle_archive.h"
#include "engine/bundles/catalog.h"
#include "engine/bundles/entry_point.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(data, data + size);
    if (const auto location = qf::Bundles::ReadEntryPoint(bytes)) {
        // A location is one whole word: nothing around it may slip into the addresses built from it.
        if (location->empty() ||
            std::ranges::any_of(*location, [](unsigned char letter) { return std::isspace(letter) != 0; })) {
            std::abort();
        }
    }
    if (const auto catalog = qf::BundleCatalog::Parse(bytes)) {
        catalog->NeededFor("k");
    }
    try {
        const qf::BundleArchive archive(bytes);
        for (const std::string& key : archive.Keys()) {
            archive.Read(key);
        }
    } catch (const std::runtime_error&) {
        // Refusing is allowed.
    }
    return 0;
}
