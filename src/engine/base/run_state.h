/// Storage for what the game keeps for a whole run, so that a test can start a second run in one process.
#pragma once

#include <functional>

namespace qf {

namespace detail {
void AtEndOfRun(std::function<void()> cleanUp);
}

/// The run's one `T`, made on first use. Main thread only.
template <class T>
T& RunState() {
    static T* instance = nullptr;
    if (instance == nullptr) {
        instance = new T();
        detail::AtEndOfRun([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

/// Waits for the worker jobs, then destroys all run state, newest first. `World` calls this when it ends.
void EndRun();

}  // namespace qf
