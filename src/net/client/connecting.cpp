/*
 * Keeps the open indicator in shared state: `Create` stores it with the time, `CloseDelay`
 * schedules `Close`, and `Close` takes it out and runs its action.
 */
#include "net/client/connecting.h"

#include <utility>

#include "engine/base/clock.h"
#include "engine/base/run_state.h"
#include "engine/scene/component.h"

namespace qf::Morle::Connecting {
namespace {

struct OpenIndicator {
    Indicator ui;
    double shownAt = 0;
};

Routine CloseAfter(float delay) {
    co_await Seconds(delay);
    Close();
}

}  // namespace

void Create(Indicator indicator) {
    if (indicator.window) {
        RunState<OpenIndicator>() = {std::move(indicator), Time::Real()};
    }
}

void CloseDelay() {
    const OpenIndicator& open = RunState<OpenIndicator>();
    if (open.ui.window) {
        // Shown 0.1 seconds ago, it waits another 0.4; shown 0.5 seconds ago, it waits 0.
        open.ui.window->StartRoutine(CloseAfter(Time::Real() - open.shownAt < DELAY_MIN ? DELAY_MIN : 0));
    }
}

void Close() {
    // Emptied first, so a nested `Close` finds nothing.
    const Indicator ui = std::exchange(RunState<OpenIndicator>().ui, {});
    if (ui.window) {
        CallIfSet(ui.Close);
    }
}

}  // namespace qf::Morle::Connecting
