/*
 * Puts the readiness check in front of each fetch, brings in the bundle that holds a key, and
 * offers a retry only where repeating the load could help. The templates in the header use the
 * same check and the same rule for the retry.
 */
#include "core/loading/addressable_bundle.h"

namespace qf {

void IAddressableBundle::LoadScene(const std::string& name, const Owner& owner,
                                   std::function<void(LoadedScene)> callback, LoadSceneMode loadMode) const {
    if (!CheckReady()) {
        Guarded(owner, callback)(LoadedScene{name});
        return;
    }
    // Holds copies of all arguments, so it can still run after this call has returned.
    const Action retry = [=, this] { LoadScene(name, owner, callback, loadMode); };
    const std::function<void(Handle<Scene>)> answer = Guard(Guarded(owner, [=, this](Handle<Scene> scene) {
        callback({name, scene, RetryUnless(static_cast<bool>(scene), name, retry)});
    }));
    Bundles::Fetch(name, owner, [=](bool mounted) {
        if (mounted) {
            World::Current().LoadScene(name, loadMode, answer);
        } else {
            // A failed fetch is answered with an empty scene through the same path as a load, so
            // the callback gets its retry there too.
            answer(nullptr);
        }
    });
}

void IAddressableBundle::Prefetch(const std::string& name, const Owner& owner, Action ready,
                                  Action unavailable) const {
    if (!CheckReady()) {
        // Answers `ready` although nothing was fetched: the load that follows meets the same check
        // and gives the empty result.
        Guarded(owner, ready)();
        return;
    }
    Bundles::Fetch(name, owner, [=](bool mounted) {
        CallIfSet(mounted || !Bundles::Contains(name) ? ready : unavailable);
    });
}

bool IAddressableBundle::CheckReady() const {
    if (!IsReady()) {
        Log::Error("Try to load Addressables Asset when its not ready. Please check your initial sequence.");
    }
    return IsReady();
}

Action IAddressableBundle::RetryUnless(bool succeeded, const std::string& name, Action retry) const {
    return succeeded || !Bundles::Contains(name) ? Action() : Action(Guard(std::move(retry)));
}

}  // namespace qf
