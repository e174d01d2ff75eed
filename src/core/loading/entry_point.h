/// Chooses the entry point: the small file that says where this release's bundles are.
#pragma once

#include <string>

namespace qf {

struct EntryPoint {
    /// The stored override, else the default in a release build, else "alpha".
    std::string GetEntryPoint() const;

    void SetEntryPoint(const std::string& name) const;
    /// Below 0 removes the override, and 0 is the latest.
    void SetEntryPoint(int number) const;

    std::string DefaultEntryPoint;
    /// The preference key of the override.
    std::string OverrideBundleEntryPoint;
    std::string BundleEntryPointPrefix;
    std::string BundleEntryPointLatest;
    bool IsRelease = true;
};

namespace BundleInfo {
inline constexpr const char* EntryPoint = "entrypoint-1";
}

namespace BundleEntryPoint {
inline const EntryPoint entryPoint{BundleInfo::EntryPoint, "OVERRIDE_BUNDLE_ENTRYPOINT", "entrypoint-",
                                   "latest"};
}

}  // namespace qf
