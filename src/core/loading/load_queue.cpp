/*
 * Chains the steps through continuations, each of which carries the shared plan and the index of
 * the step to run next.
 */
#include "core/loading/load_queue.h"

namespace qf {

LoadQueue::LoadQueue(std::vector<Step> actions, Action onComplete)
    : plan(std::make_shared<Plan>(Plan{std::move(actions), std::move(onComplete)})) {}

void LoadQueue::Load(std::size_t index) const {
    if (index < plan->actions.size()) {
        CallIfSet(plan->actions[index], [queue = *this, next = index + 1]() mutable { queue.Load(next++); });
    } else {
        // An empty list of steps gets here straight from StartLoad.
        CallIfSet(plan->onComplete);
    }
}

}  // namespace qf
