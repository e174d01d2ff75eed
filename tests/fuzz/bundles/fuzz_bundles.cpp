// Any bytes, taken as a catalog or as an archive, are read or refused cleanly.

#include <cstdint>
#include <stdexcept>

#include "engine/bundles/bundle_archive.h"
#include "engine/bundles/catalog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(data, data + size);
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
