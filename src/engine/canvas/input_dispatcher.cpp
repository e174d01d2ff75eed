/*
 * Turns touches, other buttons, the mouse, the wheel and the submit key into calls on handlers.
 * `Router`, kept in the run state, holds one `Press` for each touch under way and the control
 * being hovered. A `Press` sends down when it is made, then drags as the touch moves, then up and
 * perhaps a click. Handlers are looked up from the hit node towards the root. They may destroy
 * nodes or switch the dispatcher off in the middle of this, so handles are tested again before
 * use.
 */
#include "engine/canvas/input_dispatcher.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/base/run_state.h"
#include "engine/base/screen.h"
#include "engine/canvas/hit_test.h"
#include "engine/canvas/pointer.h"
#include "engine/canvas/selectable.h"

namespace qf {
namespace {

/// How far a pointer moves before it drags, as a share of the screen's height.
constexpr float DRAG_THRESHOLD = 0.014F;

// The left button reaches every handler; for other buttons the same component must also be an
// `OtherButtonsHandler`.
bool Hears(const Component& component, PointerButton button) {
    return button == PointerButton::Left || dynamic_cast<const OtherButtonsHandler*>(&component) != nullptr;
}

template <class Handler>
std::vector<Handle<Handler>> HandlersOn(const Handle<Node>& node,
                                        PointerButton button = PointerButton::Left) {
    std::vector<Handle<Handler>> handlers;
    if (node) {
        for (const auto& component : node->OwnedComponents()) {
            if (auto* handler = dynamic_cast<Handler*>(component.get());
                handler && component->IsRunning() && Hears(*component, button)) {
                handlers.emplace_back(handler, *component);
            }
        }
    }
    return handlers;
}

/// The handlers are chosen first, so what one of them switches off does not keep the event from the rest.
template <class Handler>
void Send(const std::vector<Handle<Handler>>& handlers, void (Handler::*method)(const PointerEvent&),
          const PointerEvent& event) {
    for (const Handle<Handler>& handler : handlers) {
        if (handler) {
            RunLogged([&] { ((*handler).*method)(event); });
        }
    }
}

template <class Handler>
void Send(const Handle<Node>& node, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    Send(HandlersOn<Handler>(node, event.button), method, event);
}

// Climbs until a node has a running handler of at least one of these types, and returns an empty
// handle once it is past the root.
template <class... Handlers>
Handle<Node> NearestWith(Handle<Node> node, PointerButton button = PointerButton::Left) {
    while (node && (HandlersOn<Handlers>(node, button).empty() && ...)) {
        node = node->Parent();
    }
    return node;
}

// A node with just one of the three handlers ends the search, so it keeps the press from its
// parents.
Handle<Node> PressTarget(const Handle<Node>& hit, PointerButton button = PointerButton::Left) {
    return NearestWith<PointerDownHandler, PointerUpHandler, PointerClickHandler>(hit, button);
}

Handle<Selectable> UsableControlAt(const Handle<Node>& hit) {
    const Handle<Node> target = PressTarget(hit);
    // The control must sit on the press target itself: a nearer node with press handlers hides a
    // control further up.
    const Handle<Selectable> control = target ? target->GetComponent<Selectable>() : nullptr;
    return control && control->IsUsable() ? control : nullptr;
}

/// One touch, from going down until it ends.
class Press {
public:
    explicit Press(const Touch& touch)
        : event{touch.id, touch.position, {}, touch.position, touch.Button(), HitTest(touch.position)},
          origin(event.hit) {
        // A press on anything but a usable control hands over an empty handle, which takes the
        // selection away from the control that had it.
        if (event.button == PointerButton::Left) {
            Selectable::SetSelected(UsableControlAt(origin));
        }
        pressed = PressTarget(origin, event.button);
        Send(pressed, &PointerDownHandler::OnPointerDown, event);
    }

    int PointerId() const { return event.pointerId; }

    void Follow(const Touch& touch) {
        // A touch that rests sends no drag events.
        if (touch.position == event.position) {
            return;
        }
        event.delta = touch.position - event.position;
        event.position = touch.position;
        event.hit = HitTest(touch.position);
        // Tried again on each move until some handler accepts.
        if (draggers.empty() && event.button == PointerButton::Left) {
            TryToDrag();
        }
        std::erase_if(draggers, [](const Handle<DragHandler>& dragger) {
            return !dragger || !dragger.As<Component>()->IsRunning();
        });
        Send(draggers, &DragHandler::OnDrag, event);
    }

