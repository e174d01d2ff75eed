/*
 * Resolves a path of names to nodes, and works out what a player could see or touch of them.
 * FindAll starts at the world's roots, and each segment of the path searches below what the one
 * before it found. The questions of sight and touch go through PlaceGraphics, with IsDrawn judging
 * each graphic, and through HitTest. Nothing is kept between calls, so an answer holds only for
 * the moment at which it was asked.
 */
#include "tests/support/screen_search.h"

#include <algorithm>
#include <array>

#include "engine/base/screen.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/hit_test.h"
#include "engine/canvas/placement.h"
#include "engine/canvas/pointer.h"
#include "engine/canvas/text.h"
#include "engine/scene/world.h"

namespace qf::ScreenSearch {
namespace {

using Nodes = std::vector<Handle<Node>>;

/// Where a touch is tried, in shares of the node's rectangle.
const std::array<Vec2, 5> AIMS{{{0.5, 0.5}, {0.25, 0.5}, {0.75, 0.5}, {0.5, 0.25}, {0.5, 0.75}}};

bool Matches(const Node& node, std::string_view name) {
    if (name.starts_with('=')) {
        const Handle<Text> label = node.GetComponent<Text>();
        // The whole text has to be equal: "=Buy" does not find "Buy now".
        return label && label->GetText() == name.substr(1);
    }
    return node.name == name || node.name == std::string(name) + "(Clone)";
}

// Goes depth first, parents before children, which gives the tree order. An inactive node is
// passed over with everything below it. The search for duplicates is needed because candidates can
// lie inside one another, so the same node can be reached twice.
void Collect(const Nodes& candidates, std::string_view name, Nodes& found) {
    for (const Handle<Node>& node : candidates) {
        if (!node->IsActive()) {
            continue;
        }
        if (Matches(*node, name) && std::ranges::find(found, node) == found.end()) {
            found.push_back(node);
        }
        Collect(node->Children(), name, found);
    }
}

Nodes FindSegment(const Nodes& candidates, std::string_view segment) {
    // In a label's text '#' is an ordinary character, so no index is split off there.
    const std::size_t mark = segment.starts_with('=') ? std::string_view::npos : segment.rfind('#');
    Nodes found;
    Collect(candidates, segment.substr(0, mark), found);
    if (mark == std::string_view::npos) {
        return found;
    }
    // Counts from zero across all that was found, not per parent: "Row#2" needs at least three
    // rows, and with two it finds nothing. What follows the mark must be a number, or stoul
    // throws.
    const std::size_t index = std::stoul(std::string(segment.substr(mark + 1)));
    return index < found.size() ? Nodes{found[index]} : Nodes{};
}

// Resolves the first segment and recurses with the rest. "A/B#1/C" finds each A, then the second B
// among everything below them, then each C below that B. The search goes on from the children, so
// "A/A" needs two nodes, one inside the other. Once a segment starts with '=', the rest of the
// path is its text, slashes included.
Nodes FindBelow(const Nodes& candidates, std::string_view path) {
    const std::size_t slash = path.starts_with('=') ? std::string_view::npos : path.find('/');
    Nodes found = FindSegment(candidates, path.substr(0, slash));
    if (slash == std::string_view::npos) {
        return found;
    }
    Nodes children;
    for (const Handle<Node>& node : found) {
        std::ranges::move(node->Children(), std::back_inserter(children));
    }
    return FindBelow(children, path.substr(slash + 1));
}

// A label stands for the control above it that handles the touch. A node without a Text, or
// without such a handler, stands for itself.
const Node& ControlOf(const Node& node) {
    const Handle<Component> control = node.GetComponentInParent<PointerDownHandler>().As<Component>();
    return control && node.GetComponent<Text>() ? control->GetNode() : node;
}

bool IsDrawn(const PlacedGraphic& placed) {
    const Rect screen{{0, 0}, Screen::Current().size};
    // What is left of the graphic inside both its clip and the screen; it needs width as well as
    // height to be seen.
    const Vec2 seen =
        ScreenBounds(placed.graphic->GetNode()).Intersect(placed.context.clip).Intersect(screen).size;
    return placed.context.tint.a > 0 && seen.x > 0 && seen.y > 0;
}

bool IsAnyDrawnOf(const Node& node) {
    return std::ranges::any_of(PlaceGraphics(), [&node](const PlacedGraphic& placed) {
        return placed.graphic->GetNode().IsWithin(node) && IsDrawn(placed);
    });
}

}  // namespace

Nodes FindAll(std::string_view path) {
    return FindBelow(World::Current().Roots(), path);
}

// Tries the middle first and then points nearer the edges, so a node whose middle is covered can
// still be touched. On a node that spans x from 100 to 300, the first three tries are at 200, 150
// and 250. The pixel lies on the node, but the hit may be anywhere in its control.
std::optional<Vec2> TouchPoint(const Node& node) {
    const Node& control = ControlOf(node);
    const Rect screen{{0, 0}, Screen::Current().size};
    const Rect bounds = ScreenBounds(node);
    for (const Vec2& aim : AIMS) {
        const Vec2 pixel = bounds.min + bounds.size * aim;
        const Handle<Node> hit = HitTest(pixel);
        if (screen.Contains(pixel) && hit && hit->IsWithin(control) && IsAnyDrawnOf(control)) {
            return pixel;
        }
    }
    return std::nullopt;
}

std::string WhyUntouchable(const Node& node) {
    if (!IsAnyDrawnOf(ControlOf(node))) {
        return node.Path() + " is invisible, clipped or off the screen";
    }
    // Looks at the centre alone, so it names what covers that point even though TouchPoint tried
    // others too.
    const Handle<Node> hit = HitTest(ScreenBounds(node).Center());
    return node.Path() +
           (hit ? " is not what a touch there lands on, but " + hit->Path() : " catches no touches");
}

bool IsShown(const Node& node) {
    return IsAnyDrawnOf(node);
}

std::vector<std::string> ShownTexts() {
    std::vector<std::string> texts;
    for (const PlacedGraphic& placed : PlaceGraphics()) {
        const auto* label = dynamic_cast<const Text*>(placed.graphic);
        if (label != nullptr && !label->GetText().empty() && IsDrawn(placed)) {
            texts.push_back(label->GetText());
        }
    }
    return texts;
}

}  // namespace qf::ScreenSearch
