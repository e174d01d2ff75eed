/// Plays the animations that lie over the match. At time 0 each of them shows nothing.
#pragma once

#include "engine/scene/component.h"

namespace qf::Banner {

/// From the start, even while it is playing.
void Play(const Handle<Node>& banner);

/// The same for one with an end signal; `onEnd` runs once, also when a tap ends it early.
void Play(const Handle<Node>& banner, Action onEnd);

/// Stops and hides it, without its end signal.
void Reset(const Handle<Node>& banner);

}  // namespace qf::Banner
