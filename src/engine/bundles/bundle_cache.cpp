/*
 * Looks on the disk first, then makes up to three downloads, and hands the opened archive or null
 * to the callback. Reading, checking and writing run as jobs, while the callbacks choose the next
 * step: `Open` falls through to `Download`, which passes each reply to `Keep`, whose answer either
 * ends the chain or starts `Download` again.
 */
#include "engine/bundles/bundle_cache.h"

#include <set>

#include "engine/io/files.h"
#include "engine/io/http.h"

namespace qf {
namespace {

constexpr int DOWNLOAD_ATTEMPTS = 3;

/// Leaves room for an error page where the bundle itself is tiny.
constexpr size_t REPLY_SLACK_BYTES = 64 * 1024;

// Size and hash are checked before the zip library sees the bytes. Null stands for both a mismatch
// and an archive that would not open.
Ref<BundleArchive> OpenIfSound(const BundleEntry& bundle, const std::string& bytes) {
    Ref<BundleArchive> archive;
    if (bundle.Matches(bytes)) {
        RunLogged([&] { archive = std::make_shared<BundleArchive>(bytes); });
    }
    return archive;
}

}  // namespace

BundleCache::BundleCache(std::filesystem::path folder, std::string remoteFolder)
    : folder(std::move(folder)), remoteFolder(std::move(remoteFolder)) {}

void BundleCache::Open(const BundleEntry& bundle, Callback done) {
    // The entry is copied, because the job may outlast the caller's reference.
    const auto read = [bundle, file = folder / bundle.file] {
        return OpenIfSound(bundle, Files::Read(file).value_or(""));
    };
    RunJob(this, read, [this, bundle, done](Ref<BundleArchive> archive) {
        if (archive) {
            done(std::move(archive));
        } else {
            Download(bundle, DOWNLOAD_ATTEMPTS, done);
        }
    });
}

// `attemptsLeft` includes this attempt: it runs 3, 2, 1, and a failure at 1 answers null.
void BundleCache::Download(const BundleEntry& bundle, int attemptsLeft, Callback done) {
    HttpRequest request = HttpRequest::Get(remoteFolder + "/" + UrlText::Escape(bundle.file));
    // A bundle of 1,000 bytes may bring a reply of up to 66,536.
    request.maxReplyBytes = bundle.size + REPLY_SLACK_BYTES;
    Http::Send(std::move(request), this, [=, this](const HttpResponse& response) {
        // A failed reply goes through `Keep` as well, where its body is checked like any other.
        // This text tells the two cases apart in the log.
        const std::string problem = response.Succeeded() ? "it arrived damaged" : response.error;
        Keep(bundle, response.body, [=, this](Ref<BundleArchive> archive) {
            if (archive) {
                done(std::move(archive));
            } else if (attemptsLeft > 1) {
                Download(bundle, attemptsLeft - 1, done);
            } else {
                Log::Warning("The bundle {} could not be downloaded: {}", bundle.name, problem);
                done(nullptr);
            }
        });
    });
}

void BundleCache::Keep(const BundleEntry& bundle, std::string bytes, Callback done) {
    auto checkAndStore = [bundle, bytes = std::move(bytes), file = folder / bundle.file] {
        Ref<BundleArchive> archive = OpenIfSound(bundle, bytes);
        // A failed write costs only the cached copy; the archive is still returned for this run.
        try {
            if (archive) {
                Files::WriteAtomically(file, bytes);
            }
        } catch (const std::system_error& error) {
            Log::Warning("The bundle {} will be downloaded again next time: {}", bundle.name, error.what());
        }
        return archive;
    };
    RunJob(this, std::move(checkAndStore), std::move(done));
}

void BundleCache::Prune(const BundleCatalog& catalog) const {
    std::set<std::filesystem::path> current;
    for (const auto& [name, bundle] : catalog.All()) {
        current.insert(bundle.file);
    }
    // With an error code, a folder that does not exist gives an empty range instead of an
    // exception. A file that cannot be removed is left for a later call.
    std::error_code ignored;
    for (const auto& file : std::filesystem::directory_iterator(folder, ignored)) {
        if (!current.contains(file.path().filename())) {
            std::filesystem::remove(file, ignored);
        }
    }
}

}  // namespace qf
