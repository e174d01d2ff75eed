/// The notice board's carousel: three live pages that the player drags sideways or jumps between with the
/// dots, snapping with an exponential ease-out.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/canvas/pointer.h"
#include "engine/scene/component.h"

namespace qf {
class Toggle;
}

namespace qf::Vusk::Notice {

/// Sizes a page to a fixed aspect ratio inside its target.
class RectRatioFitter : public Component {
public:
    Handle<Node> _Target;
    float Ratio = 16.0F / 9;
    std::function<void(Node&)> Callback;

protected:
    void Start() override;
};

class ControlSlider : public Component, public DragHandler {
public:
    static constexpr float SPEED = 500;
    static constexpr int OBJECT_MAX = 3;

    void Describe(Fields& fields) override;
    void Setup(std::function<void(const std::string& page)> on_view, float ratio);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    int CurrentIndex() const { return CurIndex; }
    /// The live pages, left to right.
    const std::vector<Handle<Node>>& Objects() const { return Objs; }

protected:
    void Start() override;

private:
    int Wrap(int index) const;
    float ViewWidth() const;
    float ScaleFactor() const;
    static int IndexOf(const Node& page);
    static std::string NameOf(const Node& page);

    Handle<Node> CreateObject(int index, float x, int order);
    void Prepare();
    void UpdateSlots();
    void ReplaceLeft(int index);
    void ReplaceRight(int index);
    void StopTasks();
    /// `shifted`: how many pages the slots moved on during the drag, right ones positive.
    void Snap(float drag, int shifted = 0);
    Routine Move(Handle<Node> page, float target, bool arrives);
    void BuildDots();
    void MoveDot(int index);
    void OnDot(int index);

    Handle<Node> Rect;
    Handle<Node> DotRoot;
    Handle<Toggle> TemplateDot;
    Handle<Node> ControlView;
    float Ratio = 1.7777778F;
    Vec2 StartPosition{};
    Vec2 CurrentPosition{};
    int CurIndex = 0;
    /// Since the drag began: how far the pages were moved, and how many pages the slots moved on.
    float Dragged = 0;
    int Shifted = 0;
    std::vector<RoutineHandle> Task;
    std::function<void(const std::string&)> _OnView;
    std::vector<Handle<Node>> Objs;
};

}  // namespace qf::Vusk::Notice
