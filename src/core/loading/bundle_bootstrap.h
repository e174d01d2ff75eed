/// Gets the bundles ready: finds their location, brings the cached catalog up to date, and opens it.
#pragma once

#include <functional>
#include <string>

#include "core/loading/addressable_bundle.h"

namespace qf {

class AddressableBundleInternal : public IAddressableBundle {
public:
    /// `retry` resumes at the step that failed.
    using Callback = std::function<void(Status status, Action retry)>;

    explicit AddressableBundleInternal(std::string entrypointUrl) : entrypointUrl(std::move(entrypointUrl)) {}

    /// Throws when it is called a second time: after a failure, the retry is the only way on.
    void Initialize(Callback callback);

    bool IsReady() const override { return state == State::Ready; }
    /// The data location; empty until the entry point has been read.
    const std::string& URL() const { return dataUrl; }

private:
    enum class State { EntryPoint, CatalogHash, CatalogJson, InitializeAddressables, Ready };

    using Reader = void (AddressableBundleInternal::*)(const std::string& body);

    void RunStep();
    void GoTo(State next);
    void Report(Status status);
    void Download(std::string url, std::string processName, Reader read);
    std::string RemoteFile(const std::string& name) const;

    void ReadEntryPoint(const std::string& body);
    void CompareCatalogHash(const std::string& body);
    void StoreCatalog(const std::string& body);
    void InitialAddessable();

    std::string entrypointUrl;
    std::string dataUrl;
    std::string remoteHash;
    State state = State::EntryPoint;
    bool Initialing = false;
    Callback onStatus;
};

}  // namespace qf