    void End(bool mayClick) {
        event.delta = {};
        event.hit = HitTest(event.position);
        // Settled before the up event, whose handlers may change what lies under the pointer. A
        // click needs the touch to end on the target where it began, though not on the same child
        // of it.
        const bool isClick = mayClick && pressed && PressTarget(event.hit, event.button) == pressed;
        Send(pressed, &PointerUpHandler::OnPointerUp, event);
        if (isClick) {
            Send(pressed, &PointerClickHandler::OnPointerClick, event);
        }
        Send(draggers, &DragHandler::OnEndDrag, event);
    }

private:
    void TryToDrag() {
        PointerEvent first = event;
        // Covers the whole way since the press, not just this frame's step, so handlers can judge
        // the direction of the drag.
        first.delta = event.position - event.pressPosition;
        // On a screen 1000 pixels high a drag begins at 14 pixels.
        if (glm::length(first.delta) < DRAG_THRESHOLD * static_cast<float>(Screen::Current().size.y)) {
            return;
        }
        // When all handlers of a node decline, its parents are asked, as for a vertical list
        // inside a horizontal pager.
        for (Handle<Node> node = origin; node && draggers.empty(); node = node->Parent()) {
            draggers = HandlersOn<DragHandler>(node);
            std::erase_if(draggers, [&](const auto& dragger) { return !dragger->AcceptsDrag(first); });
        }
        if (!draggers.empty()) {
            // `OnBeginDrag` and the `OnDrag` that follows it in the same move both carry the full
            // distance, so the threshold isn't lost.
            event = first;
            // Without an origin no second drag can begin in this press, even after its draggers
            // have gone.
            origin = nullptr;
            // The pressed node hears up before the drag begins, and clearing `pressed` rules out a
            // click at the end.
            Send(std::exchange(pressed, nullptr), &PointerUpHandler::OnPointerUp, event);
            Send(draggers, &DragHandler::OnBeginDrag, event);
        }
    }

    // Must stay ahead of `origin`, which is initialised from `event.hit`: members are set up in
    // the order of their declaration.
    PointerEvent event;
    Handle<Node> origin;
    Handle<Node> pressed;
    std::vector<Handle<DragHandler>> draggers;
};

class Router {
public:
    void Dispatch() {
        std::vector<Touch> touches(Input::Touches().begin(), Input::Touches().end());
        touches.insert(touches.end(), Input::OtherButtons().begin(), Input::OtherButtons().end());
        for (const Touch& touch : touches) {
            // Asked again for each touch, since the handlers of the one before may have flipped a
            // switch.
            if (IsOn()) {
                Route(touch);
            }
        }
        if (IsOn()) {
            FollowMouse();
            Submit();
            return;
        }
        Hover(nullptr);
        // Switching off ends the presses under way without a click. The list is emptied before
        // their handlers run.
        for (Press& press : std::exchange(presses, {})) {
            press.End(false);
        }
    }

    void AddSwitch(InputDispatcher& dispatcher) {
        std::erase_if(switches, [](const Handle<InputDispatcher>& known) { return !known; });
        switches.emplace_back(&dispatcher);
    }

private:
    bool IsOn() const {
        // One living, disabled dispatcher turns everything off; with none at all the input stays
        // on.
        return std::ranges::all_of(switches, [](const auto& known) { return !known || known->Enabled(); });
    }

    void Route(const Touch& touch) {
        if (touch.phase == TouchPhase::Began) {
            presses.emplace_back(touch);
            return;
        }
        const auto press = std::ranges::find(presses, touch.id, &Press::PointerId);
        // A touch that began while the input was off has no press, so the rest of it is ignored.
        if (press == presses.end()) {
            return;
        }
        // The last movement is delivered before the end, even when both arrive in one frame.
        press->Follow(touch);
        if (touch.IsOver()) {
            press->End(touch.phase == TouchPhase::Ended);
            presses.erase(press);
        }
    }

    /// The submit key goes to the selected control.
    static void Submit() {
        const Handle<Selectable> control = Selectable::Selected();
        if (!Input::WentDown(Key::Return) || !control || !control->IsUsable()) {
            return;
        }
        for (const Handle<SubmitHandler>& handler :
             HandlersOn<SubmitHandler>(Handle<Node>(&control->GetNode()))) {
            if (handler) {
                RunLogged([&handler] { handler->OnSubmit(); });
            }
        }
    }

    void FollowMouse() {
        const Vec2 position = Input::PointerPosition();
        if (!Input::Touches().empty()) {
            // The position is kept up to date during touches, so hovering resumes only when the
            // pointer next moves.
            mousePosition = position;
            Hover(nullptr);
        } else if (std::exchange(mousePosition, position) != position) {
            Hover(UsableControlAt(HitTest(position)));
        }
        if (Input::Wheel() != Vec2()) {
            // Here `delta` is the turn of the wheel, not a movement of the pointer.
            const PointerEvent event{.position = position, .delta = Input::Wheel(), .hit = HitTest(position)};
            Send(NearestWith<WheelHandler>(event.hit), &WheelHandler::OnWheel, event);
        }
    }

    void Hover(const Handle<Selectable>& control) {
        if (control == hovered) {
            return;
        }
        // `hovered` is replaced before the old control is told, and a control that no longer
        // exists is skipped.
        if (const Handle<Selectable> left = std::exchange(hovered, control)) {
            left->SetHovered(false);
        }
        if (control) {
            control->SetHovered(true);
        }
    }

    std::vector<Handle<InputDispatcher>> switches;
    std::vector<Press> presses;
    Handle<Selectable> hovered;
    Vec2 mousePosition;
};

}  // namespace

QF_COMPONENT(InputDispatcher);

void InputDispatcher::Dispatch() {
    RunState<Router>().Dispatch();
}

void InputDispatcher::OnCreated() {
    RunState<Router>().AddSwitch(*this);
}

}  // namespace qf
