/*
 * Runs a chain of steps whose position is kept in `state`. The entry point gives the data
 * location, the remote catalog hash is compared with the cached one, the catalog is downloaded
 * only when the two differ, and the bundles are then initialized. A step either moves on through
 * GoTo or stops through Report, which hands the caller an action that runs the current step again.
 * `dataUrl` and `remoteHash` carry results from one step to later ones.
 */
#include "core/loading/bundle_bootstrap.h"

#include "engine/bundles/entry_point.h"
#include "engine/io/files.h"
#include "engine/io/http.h"

namespace qf {
namespace {

using Status = IAddressableBundle::Status;

constexpr const char* CATALOG = "default";
constexpr int HTTP_OK = 200;
constexpr int HTTP_NOT_FOUND = 404;

/// `Ready` stands for a download that went well.
Status StatusOf(const HttpResponse& response, const std::string& processName) {
    switch (response.result) {
        case HttpResult::ConnectionError:
            return Status::FailedConnection;
        case HttpResult::DataProcessingError:
            return Status::FailedDataProcessing;
        case HttpResult::ProtocolError:
            // A 404 gives FailedEntryPoint for whichever file was asked for, the catalog files
            // included.
            return response.status == HTTP_NOT_FOUND ? Status::FailedEntryPoint : Status::FailedProtocol;
        case HttpResult::Success:
            break;
    }
    // A transfer can succeed with a status other than 200, such as 204; its body never reaches a
    // reader.
    if (response.status != HTTP_OK) {
        Log::Error("Addressable {} error : {}", processName, response.status);
        return Status::FailedUnknown;
    }
    return Status::Ready;
}

}  // namespace

void AddressableBundleInternal::Initialize(Callback callback) {
    // Tested before the flag, which stays true once set, so that a call after completion gets its
    // own message.
    if (IsReady()) {
        Fail("Already initialize");
    }
    if (std::exchange(Initialing, true)) {
        Fail("can't call Initialize() when initialize in progress");
    }
    onStatus = std::move(callback);
    RunStep();
}

void AddressableBundleInternal::RunStep() {
    using Self = AddressableBundleInternal;
    // A failed step leaves `state` as it was, so running this again repeats that step alone. When
    // the catalog download fails, for example, the retry starts at CatalogJson and keeps the
    // location and hash already read.
    switch (state) {
        case State::EntryPoint:
            return Download(entrypointUrl, "request entrypoint", &Self::ReadEntryPoint);
        case State::CatalogHash:
            return Download(RemoteFile(Bundles::CatalogHashFile(CATALOG)), "request cataloghash",
                            &Self::CompareCatalogHash);
        case State::CatalogJson:
            return Download(RemoteFile(Bundles::CatalogFile(CATALOG)), "request catalogjson",
                            &Self::StoreCatalog);
        case State::InitializeAddressables:
            return InitialAddessable();
        case State::Ready:
            return Report(Status::Ready);
    }
}

void AddressableBundleInternal::GoTo(State next) {
    state = next;
    RunStep();
}

void AddressableBundleInternal::Report(Status status) {
    // The retry goes along with Ready too; running it then only reports Ready again.
    CallIfSet(onStatus, status, Guard([this] { RunStep(); }));
}

void AddressableBundleInternal::Download(std::string url, std::string processName, Reader read) {
    Log::Info("{}", url);
    Http::Send(HttpRequest::Get(std::move(url)), this, [=, this](const HttpResponse& response) {
        if (const Status status = StatusOf(response, processName); status != Status::Ready) {
            Report(status);
        } else {
            (this->*read)(response.body);
        }
    });
}

std::string AddressableBundleInternal::RemoteFile(const std::string& name) const {
    return fmt::format("{}/{}/{}", dataUrl, Bundles::PLATFORM_FOLDER, name);
}

void AddressableBundleInternal::ReadEntryPoint(const std::string& body) {
    if (auto location = Bundles::ReadEntryPoint(body)) {
        // Has to be set before GoTo, because the next step builds its address from it.
        dataUrl = std::move(*location);
        GoTo(State::CatalogHash);
    } else {
        Report(Status::FailedEntryPoint);
    }
}

void AddressableBundleInternal::CompareCatalogHash(const std::string& body) {
    // Kept for StoreCatalog, which runs only after another download.
    remoteHash = body;
    if (Files::Read(Bundles::CacheFolder() / Bundles::CatalogHashFile(CATALOG)) == remoteHash) {
        Log::Info("<color=green> Cache avaliable </color>");
        GoTo(State::InitializeAddressables);
    } else {
        Log::Info("<color=yellow> Diff detected 'Updating cache...'</color>");
        GoTo(State::CatalogJson);
    }
}

void AddressableBundleInternal::StoreCatalog(const std::string& body) {
    // A failed write is logged and the chain goes on. If the catalog cannot be written, the new
    // hash is not written either, so a later start still sees a difference and downloads again.
    try {
        // The hash goes last, because it vouches for the catalog beside it.
        Files::WriteAtomically(Bundles::CacheFolder() / Bundles::CatalogFile(CATALOG), body);
        Files::WriteAtomically(Bundles::CacheFolder() / Bundles::CatalogHashFile(CATALOG), remoteHash);
        Log::Info("<color=green>Setup complete!!</color>");
    } catch (const std::system_error& error) {
        Log::Error("Write catalog json failed : {}", error.what());
    }
    GoTo(State::InitializeAddressables);
}

void AddressableBundleInternal::InitialAddessable() {
    Bundles::Initialize(dataUrl, CATALOG, this, [this](bool ready) {
        if (ready) {
            GoTo(State::Ready);
        } else {
            Report(Status::FailedInitializeAddressables);
        }
    });
}

}  // namespace qf
