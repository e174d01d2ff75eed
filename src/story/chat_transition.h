/// The message box's slide from below the view and back, which also fades what is in the box.
#pragma once

#include "engine/animation/ease.h"
#include "engine/scene/component.h"

namespace qf {

/// Maps the box's height onto its own alpha range.
class AlphaObject : public Component {
public:
    void Describe(Fields& fields) override;

    /// 0 is the closed box, 1 the open one.
    void BCAlphaObjectUpdate(float a);

private:
    float min = 0;
    float max = 1;
};

class ChatTransition : public Component {
public:
    static constexpr float CLOSED_Y = -650;

    void Describe(Fields& fields) override;

    bool IsOpen() const { return isOpen; }
    /// Each calls back when its slide has ended: at once when the box is where it should be.
    void Open(Action callback);
    /// Slides in without counting as open, so a later `Close` calls back at once.
    void OpenChoice(Action callback);
    void Close(Action callback);

    /// Passes the box's place between `min` and `max` to every `AlphaObject` in it.
    void DoUpdate();

protected:
    void OnCreated() override;

private:
    void SlideIn(float seconds, Ease ease, Action callback);
    Vec3 BelowTheView() const;

    bool isOpen = false;
    float min = 0;
    float max = 0;
};

}  // namespace qf
