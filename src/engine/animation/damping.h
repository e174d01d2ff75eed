/// Ways of catching up with a moving value that look the same at any frame rate.
#pragma once

#include <cmath>

namespace qf {

/// The share of a gap that closes in `delta` seconds when a hundredth of it is left after `dampTime`.
inline float DampedShare(float dampTime, float delta) {
    constexpr float REMAINDER = 0.01F;
    return dampTime > 0 ? 1 - std::pow(REMAINDER, delta / dampTime) : 1;
}

/// One step of a critically damped spring that takes about `smoothTime`; `velocity` is its memory.
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float delta) {
    if (smoothTime <= 0) {
        velocity = 0;
        return target;
    }
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * delta);
    const float gap = current - target;
    const float push = (velocity + stiffness * gap) * delta;
    velocity = (velocity - stiffness * push) * decay;
    return target + (gap + push) * decay;
}

}  // namespace qf
