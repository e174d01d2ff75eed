#include "engine/base/run_state.h"

#include <vector>

#include "engine/base/dispatcher.h"

namespace qf {
namespace {

std::vector<std::function<void()>>& CleanUps() {
    // Never destroyed: a program that ends without `EndRun` keeps its state reachable to the last.
    static auto* cleanUps = new std::vector<std::function<void()>>();
    return *cleanUps;
}

}  // namespace

void detail::AtEndOfRun(std::function<void()> cleanUp) {
    CleanUps().push_back(std::move(cleanUp));
}

void EndRun() {
    do {
        Dispatcher::Shutdown();
        while (!CleanUps().empty()) {
            const auto cleanUp = std::move(CleanUps().back());
            CleanUps().pop_back();
            cleanUp();
        }
        // Threads that the state owned may have posted while they were being stopped.
        Dispatcher::Shutdown();
    } while (!CleanUps().empty());
}

}  // namespace qf
