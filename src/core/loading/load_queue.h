/// Runs asynchronous steps strictly one after another.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/event.h"

namespace qf {

/// The continuations keep the steps alive, so the queue itself may be a temporary.
class LoadQueue {
public:
    /// Calls `next` when it has finished.
    using Step = std::function<void(Action next)>;

    LoadQueue(std::vector<Step> actions, Action onComplete);

    void StartLoad() const { Load(0); }
    /// Runs the step with this index or, past the end, the completion action.
    void Load(std::size_t index) const;

private:
    struct Plan {
        std::vector<Step> actions;
        Action onComplete;
    };

    std::shared_ptr<const Plan> plan;
};

}  // namespace qf
