#include "engine/canvas/button.h"

#include <utility>

namespace qf {

QF_COMPONENT(Button);

std::shared_ptr<Event<>> ClickSource::SwapOnClick(std::shared_ptr<Event<>> replacement) {
    return std::exchange(onClick, replacement ? std::move(replacement) : std::make_shared<Event<>>());
}

void ClickSource::RaiseClick() const {
    // A handler may swap the event out while it runs.
    const std::shared_ptr<Event<>> event = onClick;
    event->Invoke();
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsUsable()) {
        RaiseClick();
    }
}

}  // namespace qf
