/*
 * Walks the baked catalog, checks each archive against its entry, and compares each packed asset
 * with the loose file of the same key.
 */
#include <gtest/gtest.h>

#include "engine/bundles/bundle_archive.h"
#include "engine/bundles/bundles.h"
#include "engine/bundles/catalog.h"
#include "engine/host/content_folder.h"
#include "engine/io/files.h"

namespace qf {
namespace {

// Most tests read the loose files; this is what makes their results hold for downloaded bundles.
TEST(BakedBundles, HoldExactlyTheLooseFiles) {
    const auto remote = ContentFolder() / "remote" / Bundles::PLATFORM_FOLDER;
    const auto catalog = BundleCatalog::Parse(Files::Read(remote / Bundles::CatalogFile("default")).value());
    ASSERT_TRUE(catalog);
    const FolderSource loose(ContentFolder() / "bundled");

    size_t packed = 0;
    for (const auto& [name, bundle] : catalog->All()) {
        const std::string bytes = Files::Read(remote / bundle.file).value();
        EXPECT_TRUE(bundle.Matches(bytes)) << name;
        const BundleArchive archive(bytes);
        for (const std::string& key : archive.Keys()) {
            // Compared by address: the key must lead back to this very entry, so a key packed in
            // two bundles fails for one of them.
            EXPECT_EQ(catalog->BundleOf(key), &bundle) << key;
            // Compared inside EXPECT_TRUE so that a mismatch prints the key and not the whole
            // contents.
            EXPECT_TRUE(archive.Read(key).bytes == loose.Read(key).bytes) << key;
            ++packed;
        }
    }
    // The loop finds wrong or extra assets; the count finds loose files that no bundle holds.
    EXPECT_EQ(packed, loose.Keys().size());
}

}  // namespace
}  // namespace qf
