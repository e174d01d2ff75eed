/*
 * Turns one-finger touches into picking and moving cats or furniture, as a machine whose current
 * state receives each touch phase. EnableDragging chooses between two resting states, one that
 * looks for cats and one that looks for furniture. A cat follows the finger and is let go when the
 * touch ends. A piece of furniture passes through a short press state and then stays selected
 * across touches until it is accepted, cancelled or removed. Calls to the states go through
 * Dragging::Run, which lets a state replace itself while its own method is running.
 */
#include "house/dragging.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/canvas/hit_test.h"
#include "engine/input/input.h"
#include "engine/render/box_collider.h"
#include "engine/render/camera.h"
#include "house/furniture_object.h"

namespace qf {

QF_COMPONENT(Dragging);

namespace {

constexpr float RAY_LENGTH = 1000;
// Seconds a touch must last before it selects a piece. At 0 the first Hold or Move after the touch
// began is enough.
constexpr float HOLD_TIMER = 0;

// Gives the first ISelectObject on the node, or null for an empty handle or a node without one.
// The pointer is borrowed from the node, so callers look it up for each use and do not store it.
ISelectObject* Selectable(const Handle<Node>& object) {
    if (!object) {
        return nullptr;
    }
    const std::vector<Handle<ISelectObject>> found = object->GetComponents<ISelectObject>();
    return found.empty() ? nullptr : found.front().Get();
}

// An empty result means either that there is no main camera or that the ray met nothing in `mask`;
// callers treat both alike.
std::optional<RaycastHit> CastFromCamera(IDraggingStatePattern& machine, LayerMask mask,
                                         float length = RAY_LENGTH) {
    const Handle<Camera> camera = Camera::Main();
    if (!camera) {
        return std::nullopt;
    }
    const Vec3 touch = machine.GetDraggingPosition();
    return Physics::Raycast(camera->ScreenPointToRay({touch.x, touch.y}), length, mask);
}

/// The placement plane below (or, for a wall piece, behind) an object.
Handle<BoxCollider> PlaneUnder(const Node& object, bool wall) {
    // The ray starts one axis length back from the object, so a plane at the object's own position
    // is still in front of it. With a unit up axis, a piece at height 0 casts down from height 1
    // and meets a floor at height 0 after a distance of 1.
    const Vec3 at = object.Position();
    const Ray ray = wall ? Ray{at - FORWARD_AXIS, FORWARD_AXIS} : Ray{at + UP_AXIS, -UP_AXIS};
    const std::optional<RaycastHit> hit = Physics::Raycast(ray, RAY_LENGTH, Dragging::PLANE_MASK);
    return hit ? hit->collider : Handle<BoxCollider>{};
}

class DraggingCatIdleState;

class DraggingIdleState : public IDraggingState {
public:
    void Begin(IDraggingStatePattern& machine) override;
};

// Holds a cat for the length of one touch. Cancel does the same as End, so the cat stays where it
// was last moved and does not go back to where it was picked up.
class DraggingSelectCatState : public IDraggingState {
public:
    explicit DraggingSelectCatState(Handle<Node> cat) : cat(std::move(cat)) {}

    void Move(IDraggingStatePattern& machine) override {
        if (!cat) {
            return;
        }
        if (!plane) {
            // Looked up on the first move and then kept, so the cat stays on one plane for the
            // whole drag. If none is found, the next move tries again.
            plane = PlaneUnder(*cat, false);
        }
        if (!plane) {
            return;
        }
        const Handle<Camera> camera = Camera::Main();
        if (!camera) {
            return;
        }
        const Vec3 touch = machine.GetDraggingPosition();
        // The ray is tested against this one plane, so furniture between the camera and the floor
        // does not catch it.
        if (const auto hit = plane->Raycast(camera->ScreenPointToRay({touch.x, touch.y}), RAY_LENGTH)) {
            if (ISelectObject* selectable = Selectable(cat)) {
                selectable->OnChangePosition(hit->point);
            }
        }
    }

