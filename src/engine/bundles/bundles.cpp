/*
 * Joins the catalog, the cache and `Assets` into one system that lives for the run. `Initialize`
 * gets a catalog from the disk or the server and starts the system. `Fetch` then opens the bundles
 * that a key needs and queues a request; whenever an archive arrives or fails, the queue is gone
 * through again. Bundle states are shared, so overlapping requests wait for the same opening.
 */
#include "engine/bundles/bundles.h"

#include <algorithm>
#include <optional>

#include "engine/base/run_state.h"
#include "engine/bundles/bundle_cache.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "engine/io/http.h"

namespace qf::Bundles {
namespace {

using Answer = std::function<void(bool)>;

// Drops everything from the '#' on: "atlas#coin" gives "atlas". Without a '#', `find` returns npos
// and the whole key stays.
std::string_view FileKey(std::string_view key) {
    return key.substr(0, key.find('#'));
}

class BundleSystem : public Lifetime {
public:
    void Start(BundleCatalog newCatalog, std::string remoteFolder) {
        // Only the first start counts. A later `Initialize` still gets its answer, but the first
        // catalog stays, since the states and waiting requests refer to its bundles.
        if (!cache) {
            catalog = std::move(newCatalog);
            cache.emplace(CacheFolder() / "archives", std::move(remoteFolder));
            cache->Prune(catalog);
        }
    }

    bool Contains(std::string_view key) const { return IsLocal(key) || catalog.BundleOf(key) != nullptr; }

    void Fetch(std::string_view key, Answer done) {
        Request request{std::string(key), {}, std::move(done)};
        for (const BundleEntry* bundle : catalog.NeededFor(key)) {
            request.bundles.push_back(bundle->name);
            // The state changes before `Open` is called, so another request for this bundle waits
            // instead of opening it twice.
            if (State& state = states[bundle->name]; state == State::Absent) {
                state = State::Opening;
                cache->Open(*bundle, [this, name = bundle->name](Ref<BundleArchive> archive) {
                    Opened(name, archive);
                });
            }
        }
        requests.push_back(std::move(request));
        // A request may be settled already: its bundles are all mounted, or it needs none because
        // the key is local or unknown.
        AnswerSettled();
    }

    std::shared_ptr<const AssetSource> local;

private:
    // `Absent` must stay first, because a name new to `states` starts with the value zero.
    enum class State { Absent, Opening, Mounted };

    struct Request {
        std::string key;
        std::vector<std::string> bundles;
        Answer done;
    };

    bool IsLocal(std::string_view key) const { return local && local->Has(key); }

    bool Needs(const Request& request, State state) const {
        return std::ranges::any_of(request.bundles,
                                   [&](const std::string& name) { return states.at(name) == state; });
    }

    void Opened(const std::string& name, const Ref<BundleArchive>& archive) {
        // A failure returns the bundle to `Absent` before the queue is gone through. That fails
        // the requests waiting for it, and lets the next `Fetch` open it again.
        states[name] = archive ? State::Mounted : State::Absent;
        if (archive) {
            Assets::Mount(archive);
        }
        AnswerSettled();
    }

    /// A request is settled once all of its bundles are mounted, or one of them has failed.
    void AnswerSettled() {
        std::erase_if(requests, [this](const Request& request) {
            const bool hasFailed = Needs(request, State::Absent) || !Contains(request.key);
            // One mounted and one opening bundle means wait. One absent and one opening means
            // failure at once, while the other bundle still gets mounted when it arrives.
            if (!hasFailed && Needs(request, State::Opening)) {
                return false;
            }
            // Posted rather than called, because `done` may call `Fetch`, which would add to
            // `requests` in the middle of this erasure.
            Dispatcher::Post(
                [done = request.done, mounted = !hasFailed && Assets::Has(request.key)] { done(mounted); });
            return true;
        });
    }

    BundleCatalog catalog;
    std::optional<BundleCache> cache;
    std::map<std::string, State> states;
    std::vector<Request> requests;
};

BundleSystem& System() {
    return RunState<BundleSystem>();
}

void DownloadCatalog(const std::string& remoteFolder, const std::string& file, Answer done) {
    Http::Send(HttpRequest::Get(remoteFolder + "/" + file), System(), [=](const HttpResponse& response) {
        auto catalog = response.Succeeded() ? BundleCatalog::Parse(response.body) : std::nullopt;
        if (catalog) {
            // The system starts before the copy is written, so a failed write does not hold up
            // this run. Text that does not parse is never stored.
            System().Start(std::move(*catalog), remoteFolder);
            RunLogged([&] { Files::WriteAtomically(CacheFolder() / file, response.body); });
        }
        done(catalog.has_value());
    });
}

}  // namespace

std::string CatalogFile(std::string_view catalog) {
    return fmt::format("catalog_{}.json", catalog);
}

std::string CatalogHashFile(std::string_view catalog) {
    return fmt::format("catalog_{}.hash", catalog);
}

std::filesystem::path CacheFolder() {
    return Folders::Cache() / "bundles";
}

void Initialize(std::string dataUrl, std::string catalog, Owner owner, std::function<void(bool ready)> done) {
    const std::string remoteFolder = fmt::format("{}/{}", dataUrl, PLATFORM_FOLDER);
    const std::string file = CatalogFile(catalog);
    const Answer answer = Guarded(std::move(owner), std::move(done));
    const auto read = [path = CacheFolder() / file] {
        return BundleCatalog::Parse(Files::Read(path).value_or(""));
    };
    // The job belongs to the system and not to `owner`, who guards only the answer. A usable
    // cached catalog wins without a request to the server.
    RunJob(System(), read, [=](std::optional<BundleCatalog> cached) {
        if (cached) {
            System().Start(std::move(*cached), remoteFolder);
            answer(true);
        } else {
            DownloadCatalog(remoteFolder, file, answer);
        }
    });
}

bool Contains(std::string_view key) {
    return System().Contains(FileKey(key));
}

void Fetch(std::string_view key, Owner owner, std::function<void(bool mounted)> done) {
    System().Fetch(FileKey(key), Guarded(std::move(owner), std::move(done)));
}

void UseLocal(std::shared_ptr<const AssetSource> source) {
    // Kept as well as mounted, so that `Contains` finds its keys without a catalog.
    System().local = source;
    Assets::Mount(std::move(source));
}

}  // namespace qf::Bundles
