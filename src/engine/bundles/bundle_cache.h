/// Gets a bundle's archive from the disk when a sound copy is there, and from the server otherwise.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/bundles/bundle_archive.h"
#include "engine/bundles/catalog.h"

namespace qf {

class BundleCache : public Lifetime {
public:
    /// Gets null when no sound copy could be had.
    using Callback = std::function<void(Ref<BundleArchive>)>;

    BundleCache(std::filesystem::path folder, std::string remoteFolder);

    void Open(const BundleEntry& bundle, Callback done);

    /// Deletes the archives of earlier catalogs.
    void Prune(const BundleCatalog& catalog) const;

private:
    void Download(const BundleEntry& bundle, int attemptsLeft, Callback done);
    void Keep(const BundleEntry& bundle, std::string bytes, Callback done);

    std::filesystem::path folder;
    std::string remoteFolder;
};

}  // namespace qf
