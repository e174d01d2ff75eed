/// Curves written as a list of evenly spaced values.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/math.h"

namespace qf {

/// The value at `share` of the way from the first to the last; `fallback` for an empty curve.
template <class T>
T SampleCurve(const std::vector<T>& curve, float share, T fallback) {
    if (curve.empty()) {
        return fallback;
    }
    const float place = Clamp01(share) * static_cast<float>(curve.size() - 1);
    const auto index = ToInt<std::size_t>(place);
    return Lerp(curve[index], curve[std::min(index + 1, curve.size() - 1)],
                place - static_cast<float>(index));
}

}  // namespace qf
