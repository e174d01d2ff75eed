/// Fit a node to the part of the screen that no notch covers. Each acts once, when it starts.
#pragma once

#include "engine/scene/component.h"

namespace qf {

class StretchSafeArea : public Component {
protected:
    void Start() override;
};

/// Pulls the chosen edges in.
class NotchShrink : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Start() override;

private:
    bool top = false;
    bool bottom = false;
    bool left = false;
    bool right = false;
};

/// Is as wide or as tall as the covered band on one side.
class NotchExpand : public Component {
public:
    enum class Mode { Top, Bottom, Left, Right };

    void Describe(Fields& fields) override;

protected:
    void Start() override;

private:
    Mode mode = Mode::Top;
};

}  // namespace qf
