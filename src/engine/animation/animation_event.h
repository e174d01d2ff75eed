/// How the events of a clip reach code.
#pragma once

#include <string_view>

#include "engine/animation/animation_clip.h"

namespace qf {

/// For a component on the same node as an `Animator` or a `Timeline`.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;

    /// Gets every named event, and ignores those that it doesn't know.
    virtual void OnAnimationEvent(std::string_view name) = 0;
};

/// Plays the event's sound, and tells the receivers on `node` its name.
void RaiseAnimationEvent(const AnimationClip::Cue& event, const Node& node);

}  // namespace qf
