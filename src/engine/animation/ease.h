/// Easing curves: how a change is spread over its time.
#pragma once

#include <optional>
#include <string_view>

namespace qf {

/// Maps the share of the time that has passed to the share of the way; 0 gives 0 and 1 gives 1.
class Ease {
public:
    enum class Curve { Linear, Step, Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };

    constexpr Ease() = default;

    static constexpr Ease In(Curve curve) { return {curve, End::In}; }
    static constexpr Ease Out(Curve curve) { return {curve, End::Out}; }
    static constexpr Ease InOut(Curve curve) { return {curve, End::Both}; }

    /// Reads "linear", "step", and names such as "outBack" or "easeInOutSine".
    static std::optional<Ease> Parse(std::string_view name);

    /// `t` is clamped to 0 to 1; the result may overshoot.
    float operator()(float t) const;

private:
    enum class End { In, Out, Both };

    constexpr Ease(Curve shape, End slowEnd) : curve(shape), end(slowEnd) {}

    Curve curve = Curve::Linear;
    End end = End::In;
};

}  // namespace qf
