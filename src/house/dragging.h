/// The house's touch machine: one touch becomes Begin, Hold, Move and End for the current state. Outside edit
/// mode a cat can be picked up, carried over the floor and dropped; in edit mode a furniture is pressed,
/// dragged over the plane of its kind, and finished by the overlay's accept, cancel or remove.
#pragma once

#include <functional>
#include <memory>

#include "engine/scene/component.h"
#include "house/room/room_data.h"

namespace qf {

class BoxCollider;
class Camera;
class IDraggingStatePattern;

class IDraggingState {
public:
    virtual ~IDraggingState() = default;
    virtual void Begin(IDraggingStatePattern&) {}
    virtual void Hold(IDraggingStatePattern&) {}
    virtual void Move(IDraggingStatePattern&) {}
    virtual void End(IDraggingStatePattern&) {}
    virtual void Accept(IDraggingStatePattern&) {}
    virtual void Cancel(IDraggingStatePattern&) {}
    virtual void Remove(IDraggingStatePattern&) {}
};

class IDraggingStatePattern {
public:
    virtual ~IDraggingStatePattern() = default;
    virtual void SetState(std::unique_ptr<IDraggingState> state) = 0;
    virtual void OnSelectedObject(const Handle<Node>& object) = 0;
    virtual void OnDeselectedObject(const Handle<Node>& object) = 0;
    /// The touch, in screen pixels.
    virtual Vec3 GetDraggingPosition() = 0;
};

class Dragging : public Component, public IDraggingStatePattern {
public:
    static constexpr int CAT_LAYER = 7;
    static constexpr int PLANE_MASK = 64;

    bool enableDragging = true;
    Handle<Node> draggingObject;
    std::function<void(Handle<Node>)> onSelectedObject;
    std::function<void(Handle<Node>)> onDeselectedObject;

    Dragging();
    ~Dragging() override;

    void EnableDragging(bool enable);
    void SelectSpawnObject(const Handle<Node>& object);
    void Accept();
    void Cancel();
    void Remove();
    /// The name of the current state, for tests and the log.
    const char* StateName() const;

    void SetState(std::unique_ptr<IDraggingState> next) override;
    void OnSelectedObject(const Handle<Node>& object) override;
    void OnDeselectedObject(const Handle<Node>& object) override;
    Vec3 GetDraggingPosition() override { return touchPosition; }

private:
    void Update() override;
    template <class Call>
    void Run(Call call);

    std::unique_ptr<IDraggingState> state;
    Vec3 touchPosition;
    /// A touch that began over the screen's controls is theirs until it ends.
    bool ignoring = false;
};

}  // namespace qf
