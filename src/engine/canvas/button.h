/// A control that reports clicks.
#pragma once

#include <memory>

#include "engine/canvas/selectable.h"

namespace qf {

/// A control whose click event can be exchanged for another, to put something in front of its listeners.
class ClickSource {
public:
    /// The event that a click raises now.
    Event<>& OnClick() { return *onClick; }

    /// Installs `replacement` and returns the event that was there.
    std::shared_ptr<Event<>> SwapOnClick(std::shared_ptr<Event<>> replacement);

protected:
    ~ClickSource() = default;

    void RaiseClick() const;

private:
    std::shared_ptr<Event<>> onClick = std::make_shared<Event<>>();
};

class Button : public Selectable, public ClickSource, public PointerClickHandler {
public:
    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace qf