    void End(IDraggingStatePattern& machine) override;
    void Cancel(IDraggingStatePattern& machine) override { End(machine); }

private:
    Handle<Node> cat;
    Handle<BoxCollider> plane;
};

class DraggingCatIdleState : public IDraggingState {
public:
    void Begin(IDraggingStatePattern& machine) override {
        // Casting against the cat layer alone lets a cat be picked even when furniture stands in
        // front of it.
        const std::optional<RaycastHit> hit = CastFromCamera(machine, MaskOf(Dragging::CAT_LAYER));
        if (!hit || !hit->collider) {
            return;
        }
        Handle<Node> object = &hit->collider->GetNode();
        ISelectObject* selectable = Selectable(object);
        if (object->layer != Dragging::CAT_LAYER || selectable == nullptr || !selectable->IsSelectable()) {
            return;
        }
        // The cat hears of the selection first, then the machine and its listener. The state
        // changes last.
        selectable->OnSelectObject();
        machine.OnSelectedObject(object);
        machine.SetState(std::make_unique<DraggingSelectCatState>(object));
    }
};

// Defined here because it creates a DraggingCatIdleState, which has to be a complete type. If the
// cat is gone, the machine is still told, so its dragged object is cleared.
void DraggingSelectCatState::End(IDraggingStatePattern& machine) {
    if (ISelectObject* selectable = Selectable(cat)) {
        selectable->OnDeselectObject();
    }
    machine.OnDeselectedObject(cat);
    machine.SetState(std::make_unique<DraggingCatIdleState>());
}

// A selected piece of furniture. Lifting the finger has no handler here, so the piece can be moved
// over several touches; the state's own ways out are Accept, Cancel and Remove.
class DraggingSelectState : public IDraggingState {
public:
    // Needs a live object. The position, parent and direction are noted before OnSelectObject is
    // called, because that call may change them and Cancel has to restore the earlier values.
    explicit DraggingSelectState(Handle<Node> object) : selectedObject(std::move(object)) {
        prevPosition = selectedObject->LocalPosition();
        prevParent = selectedObject->Parent();
        const Handle<FurnitureProperty> property = selectedObject->GetComponent<FurnitureProperty>();
        if (property) {
            prevDirection = property->direction;
        }
        if (ISelectObject* selectable = Selectable(selectedObject)) {
            selectable->OnSelectObject();
        }
        if (const Handle<ObjectHighlight> highlight = selectedObject->GetComponent<ObjectHighlight>()) {
            highlight->Select();
        }
        const bool wall = property && property->GetFurnitureType() == FurnitureType::WALL_DECORATE;
        // The plane is chosen once, so a wall piece stays on its wall and a floor piece on its
        // floor. An object without FurnitureProperty counts as a floor piece. If no plane is
        // found, Move does nothing.
        planeCollider = PlaneUnder(*selectedObject, wall);
    }

    void Move(IDraggingStatePattern& machine) override {
        if (!selectedObject || !planeCollider) {
            return;
        }
        const Handle<Camera> camera = Camera::Main();
        if (!camera) {
            return;
        }
        const Vec3 touch = machine.GetDraggingPosition();
        if (const auto hit = planeCollider->Raycast(camera->ScreenPointToRay({touch.x, touch.y}))) {
            if (ISelectObject* selectable = Selectable(selectedObject)) {
                selectable->OnChangePosition(hit->point);
            }
        }
    }

    // Leaves the piece where the last Move put it, takes off the highlight and returns to waiting
    // for furniture.
    void Accept(IDraggingStatePattern& machine) override {
        HideHighlight();
        if (ISelectObject* selectable = Selectable(selectedObject)) {
            selectable->OnDeselectObject();
        }
        machine.OnDeselectedObject(selectedObject);
        machine.SetState(std::make_unique<DraggingIdleState>());
    }

    void Cancel(IDraggingStatePattern& machine) override {
        if (selectedObject) {
            // The noted position is relative to the former parent, so the parent has to be
            // restored before the position is set.
            selectedObject->SetParent(prevParent);
            selectedObject->SetLocalPosition(prevPosition);
            if (const Handle<FurnitureProperty> property =
                    selectedObject->GetComponent<FurnitureProperty>()) {
                property->SetFaceTo(prevDirection);
            }
            HideHighlight();
            if (ISelectObject* selectable = Selectable(selectedObject)) {
                selectable->OnDeselectObject();
            }
        }
        // Reached even when the piece no longer exists, so the machine does not stay in a
        // selection without an object.
        machine.OnDeselectedObject(selectedObject);
        machine.SetState(std::make_unique<DraggingIdleState>());
    }

