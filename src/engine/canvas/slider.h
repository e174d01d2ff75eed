/// A value within a range, shown as a bar; the player can drag it while it is interactable.
#pragma once

#include "engine/canvas/selectable.h"

namespace qf {

/// `fill` and `handle` move within the rectangles of their parents.
class Slider : public Selectable, public DragHandler {
public:
    enum class Direction { Right, Left, Up, Down };

    /// Most sliders that take no input are progress bars, which should keep their colour.
    Slider() { greys = false; }

    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;
    bool AcceptsDrag(const PointerEvent& event) const override;
    void OnDrag(const PointerEvent& event) override;

    float Value() const { return value; }
    /// Clamps, and raises `onValueChanged` on a change.
    void SetValue(float next);
    void SetValueWithoutNotify(float next);
    float NormalizedValue() const;

    float MaxValue() const { return maxValue; }

    Event<float> onValueChanged;

protected:
    void OnEnabled() override;

    /// The share of the track that the handle covers.
    virtual float HandleShare() const { return 0; }
    void ShowValue();

    Direction direction = Direction::Right;

private:
    int AxisIndex() const { return direction == Direction::Right || direction == Direction::Left ? 0 : 1; }
    bool IsReversed() const { return direction == Direction::Left || direction == Direction::Down; }
    /// Where a screen position lies along the track, from 0 to 1.
    float ShareAt(Vec2 pixel) const;
    void Span(Node& part, float from, float to) const;

    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Handle<Node> fill;
    Handle<Node> handle;
    /// Where along the handle it was taken.
    float grip = 0;
};

/// A slider whose handle is as long as the visible share of a scroll view's content.
class Scrollbar : public Slider {
public:
    Scrollbar() { direction = Direction::Up; }

    void SetHandleShare(float share);

protected:
    float HandleShare() const override { return handleShare; }

private:
    float handleShare = 0.2F;
};

}  // namespace qf
