/// A button as something to subscribe to.
#pragma once

#include "engine/canvas/button.h"
#include "ui/observable/pub_sub.h"

namespace qf::Vusk {

class PubSubButton {
public:
    explicit PubSubButton(Handle<Button> wrapped) : button(std::move(wrapped)) {}

    void Subscribe(Owner owner, Subscriber<Handle<Button>> subscriber) const {
        // Captures a copy of the handle and not `this`, since the wrapper is often a temporary
        // that is gone before the click.
        button->OnClick().Add(std::move(owner), [clicked = button, subscriber] { subscriber(clicked); });
    }

private:
    Handle<Button> button;
};

namespace NativeButtonExtension {

// The node must carry a Button, because Subscribe uses the handle without testing it.
inline PubSubButton ToPubSubButton(const Node& source) {
    return PubSubButton(source.GetComponent<Button>());
}

}  // namespace NativeButtonExtension

}  // namespace qf::Vusk