    // Puts nothing back, unlike Cancel, and tells the machine before the piece itself, the reverse
    // of the order in Accept.
    void Remove(IDraggingStatePattern& machine) override {
        machine.OnDeselectedObject(selectedObject);
        if (ISelectObject* selectable = Selectable(selectedObject)) {
            selectable->OnDeselectObject();
        }
        machine.SetState(std::make_unique<DraggingIdleState>());
    }

private:
    void HideHighlight() const {
        if (selectedObject) {
            if (const Handle<ObjectHighlight> highlight = selectedObject->GetComponent<ObjectHighlight>()) {
                highlight->Deselect();
            }
        }
    }

    Handle<Node> selectedObject;
    Handle<BoxCollider> planeCollider;
    Vec3 prevPosition;
    Handle<Node> prevParent;
    FurnitureFace prevDirection = FurnitureFace::FRONT;
};

// Stands between touching a piece and selecting it. A tap that ends before any Hold or Move goes
// back to idle with nothing selected.
class DraggingPressState : public IDraggingState {
public:
    explicit DraggingPressState(Handle<Node> object) : selectedObject(std::move(object)) {}

    void Hold(IDraggingStatePattern& machine) override { Press(machine); }
    void Move(IDraggingStatePattern& machine) override { Press(machine); }
    void End(IDraggingStatePattern& machine) override;

private:
    void Press(IDraggingStatePattern& machine) {
        timer += Time::Delta();
        // With HOLD_TIMER at 0 the second test is true, so selection does not wait even in a frame
        // whose Delta is 0. With a limit of 0.3, frames of 0.1 would have to add up to more than
        // 0.3 first.
        if (timer > HOLD_TIMER || HOLD_TIMER <= 0) {
            if (!selectedObject) {
                End(machine);
                return;
            }
            // The listener is told before the new state is built, so the position that Cancel
            // restores is the one the piece has after the listener has run.
            machine.OnSelectedObject(selectedObject);
            machine.SetState(std::make_unique<DraggingSelectState>(selectedObject));
        }
    }

