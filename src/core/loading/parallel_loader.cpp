/*
 * Compares the callbacks issued with those fired, both counted in the shared tally.
 */
#include "core/loading/parallel_loader.h"

namespace qf {

Action ParallelLoader::NewCallbackEmpty() {
    return NewCallbackProxy([] {});
}

void ParallelLoader::Wait(Action action) {
    if (tally->count == tally->loaded) {
        CallIfSet(std::move(action));
    } else {
        tally->actionf = std::move(action);
    }
}

void ParallelLoader::Tally::CountOne() {
    // If the last one fires before Wait, no action is set yet; Wait then finds equal counts and
    // runs its own.
    if (++loaded == count) {
        CallIfSet(actionf);
    }
}

}  // namespace qf
