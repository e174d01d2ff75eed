/// Puts a canvas with the match's main camera: it is drawn right over that camera's picture, under any
/// camera that draws later.
#pragma once

#include "engine/scene/component.h"

namespace qf {

class CameraSetup : public Component {
public:
    /// Does nothing where the object has no canvas or no camera draws on the screen.
    void Setup();

private:
    void OnCreated() override { Setup(); }
};

}  // namespace qf
