/*
 * Lays children out in a row or column. `Claims` turns each child into a starting size and a share
 * of the spare room, which both `PreferredSize` and `Arrange` build on.
 */
#include "engine/canvas/line_layout.h"

#include <algorithm>

namespace qf {

QF_COMPONENT(RowLayout);
QF_COMPONENT(ColumnLayout);

void LineLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("spacing", spacing);
    fields("expandWidth", expandWidth);
    fields("expandHeight", expandHeight);
}

std::vector<LineLayout::Claim> LineLayout::Claims(Axis axis) const {
    const bool isWidth = axis == Axis::X;
    const bool expands = isWidth ? expandWidth : expandHeight;
    std::vector<Claim> claims;
    for (const auto& [child, element] : Members()) {
        float preferred = -1;
        float share = 0;
        if (element != nullptr) {
            preferred = isWidth ? element->preferredWidth : element->preferredHeight;
            share = isWidth ? element->flexibleWidth : element->flexibleHeight;
        }
        // Expanding gives a share to children that ask for nothing themselves. They then start
        // from 0 instead of their own size, and so come out equal among themselves.
        if (preferred < 0 && share <= 0 && expands) {
            share = 1;
        }
        if (preferred < 0) {
            preferred = share > 0 ? 0 : child->Size()[IndexOf(axis)];
        }
        claims.push_back({child, preferred, share});
    }
    return claims;
}

float LineLayout::Length(const std::vector<Claim>& claims) const {
    // Starting one spacing short leaves gaps only between claims: three of 50 with spacing 10 make
    // 170.
    float length = claims.empty() ? 0 : -spacing;
    for (const Claim& claim : claims) {
        length += claim.size + spacing;
    }
    return length;
}

float LineLayout::PreferredSize(Axis axis) const {
    const std::vector<Claim> claims = Claims(axis);
    float thickness = 0;
    for (const Claim& claim : claims) {
        thickness = std::max(thickness, claim.size);
    }
    return (axis == direction ? Length(claims) : thickness) + padding.Total()[IndexOf(axis)];
}

void LineLayout::Arrange(Axis axis) {
    std::vector<Claim> claims = Claims(axis);
    if (axis != direction) {
        for (const Claim& claim : claims) {
            // Across the line there is nothing to divide, so any share means the full room, but no
            // less than the preferred size.
            const float size = claim.share > 0 ? std::max(Room(axis), claim.size) : claim.size;
            Place(*claim.node, axis, AlignedStart(axis, size), size);
        }
        return;
    }

    // Claims that overflow the room are not shrunk; they just get nothing extra.
    const float spare = std::max(Room(axis) - Length(claims), 0.0F);
    float shares = 0;
    for (const Claim& claim : claims) {
        shares += claim.share;
    }
    for (Claim& claim : claims) {
        // A spare 300 with shares of 1 and 2 adds 100 and 200.
        claim.size += shares > 0 ? spare * claim.share / shares : 0;
    }
    // Measured again after the growth: once shares have used up the spare room, alignment no
    // longer shifts the line.
    float start = AlignedStart(axis, Length(claims));
    for (const Claim& claim : claims) {
        Place(*claim.node, axis, start, claim.size);
        start += claim.size + spacing;
    }
}

}  // namespace qf
