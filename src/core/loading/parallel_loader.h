/// Joins loads that run side by side, and runs one action when the last has finished.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/base/event.h"

namespace qf {

/// Issue every callback, start the loads, then `Wait`. The callbacks share the count, so the loader itself
/// may be a local variable. Each must fire exactly once.
class ParallelLoader {
public:
    Action NewCallbackEmpty();

    /// A callback that runs `action` with whatever it is given, and then counts.
    template <class Callback>
    auto NewCallbackProxy(Callback action) {
        ++tally->count;
        return [tally = tally, action = std::move(action)](auto&&... values) mutable
               -> decltype(void(std::declval<Callback&>()(std::forward<decltype(values)>(values)...))) {
            action(std::forward<decltype(values)>(values)...);
            tally->CountOne();
        };
    }

    /// Runs `action` when all callbacks have fired: at once if they have. It replaces an earlier one.
    void Wait(Action action);

private:
    struct Tally {
        void CountOne();

        int count = 0;
        int loaded = 0;
        Action actionf;
    };

    std::shared_ptr<Tally> tally = std::make_shared<Tally>();
};

}  // namespace qf
