/*
 * Keeps the override as one stored preference, so a choice lasts until it is replaced or deleted.
 */
#include "core/loading/entry_point.h"

#include "engine/io/prefs.h"

namespace qf {

std::string EntryPoint::GetEntryPoint() const {
    return Prefs::GetString(OverrideBundleEntryPoint, IsRelease ? DefaultEntryPoint : "alpha");
}

void EntryPoint::SetEntryPoint(const std::string& name) const {
    Prefs::SetString(OverrideBundleEntryPoint, name);
}

void EntryPoint::SetEntryPoint(int number) const {
    if (number < 0) {
        Prefs::DeleteKey(OverrideBundleEntryPoint);
    } else {
        // With the prefix "entrypoint-", the number 3 is stored as "entrypoint-3".
        SetEntryPoint(number == 0 ? BundleEntryPointLatest : BundleEntryPointPrefix + std::to_string(number));
    }
}

}  // namespace qf
