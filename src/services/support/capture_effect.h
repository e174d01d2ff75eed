/// A camera flash over everything: opaque white that fades within a second.
#pragma once

#include "engine/scene/component.h"

namespace qf {

/// Lives on an object of its own, for one flash.
class CaptureEffect : public Component {
public:
    static constexpr const char* Name = "VUSK_CAPTURE_EFFECT";

    /// `onComplete` is called when the flash has faded, unless `owner` is gone by then.
    static void Play(Owner owner = {}, Action onComplete = {});

private:
    void Start() override;
    Routine Flash();

    Owner caller;
    Action onComplete;
};

}  // namespace qf
