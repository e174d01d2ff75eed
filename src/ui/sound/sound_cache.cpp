/*
 * Keeps clips by name and fetches missing ones through the loader given to Setup. Load stores a
 * clip before it tells the receiver, so one that comes too late for its request still serves the
 * next.
 */
#include "ui/sound/sound_cache.h"

#include <map>

#include "engine/base/clock.h"
#include "engine/base/event.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"

namespace qf::SoundCache {
namespace {

struct State : Lifetime {
    std::map<std::string, Ref<AudioClip>, std::less<>> soundFxCache;
    Loader loadSound;
};

/// The first clip to arrive under a name is the one that everybody gets.
void Load(std::string name, Receiver loaded) {
    State& state = RunState<State>();
    state.loadSound(name, state.Guard([&state, name, loaded = std::move(loaded)](Ref<AudioClip> clip) {
        if (clip) {
            // A null clip isn't stored, so a name that failed is asked for again next time.
            clip = state.soundFxCache.try_emplace(name, clip).first->second;
        }
        CallIfSet(loaded, clip);
    }));
}

}  // namespace

void Setup(Loader loader) {
    RunState<State>().loadSound = std::move(loader);
}

bool IsReady() {
    return RunState<State>().loadSound != nullptr;
}

void Preload(std::span<const std::string_view> names) {
    if (!IsReady()) {
        return;
    }
    for (const std::string_view name : names) {
        Load(std::string(name), nullptr);
    }
}

void Unload(std::span<const std::string_view>) {}

void GetSound(std::string_view name, Owner owner, Receiver callback, float timeout) {
    const auto& cache = RunState<State>().soundFxCache;
    if (const auto cached = cache.find(name); cached != cache.end()) {
        // A cached clip is handed over before GetSound returns, whatever the timeout.
        if (owner.IsAlive()) {
            CallIfSet(callback, cached->second);
        }
        return;
    }
    // Here the callback is never run, so a caller that must have an answer has to check IsReady
    // itself.
    if (!IsReady()) {
        Log::Warning("Resource not ready");
        return;
    }

    // NO_TIMEOUT makes the deadline infinite, and the comparison below then holds.
    const double deadline = Time::Real() + timeout;
    Load(std::string(name), Guarded(owner, [deadline, callback = std::move(callback)](Ref<AudioClip> clip) {
             if (Time::Real() < deadline) {
                 CallIfSet(callback, clip);
             }
         }));
}

}  // namespace qf::SoundCache
