/// Breaks a shaped text into lines, and shrinks it until it fits a box.
#pragma once

#include <cmath>
#include <vector>

#include "engine/text/shaped_text.h"

namespace qf {

struct TextLayout {
    struct Line {
        size_t firstCluster = 0;
        size_t endCluster = 0;
        float width = 0;  ///< Without the spaces at its end.
        float top = 0;    // Downwards from the top of the text, like the baseline.
        float baseline = 0;
        float height = 0;
    };

    std::vector<Line> lines;  ///< Never empty.
    Vec2 size;
    float scale = 1;  ///< Applies to all measures of the shaped text; those above include it.
    bool splitsWords = false;
};

struct TextBounds {
    Vec2 box{INFINITY, INFINITY};
    bool wrap = true;
    float emptyLineSize = 32;
    float lineSpacing = 1;
    float smallestScale = 1;

    bool operator==(const TextBounds&) const = default;
};

/// At the largest scale, from 1 down to `smallestScale`, at which the text fits with its words whole.
TextLayout LayOutText(const ShapedText& text, const TextBounds& bounds);

}  // namespace qf
