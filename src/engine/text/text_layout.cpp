/*
 * Breaks clusters into lines greedily at a given scale and searches for a scale when the text has
 * to fit a box. Each attempt walks the clusters anew, finding where a line ends, then measuring it
 * and stacking it below the one before.
 */
#include "engine/text/text_layout.h"

#include <algorithm>

namespace qf {
namespace {

/// In ems. A line has room for two stacked Thai marks, and its capitals stand in its middle.
constexpr float LINE_HEIGHT = 1.36F;
constexpr float CAPITAL_HEIGHT = 0.72F;

/// A text measured for a box must fit that box, whatever the rounding.
constexpr float TOLERANCE = 0.05F;

// Each step halves the range: between 0.5 and 1, six steps leave a gap of 0.5 / 64, about 0.008.
constexpr int FITTING_STEPS = 6;

struct LineEnd {
    size_t cluster = 0;
    bool splitsWord = false;
};

LineEnd FindLineEnd(const ShapedText& text, size_t first, float room) {
    size_t lastBreak = first;
    float width = 0;
    for (size_t index = first; index < text.clusters.size(); ++index) {
        const ShapedText::Cluster& cluster = text.clusters[index];
        if (cluster.isLineFeed) {
            return {index + 1};
        }
        if (cluster.mayBeginLine) {
            lastBreak = index;
        }
        width += cluster.width;
        // Spaces may hang over the edge. A line takes at least one cluster however small the room,
        // or BreakLines would never advance.
        if (width > room && !cluster.isSpace && index > first) {
            return lastBreak > first ? LineEnd{lastBreak} : LineEnd{index, true};
        }
    }
    return {text.clusters.size()};
}

void AddLine(TextLayout& layout, const ShapedText& text, const TextBounds& bounds, size_t first, size_t end) {
    TextLayout::Line line{.firstCluster = first, .endCluster = end};
    float size = first == end ? bounds.emptyLineSize : 0;
    float pen = 0;
    for (size_t index = first; index < end; ++index) {
        const ShapedText::Cluster& cluster = text.clusters[index];
        size = std::max(size, cluster.style.size);
        pen += cluster.width * layout.scale;
        // Follows the pen only at non-spaces, so inner spaces count and trailing ones don't.
        line.width = cluster.isSpace ? line.width : pen;
    }
    size *= layout.scale;
    if (!layout.lines.empty()) {
        line.top = layout.lines.back().top + layout.lines.back().height * bounds.lineSpacing;
    }
    line.height = size * LINE_HEIGHT;
    // Size 100 gives a height of 136 and a baseline at (136 + 72) / 2 = 104, which leaves 32 above
    // the capitals and 32 below the baseline.
    line.baseline = line.top + (line.height + size * CAPITAL_HEIGHT) / 2;
    layout.size = {std::max(layout.size.x, line.width), line.top + line.height};
    layout.lines.push_back(line);
}

TextLayout BreakLines(const ShapedText& text, const TextBounds& bounds, float scale) {
    TextLayout layout{.scale = scale};
    // Cluster widths are unscaled, so the box is scaled the other way: a width of 100 at scale 0.5
    // has room for about 200.
    const float room = bounds.wrap ? (bounds.box.x + TOLERANCE) / scale : INFINITY;
    size_t first = 0;
    while (first < text.clusters.size()) {
        const LineEnd end = FindLineEnd(text, first, room);
        AddLine(layout, text, bounds, first, end.cluster);
        layout.splitsWords |= end.splitsWord;
        first = end.cluster;
    }
    // Gives the caret a line after a final line feed, and guarantees the first line that Fits
    // reads.
    if (text.clusters.empty() || text.clusters.back().isLineFeed) {
        AddLine(layout, text, bounds, first, first);
    }
    return layout;
}

bool Fits(const TextLayout& layout, Vec2 box) {
    // The air above the first line and below the last may stick out of the box.
    const float air = layout.lines.front().height * (1 - 1 / LINE_HEIGHT);
    return !layout.splitsWords && layout.size.x <= box.x + TOLERANCE &&
           layout.size.y - air <= box.y + TOLERANCE;
}

}  // namespace

TextLayout LayOutText(const ShapedText& text, const TextBounds& bounds) {
    TextLayout best = BreakLines(text, bounds, 1);
    if (bounds.smallestScale >= 1 || Fits(best, bounds.box)) {
        return best;
    }
    // The smallest scale is the answer even if the text doesn't fit there; the search only
    // replaces it with larger scales that do.
    best = BreakLines(text, bounds, bounds.smallestScale);
    float tooLarge = 1;
    for (int step = 0; step < FITTING_STEPS; ++step) {
        TextLayout attempt = BreakLines(text, bounds, (best.scale + tooLarge) / 2);
        if (Fits(attempt, bounds.box)) {
            best = std::move(attempt);
        } else {
            tooLarge = attempt.scale;
        }
    }
    return best;
}

}  // namespace qf