    Handle<Node> selectedObject;
    float timer = 0;
};

void DraggingIdleState::Begin(IDraggingStatePattern& machine) {
    const Vec3 touch = machine.GetDraggingPosition();
    if (IsOverUi({touch.x, touch.y})) {
        return;
    }
    // Cats are left out of the cast, so a cat in front of a piece does not block it.
    const std::optional<RaycastHit> hit = CastFromCamera(machine, ~MaskOf(Dragging::CAT_LAYER));
    if (!hit || !hit->collider) {
        return;
    }
    // A collider may sit on a child of the piece.
    Handle<Node> object = &hit->collider->GetNode();
    // Climbs to the nearest ancestor with the tag. If there is none, as when the ray meets
    // something that is not furniture, the loop ends with an empty handle and no press starts.
    while (object && object->tag != "Furniture") {
        object = object->Parent();
    }
    if (object) {
        Log::Info("Hit furniture");
        machine.SetState(std::make_unique<DraggingPressState>(object));
    }
}

void DraggingPressState::End(IDraggingStatePattern& machine) {
    machine.SetState(std::make_unique<DraggingIdleState>());
}

}  // namespace

// Starts by looking for cats; furniture can be picked after EnableDragging(true).
Dragging::Dragging() : state(std::make_unique<DraggingCatIdleState>()) {}

Dragging::~Dragging() = default;

// Tests for the concrete types one by one and answers "Select" for whatever is left, so a new
// state class needs a test of its own here.
const char* Dragging::StateName() const {
    const IDraggingState* current = state.get();
    if (dynamic_cast<const DraggingCatIdleState*>(current) != nullptr) {
        return "CatIdle";
    }
    if (dynamic_cast<const DraggingSelectCatState*>(current) != nullptr) {
        return "SelectCat";
    }
    if (dynamic_cast<const DraggingIdleState*>(current) != nullptr) {
        return "Idle";
    }
    if (dynamic_cast<const DraggingPressState*>(current) != nullptr) {
        return "Press";
    }
    return "Select";
}

void Dragging::SetState(std::unique_ptr<IDraggingState> next) {
    state = std::move(next);
}

// While `call` runs, `state` is empty until a successor is set, so SetState destroys nothing that
// is still in use. When Press sets Select, `state` is filled and Press is freed on return; when a
// Move sets nothing, the same state is put back. A state must be present on entry.
template <class Call>
void Dragging::Run(Call call) {
    // A state may replace itself while it runs; it stays alive until it returns.
    std::unique_ptr<IDraggingState> current = std::move(state);
    call(*current);
    if (!state) {
        state = std::move(current);
    }
}

void Dragging::OnSelectedObject(const Handle<Node>& object) {
    draggingObject = object;
    if (onSelectedObject) {
        onSelectedObject(object);
    }
}

// The dragged object is cleared before the listener runs, which is why the object is passed along.
// Callers hand over their own handle, not `draggingObject`, which would be empty by then.
void Dragging::OnDeselectedObject(const Handle<Node>& object) {
    draggingObject = {};
    if (onDeselectedObject) {
        onDeselectedObject(object);
    }
}

// Cancels first, so a piece still being moved goes back to its place, and then overrides the state
// that Cancel chose. EnableDragging(false) with a piece selected restores it, passes through the
// furniture idle state and ends in the cat one. The `enableDragging` flag that Update tests is not
// changed here.
void Dragging::EnableDragging(bool enable) {
    Run([this](IDraggingState& current) { current.Cancel(*this); });
    if (enable) {
        state = std::make_unique<DraggingIdleState>();
    } else {
        state = std::make_unique<DraggingCatIdleState>();
    }
}

// Selects a piece directly, without a press. The current state is dropped without being cancelled
// and onSelectedObject is not called, though the later deselection is reported. `object` must be
// set, as the new state reads from it at once.
void Dragging::SelectSpawnObject(const Handle<Node>& object) {
    draggingObject = object;
    state = std::make_unique<DraggingSelectState>(object);
}

// Among these states DraggingSelectState alone overrides Accept and Remove, while Cancel is also
// handled by a held cat.
void Dragging::Accept() {
    Run([this](IDraggingState& current) { current.Accept(*this); });
}

void Dragging::Cancel() {
    Run([this](IDraggingState& current) { current.Cancel(*this); });
}

void Dragging::Remove() {
    Run([this](IDraggingState& current) { current.Remove(*this); });
}

void Dragging::Update() {
    if (!enableDragging) {
        return;
    }
    const std::span<const Touch> touches = Input::Touches();
    // With no finger or with several, the state is left as it is, so a second finger pauses a drag
    // without ending it.
    if (touches.size() != 1) {
        return;
    }
    const Touch& touch = touches.front();
    touchPosition = {touch.position.x, touch.position.y, 0};
    // A touch that begins on the interface is ignored until it is over, even if it slides off onto
    // the room.
    if (touch.phase == TouchPhase::Began && IsOverUi(touch.position)) {
        ignoring = true;
    }
    if (ignoring) {
        // The last frame of such a touch is swallowed as well, so no state gets an End for a touch
        // whose Begin it never saw.
        if (touch.IsOver()) {
            ignoring = false;
        }
        return;
    }
    const TouchPhase phase = touch.phase;
    Run([this, phase](IDraggingState& current) {
        switch (phase) {
            case TouchPhase::Began:
                current.Begin(*this);
                break;
            case TouchPhase::Stationary:
                current.Hold(*this);
                break;
            case TouchPhase::Moved:
                current.Move(*this);
                break;
            // A touch that the system cancels counts as lifted: a held cat is let go where it is,
            // and a selected piece stays selected.
            case TouchPhase::Ended:
            case TouchPhase::Cancelled:
                current.End(*this);
                break;
        }
    });
}

}  // namespace qf
