/*
 * Reads the names of easing curves and evaluates them. EaseIn holds the slow-start form of each
 * curve, and the call operator derives the other ends from it by mirroring and halving. The
 * operator also clamps the time and answers 0 and 1 itself, so the curves need not be exact there.
 */
#include "engine/animation/ease.h"

#include <cctype>
#include <cmath>
#include <numbers>

#include "engine/base/enum_names.h"
#include "engine/base/math.h"

namespace qf {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
/// Overshoots by a tenth of the way.
constexpr float BACK_STRENGTH = 1.70158F;
constexpr float ELASTIC_PERIOD = 0.3F;
constexpr float EXPO_DOUBLINGS = 10;

/// The height of a ball that is thrown up in ever higher arcs, each twice as long as the last.
float BounceIn(float t) {
    constexpr float ARC_UNITS = 11;
    float start = 0;
    float halfWidth = 0.5F / ARC_UNITS;
    // Finds the arc that holds `t`. In elevenths the arcs are 1, 2, 4 and 8 wide, so the last one
    // starts at 7 and has its top at 11, where t is 1. For t = 0.5, or 5.5 elevenths, the arc
    // starts at 3 with a half width of 2, and the height is (4 - 0.25) / 16, about 0.23.
    while (t > start + 2 * halfWidth) {
        start += 2 * halfWidth;
        halfWidth *= 2;
    }
    const float fromTop = t - start - halfWidth;
    const float lastHalfWidth = 4 / ARC_UNITS;
    return (halfWidth * halfWidth - fromTop * fromTop) / (lastHalfWidth * lastHalfWidth);
}

float EaseIn(Ease::Curve curve, float t) {
    using enum Ease::Curve;
    switch (curve) {
        case Linear:
            return t;
        case Step:
            // The jump comes at the very end, where the call operator answers 1 without asking
            // here.
            return 0;
        case Sine:
            return 1 - std::cos(t * PI / 2);
        case Quad:
            return t * t;
        case Cubic:
            return t * t * t;
        case Quart:
            return t * t * t * t;
        case Quint:
            return t * t * t * t * t;
        case Expo:
            // At t = 0 this would be 2^-10, about 0.001, and not 0, so the start relies on the
            // call operator's own answer.
            return std::exp2(EXPO_DOUBLINGS * (t - 1));
        case Circ:
            return 1 - std::sqrt(1 - t * t);
        case Back:
            return t * t * ((BACK_STRENGTH + 1) * t - BACK_STRENGTH);
        case Elastic:
            return EaseIn(Expo, t) * std::cos((t - 1) * 2 * PI / ELASTIC_PERIOD);
        case Bounce:
            return BounceIn(t);
    }
    return t;
}

/// Removes `word` from the front of `text`, whatever the case of its first letter.
bool TakeWord(std::string_view& text, std::string_view word) {
    if (text.empty() || std::tolower(static_cast<unsigned char>(text.front())) != word.front() ||
        !text.substr(1).starts_with(word.substr(1))) {
        return false;
    }
    text.remove_prefix(word.size());
    return true;
}

}  // namespace

std::optional<Ease> Ease::Parse(std::string_view name) {
    TakeWord(name, "ease");
    const bool in = TakeWord(name, "in");
    const bool out = TakeWord(name, "out");

    const std::optional<Curve> curve = ParseEnum<Curve>(name);
    // Linear and Step must stand alone and the other curves need an end, so "outBack" is read
    // while "inLinear" and "sine" are refused.
    const bool hasEnds = curve != Curve::Linear && curve != Curve::Step;
    if (!curve || hasEnds != (in || out)) {
        return std::nullopt;
    }
    if (!out) {
        return In(*curve);
    }
    return in ? InOut(*curve) : Out(*curve);
}

float Ease::operator()(float t) const {
    t = Clamp01(t);
    if (t == 0 || t == 1) {
        return t;
    }
    switch (end) {
        case End::In:
            return EaseIn(curve, t);
        case End::Out:
            return 1 - EaseIn(curve, 1 - t);
        case End::Both:
            // Each half is the curve at double speed and half height, and the second is turned
            // around. Quad at 0.75 gives 1 - 0.25 / 2 = 0.875.
            return t < 0.5F ? EaseIn(curve, 2 * t) / 2 : 1 - EaseIn(curve, 2 - 2 * t) / 2;
    }
    return t;
}

}  // namespace qf
