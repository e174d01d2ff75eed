/// Turns its node towards the main camera.
#pragma once

#include "engine/scene/component.h"

namespace qf {

class Billboard : public Component {
public:
    void Describe(Fields& fields) override;

    /// Along a locked axis the camera's place makes no difference.
    void SetLockAxis(bool x, bool y, bool z);
    /// Makes it face away, which mirrors a sprite; only where the template allows that.
    void FlipAxis(bool isFlip) { isFlipped = canFlipAxis && isFlip; }

private:
    void LateUpdate() override;

    bool lockXAxis = false;
    bool lockYAxis = true;
    bool lockZAxis = false;
    bool canFlipAxis = false;
    bool isFlipped = false;
};

}  // namespace qf
