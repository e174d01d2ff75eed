/// A speed multiplier and a pause switch for the animator beside it.
#pragma once

#include "engine/scene/component.h"

namespace qf {

class AnimationSpeed : public Component {
public:
    void SetSpeedMulti(float speed);
    void SetPause(bool pause);

private:
    void OnCreated() override;
    void Apply();

    float curAnimSpeed = 1;
    float multi = 1;
    bool isPause = false;
};

}  // namespace qf
