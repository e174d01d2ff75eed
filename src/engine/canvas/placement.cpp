/*
 * Walks the node trees under the root canvases and flattens them into one list of graphics with
 * their transforms and inherited contexts. `PlaceGraphics` picks the roots within the depth range
 * and hands them to a `Walk`, which collects graphics in sheets and starts a new one for a root or
 * for a canvas with `overrideSorting`. Within a sheet the order is that of the walk, parents
 * before children. `Sorted` then orders whole sheets by camera depth, layer and order, and joins
 * them.
 */
#include "engine/canvas/placement.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <tuple>

#include "engine/base/screen.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"

namespace qf {
namespace {

constexpr std::array<std::string_view, 4> SORTING_LAYERS{"Background", "Default", "NovelEffect",
                                                         "TutorialFocus"};

/// The graphics of one canvas that is sorted on its own.
struct Sheet {
    float cameraDepth = 0;
    std::ptrdiff_t layer = 0;
    int order = 0;
    std::vector<PlacedGraphic> graphics;
};

// An unknown name counts as "Default", index 1. That name has to stay in the list, or the fallback
// would recurse without end.
std::ptrdiff_t LayerIndex(std::string_view name) {
    const auto found = std::ranges::find(SORTING_LAYERS, name);
    return found == SORTING_LAYERS.end() ? LayerIndex("Default") : found - SORTING_LAYERS.begin();
}

class Walk {
public:
    void AddRoot(const Canvas& root) {
        // Kept for the whole walk of this root, so sheets of canvases nested below it sort by the
        // root's depth.
        cameraDepth = root.cameraDepth;
        Visit(root.GetNode(), {.clip = screen}, AddSheet(root));
    }

    std::vector<PlacedGraphic> Sorted() {
        // Stable, so sheets with equal keys keep the order in which the walk met them.
        std::ranges::stable_sort(sheets, {}, [](const Sheet& sheet) {
            return std::tuple(sheet.cameraDepth, sheet.layer, sheet.order);
        });
        std::vector<PlacedGraphic> all;
        for (const Sheet& sheet : sheets) {
            all.insert(all.end(), sheet.graphics.begin(), sheet.graphics.end());
        }
        return all;
    }

private:
    std::size_t AddSheet(const Canvas& canvas) {
        sheets.push_back({cameraDepth, LayerIndex(canvas.sortingLayer), canvas.sortingOrder});
        return sheets.size() - 1;
    }

    // `sheet` is an index because `sheets` can grow during the recursion, which would invalidate a
    // reference.
    void Visit(const Node& node, CanvasContext context, std::size_t sheet) {
        // Few nodes have a canvas, so it is quicker to ask the canvases than the node.
        for (const Canvas* canvas : canvases) {
            if (&canvas->GetNode() == &node && canvas->overrideSorting) {
                sheet = AddSheet(*canvas);
                // A canvas sorted on its own also escapes the clip of the nodes above it; their
                // tint still applies.
                context.clip = screen;
            }
        }
        CanvasContext below = context;
        const std::size_t firstOwn = sheets[sheet].graphics.size();
        for (const auto& component : node.OwnedComponents()) {
            if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) {
                if (graphic->Enabled()) {
                    sheets[sheet].graphics.push_back({graphic, Affine::From(node.LocalToWorld())});
                }
            } else if (const auto* modifier = dynamic_cast<const CanvasModifier*>(component.get())) {
                modifier->Modify(below);
                if (!modifier->SparesOwnNode()) {
                    modifier->Modify(context);
                }
            }
        }
        // The contexts are filled in after the loop because a modifier can follow a graphic in
        // component order. The node's children haven't been visited yet, so the graphics from
        // `firstOwn` on are all its own.
        for (PlacedGraphic& placed : std::span(sheets[sheet].graphics).subspan(firstOwn)) {
            placed.context = context;
            placed.context.tint = context.tint * placed.graphic->Tint();
        }
        // A fully transparent branch is still walked while it catches touches, because hit testing
        // needs its graphics.
        if (below.tint.a <= 0 && !below.catchesTouches) {
            return;
        }
        for (const auto& child : node.OwnedChildren()) {
            if (child->ActiveSelf()) {
                Visit(*child, below, sheet);
            }
        }
    }

    Rect screen{{}, Vec2(Screen::Current().size)};
    std::span<Canvas* const> canvases = Canvas::All();
    float cameraDepth = 0;
    std::vector<Sheet> sheets;
};

}  // namespace

std::vector<PlacedGraphic> PlaceGraphics(CameraDepths depths) {
    Walk walk;
    for (const Canvas* canvas : Canvas::All()) {
        if (canvas->cameraDepth >= depths.from && canvas->cameraDepth < depths.to && canvas->IsRoot()) {
            walk.AddRoot(*canvas);
        }
    }
    return walk.Sorted();
}

}  // namespace qf
