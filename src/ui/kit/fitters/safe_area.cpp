/*
 * Turns the bands of the screen outside the safe area into offsets or a size for a node.
 * `CoveredBands` measures them in pixels and converts them to canvas units. The components then
 * differ in what they do with them: replace the offsets, add to them, or take one band as the
 * node's own size.
 */
#include "ui/kit/fitters/safe_area.h"

#include "engine/base/screen.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/layout_element.h"
#include "engine/canvas/padding.h"

namespace qf {

namespace {

/// In the units of the node's canvas.
Padding CoveredBands(const Node& node) {
    const Screen& screen = Screen::Current();
    const float pixelsPerUnit = Canvas::RootOf(node)->ScaleFactor();
    // Dividing by such a scale would give useless bands, so they count as zero.
    if (pixelsPerUnit <= 0) {
        return {};
    }
    // On a screen 2400 pixels wide with a safe area from 100 to 2300, a scale of 2 gives 50 units
    // left and right.
    const Vec2 lowerLeft = screen.safeArea.min / pixelsPerUnit;
    const Vec2 upperRight = (Vec2(screen.size) - screen.safeArea.Max()) / pixelsPerUnit;
    return {lowerLeft.x, lowerLeft.y, upperRight.x, upperRight.y};
}

}  // namespace

QF_COMPONENT(StretchSafeArea);
QF_COMPONENT(NotchShrink);
QF_COMPONENT(NotchExpand);

void StretchSafeArea::Start() {
    const Padding bands = CoveredBands(GetNode());
    GetNode().SetOffsets({bands.left, bands.bottom}, {-bands.right, -bands.top});
}

void NotchShrink::Describe(Fields& fields) {
    fields("top", top);
    fields("bottom", bottom);
    fields("left", left);
    fields("right", right);
}

void NotchShrink::Start() {
    Node& node = GetNode();
    const Padding bands = CoveredBands(node);
    // Added to the template's offsets: a left margin of 20 and a band of 50 make 70.
    node.SetOffsets(node.OffsetMin() + Vec2(left ? bands.left : 0, bottom ? bands.bottom : 0),
                    node.OffsetMax() - Vec2(right ? bands.right : 0, top ? bands.top : 0));
}

void NotchExpand::Describe(Fields& fields) {
    fields("mode", mode);
}

void NotchExpand::Start() {
    const Padding bands = CoveredBands(GetNode());
    Vec2 size = GetNode().SizeDelta();
    if (mode == Mode::Top || mode == Mode::Bottom) {
        size.y = mode == Mode::Top ? bands.top : bands.bottom;
    } else {
        size.x = mode == Mode::Left ? bands.left : bands.right;
    }
    GetNode().SetSizeDelta(size);
    // The layout element gets the same size, so that a layout which sizes this node by its
    // preferred size agrees with it.
    if (const Handle<LayoutElement> element = GetComponent<LayoutElement>()) {
        element->preferredWidth = size.x;
        element->preferredHeight = size.y;
    }
}

}  // namespace qf
