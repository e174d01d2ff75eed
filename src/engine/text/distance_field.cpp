/*
 * Finds each pixel's squared distance to the nearest inside and the nearest outside pixel, and
 * maps the difference of the roots to a byte. Both distances come from one line transform, run in
 * place over the columns and then over the rows.
 */
#include "engine/text/distance_field.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace qf {
namespace {

// Finite, because `Crossing` subtracts heights and infinity minus infinity is not a number.
constexpr float FAR = 1e12F;

/// Felzenszwalb and Huttenlocher's squared distance transform: the lower envelope of one parabola a sample.
class Envelope {
public:
    explicit Envelope(int longest) : heights(longest), apexes(longest), borders(longest + 1) {}

    void Transform(float* line, int stride, int count) {
        for (int at = 0; at < count; ++at) {
            heights[at] = line[static_cast<std::ptrdiff_t>(at) * stride];
        }
        int top = 0;
        apexes[0] = 0;
        borders[0] = -INFINITY;
        for (int at = 1; at < count; ++at) {
            // Drops parabolas that the new one hides. For heights 4, 4, 0, the second takes over
            // from 0.5, but the third would meet it at -0.5, so the second goes; the line becomes
            // 4, 1, 0. The border of minus infinity keeps the first entry from being popped.
            while (Crossing(apexes[top], at) <= borders[top]) {
                --top;
            }
            borders[top + 1] = Crossing(apexes[top], at);
            apexes[++top] = at;
        }
        borders[top + 1] = INFINITY;
        for (int at = 0, piece = 0; at < count; ++at) {
            while (borders[piece + 1] < static_cast<float>(at)) {
                ++piece;
            }
            const int apex = apexes[piece];
            line[static_cast<std::ptrdiff_t>(at) * stride] =
                heights[apex] + static_cast<float>((at - apex) * (at - apex));
        }
    }

private:
    float Crossing(int left, int right) const {
        const float rise = heights[right] - heights[left] + static_cast<float>(right * right - left * left);
        return rise / static_cast<float>(2 * (right - left));
    }

    std::vector<float> heights;
    std::vector<int> apexes;
    std::vector<float> borders;
};

void Transform(std::vector<float>& squares, int width, int height) {
    Envelope envelope(std::max(width, height));
    // Squared distances add up by axis, so the rows can build on the column results.
    for (int x = 0; x < width; ++x) {
        envelope.Transform(&squares[x], width, height);
    }
    for (int y = 0; y < height; ++y) {
        envelope.Transform(&squares[static_cast<std::size_t>(y) * width], 1, width);
    }
}

}  // namespace

std::vector<uint8_t> MakeDistanceField(std::span<const uint8_t> coverage, int width, int height,
                                       float spread) {
    std::vector<float> toInside(coverage.size());
    std::vector<float> toOutside(coverage.size());
    for (size_t pixel = 0; pixel < coverage.size(); ++pixel) {
        // A partly covered pixel tells how far its centre is from the edge.
        const float depth = static_cast<float>(coverage[pixel]) / 255 - 0.5F;
        // Coverage 51 gives a depth of -0.3: 0.09 to the inside and 0 to the outside. With a
        // spread of 10 the level is 0.485, stored as 124.
        toInside[pixel] = coverage[pixel] == 0 ? FAR : std::min(depth, 0.0F) * depth;
        toOutside[pixel] = coverage[pixel] == 255 ? FAR : std::max(depth, 0.0F) * depth;
    }
    Transform(toInside, width, height);
    Transform(toOutside, width, height);

    std::vector<uint8_t> field(coverage.size());
    for (size_t pixel = 0; pixel < field.size(); ++pixel) {
        const float depth = std::sqrt(toOutside[pixel]) - std::sqrt(toInside[pixel]);
        const float level = std::clamp(0.5F + 0.5F * depth / spread, 0.0F, 1.0F);
        field[pixel] = static_cast<uint8_t>(std::lround(level * 255));
    }
    return field;
}

}  // namespace qf
