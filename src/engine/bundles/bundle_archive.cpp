/*
 * Indexes a zip archive held in memory by asset key and unpacks single entries on request. The
 * constructor opens the archive over the stored bytes and maps each name to its entry's index;
 * `Read` goes straight to that index.
 */
#include "engine/bundles/bundle_archive.h"

#include <zip.h>

namespace qf {
namespace {

constexpr uint64_t MAX_ASSET_BYTES = 128 * 1024 * 1024;

zip_t* OpenInPlace(const std::string& bytes) {
    // The 0 tells libzip not to free the buffer. It reads the bytes in place, so they must outlive
    // the archive.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    zip_t* archive = source != nullptr ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
    if (archive == nullptr) {
        // An opened archive owns its source, so it is freed here only on failure.
        zip_source_free(source);
        Fail("not a bundle archive");
    }
    return archive;
}

}  // namespace

// `bytes` is declared before `archive`, so it is filled first and destroyed last.
BundleArchive::BundleArchive(std::string archiveBytes)
    : bytes(std::move(archiveBytes)), archive(OpenInPlace(bytes), zip_discard) {
    const auto count = static_cast<uint64_t>(zip_get_num_entries(archive.get(), 0));
    for (uint64_t index = 0; index < count; ++index) {
        if (const char* name = zip_get_name(archive.get(), index, ZIP_FL_ENC_RAW)) {
            std::filesystem::path path = name;
            // The extension is taken before it is stripped, and keeps its dot: "ui/logo.png"
            // becomes key "ui/logo" with ".png". Of two entries with the same key, the first
            // stays.
            Entry entry{index, path.extension()};
            entries.emplace(path.replace_extension().generic_string(), std::move(entry));
        }
    }
}

bool BundleArchive::Has(std::string_view key) const {
    return entries.contains(key);
}

AssetFile BundleArchive::Read(std::string_view key) const {
    // Throws for an unknown key.
    const Entry& entry = entries.at(std::string(key));
    zip_stat_t facts;
    // The size is checked before that much memory is allocated.
    if (zip_stat_index(archive.get(), entry.index, 0, &facts) != 0 || facts.size > MAX_ASSET_BYTES) {
        Fail("the bundled asset {} is too large", key);
    }
    AssetFile file{std::string(key), entry.extension, std::string(facts.size, '\0')};
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> reader(
        zip_fopen_index(archive.get(), entry.index, 0), zip_fclose);
    if (!reader || zip_fread(reader.get(), file.bytes.data(), facts.size) != std::ssize(file.bytes)) {
        Fail("the bundled asset {} is damaged", key);
    }
    return file;
}

std::vector<std::string> BundleArchive::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, entry] : entries) {
        keys.push_back(key);
    }
    return keys;
}

}  // namespace qf
