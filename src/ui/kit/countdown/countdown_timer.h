/// Named one-shot countdowns in whole seconds of real time.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/scene/component.h"

namespace qf {

template <class T>
class CountdownTimer : public Component {
public:
    /// On an object of its own, which survives scene changes until `Cleanup`.
    static Handle<CountdownTimer> New(std::string name = "CountdownTimer") {
        const Handle<Node> object = Node::Create(std::move(name));
        object->MakePersistent();
        return object->AddComponent<CountdownTimer>();
    }

    /// Replaces a running countdown with the same id. The callback may be unset.
    void StartCountdown(const T& id, int seconds, Action callback) {
        CancelCountdown(id);
        countdowns[id] = StartRoutine(CountDown(id, seconds, std::move(callback)));
    }

    bool IsRunning(const T& id) const { return countdowns.contains(id); }

    void CancelCountdown(const T& id) {
        if (auto countdown = countdowns.extract(id)) {
            countdown.mapped().Stop();
        }
    }

    void Cleanup() { DestroyNode(); }

private:
    Routine CountDown(T id, int seconds, Action callback) {
        co_await RealSeconds(static_cast<float>(seconds));
        countdowns.erase(id);
        CallIfSet(callback);
    }

    std::map<T, RoutineHandle> countdowns;
};

using CountdownTimerString = CountdownTimer<std::string>;
using CountdownTimerUint = CountdownTimer<uint32_t>;

}  // namespace qf
