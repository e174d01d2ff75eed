#include "house/ui/furniture_overlay.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/state/window_controller.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "story/novel_screen.h"

namespace qf {
namespace {

void Bind(const Handle<ButtonManager>& button, Action action) {
    if (button) {
        button->AddListener([action = std::move(action)] { CallIfSet(action); });
    }
}

void Show(const Handle<ButtonManager>& button, bool shown) {
    if (button) {
        button->SetActive(shown);
    }
}

/// Between the buttons and the piece beside them, in the overlay's units.
constexpr float GAP = 16;
/// How far the buttons may slide along the piece's side, in steps of `SLIDE` units, nearest first.
constexpr std::array SLIDES{0, 1, -1, 2, -2, 3, -3, 4, -4, 5, -5, 6, -6};
constexpr float SLIDE = 48;
/// Beside, mirrored, above and below, at each slide.
constexpr size_t LAYOUTS_PER_SLIDE = 4;
/// What each step of a slide costs where the buttons cover something all the same, as an area.
constexpr float FAR_COST = 2000;

/// Where a part of the screen is drawn; none while it or a group above it is hidden.
std::optional<Rect> Drawn(const Node& node) {
    if (!node.IsActive()) {
        return std::nullopt;
    }
    for (const Node* up = &node; up != nullptr; up = up->Parent().Get()) {
        if (const Handle<CanvasGroup> group = up->GetComponent<CanvasGroup>(); group && group->alpha <= 0) {
            return std::nullopt;
        }
    }
    const Rect rect = ScreenBounds(node);
    return rect.size.x > 0 && rect.size.y > 0 ? std::optional(rect) : std::nullopt;
}

/// What the buttons leave free on the screen: the header's back button, title and money, and the box of a
/// talk on show. The talk's speaker stands aside from the buttons herself where a talk speaks of them.
std::vector<Rect> KeptFree() {
    std::vector<Rect> kept;
    const auto add = [&kept](const Node& node) {
        if (const std::optional<Rect> rect = Drawn(node)) {
            kept.push_back(*rect);
        }
    };
    if (const Handle<StaysAboveWindows> header = World::Current().FindComponent<StaysAboveWindows>()) {
        for (const Handle<Node>& part : header->GetNode().Children()) {
            // A row, such as the money's, counts by what it shows.
            const std::vector<Handle<Node>> items = part->Children();
            if (items.empty() ||
                std::ranges::none_of(items, [](const auto& item) { return item->IsActive(); })) {
                add(*part);
            } else if (Drawn(*part)) {
                std::ranges::for_each(items, [&add](const Handle<Node>& item) { add(*item); });
            }
        }
    }
    for (const Handle<UINovel>& talk : World::Current().FindComponents<UINovel>()) {
        if (const Handle<Node> box = talk->GetNode().Find("Box")) {
            add(*box);
        }
    }
    return kept;
}

}  // namespace

QF_COMPONENT(FurnitureOverlay);

void FurnitureOverlay::Describe(Fields& fields) {
    fields("overlayButton", overlayButton);
    fields("accept", accept);
    fields("cancel", cancel);
    fields("remove", remove);
    fields("rotate", rotate);
}

void FurnitureOverlay::Setup(Param param) {
    Bind(accept, std::move(param.OnAccept));
    Bind(cancel, std::move(param.OnCancel));
    Bind(remove, std::move(param.OnRemove));
    Bind(rotate, std::move(param.OnRotate));
}

void FurnitureOverlay::SetPreset(Preset preset) {
    layout = 0;
    if (overlayButton) {
        overlayButton->SetActive(preset != Preset::NONE);
    }
    Show(accept, preset != Preset::NONE);
    Show(cancel, preset == Preset::MOVE);
    Show(remove, preset != Preset::NONE);
    Show(rotate, preset != Preset::NONE);
}

void FurnitureOverlay::SetCanPlace(bool canPlace) {
    Show(accept, canPlace);
}

void FurnitureOverlay::SetRelativeWorldPosition(Vec3 world) {
    followed = world;
    Place();
}

void FurnitureOverlay::LateUpdate() {
    // The view of the room may change while the buttons show, when edit mode opens or a new piece comes.
    if (overlayButton && overlayButton->ActiveSelf()) {
        Place();
    }
}

void FurnitureOverlay::KeepClearOf(std::function<Bounds()> placed,
                                   std::function<std::vector<Bounds>()> others) {
    placedBounds = std::move(placed);
    otherBounds = std::move(others);
}

std::array<Handle<ButtonManager>, 4> FurnitureOverlay::Buttons() const {
    return {accept, cancel, remove, rotate};
}

void FurnitureOverlay::Place() {
    const Handle<Camera> camera = Camera::Main();
    if (!camera || !overlayButton) {
        return;
    }
    const Vec2 size = GetNode().Size();
    const auto toOverlay = [&](Vec3 world) {
        const Vec3 viewport = camera->WorldToViewportPoint(world);
        return Vec2{viewport.x * size.x - size.x / 2, viewport.y * size.y - size.y / 2};
    };
    const Vec2 anchor = toOverlay(followed);
    overlayButton->SetAnchoredPosition(anchor);
    if (!placedBounds && !otherBounds) {
        return;
    }
    // A box's place on the screen, relative to the point; none for one behind the camera.
    const auto onScreen = [&](const Bounds& box) -> std::optional<Area> {
        if (box.IsEmpty()) {
            return std::nullopt;
        }
        Area area{Vec2{std::numeric_limits<float>::max()}, Vec2{std::numeric_limits<float>::lowest()}};
        for (const Vec3& corner : box.Corners()) {
            if (camera->WorldToViewportPoint(corner).z <= 0) {
                return std::nullopt;
            }
            const Vec2 point = toOverlay(corner) - anchor;
            area.min = glm::min(area.min, point);
            area.max = glm::max(area.max, point);
        }
        return area;
    };
    Surroundings around;
    if (placedBounds) {
        around.own = onScreen(placedBounds());
    }
    for (const Bounds& box : otherBounds ? otherBounds() : std::vector<Bounds>{}) {
        if (const std::optional<Area> area = onScreen(box)) {
            around.pieces.push_back(*area);
        }
    }
    // The parts of the screen to leave free, from pixels to the overlay's units around the point.
    const Rect screen = ScreenBounds(GetNode());
    if (screen.size.x > 0 && screen.size.y > 0) {
        const Vec2 unit = screen.size / size;
        const auto fromPixels = [&](Vec2 pixel) {
            return (pixel - screen.min) / unit - size / 2.0F - anchor;
        };
        for (const Rect& rect : KeptFree()) {
            around.kept.push_back({fromPixels(rect.min), fromPixels(rect.Max())});
        }
    }
    around.screen = {-size / 2.0F - anchor, size / 2.0F - anchor};
    Arrange(around);
}

std::vector<FurnitureOverlay::Layout> FurnitureOverlay::Layouts(const std::optional<Area>& own) const {
    const std::array<Handle<ButtonManager>, 4> buttons = Buttons();
    const Layout& made = *authored;
    Layout beside = made;
    Layout above = made;
    Layout below = made;
    if (own) {
        // Sideways, each button stands past the piece's edge on its side of the point; above and below, the
        // two columns close up and clear the piece's top or bottom.
        float lowest = std::numeric_limits<float>::max();
        float highest = std::numeric_limits<float>::lowest();
        for (size_t i = 0; i < buttons.size(); ++i) {
            if (!buttons[i]) {
                continue;
            }
            const Vec2 half = buttons[i]->GetNode().Size() / 2.0F;
            const float edge = made[i].x >= 0 ? own->max.x : -own->min.x;
            beside[i].x = std::copysign(std::max(std::abs(made[i].x), edge + GAP + half.x), made[i].x);
            above[i].x = below[i].x = std::copysign(half.x + GAP / 2, made[i].x);
            lowest = std::min(lowest, made[i].y - half.y);
            highest = std::max(highest, made[i].y + half.y);
        }
        for (size_t i = 0; i < buttons.size(); ++i) {
            above[i].y += own->max.y + GAP - lowest;
            below[i].y -= highest - (own->min.y - GAP);
        }
    }
    Layout mirrored = beside;
    for (Vec2& at : mirrored) {
        at.x = -at.x;
    }
    // Each of them may slide along the piece's side, nearest first, to find a gap between the others.
    std::vector<Layout> layouts;
    for (const int step : SLIDES) {
        const float by = static_cast<float>(step) * SLIDE;
        for (const auto& [layout, along] : {std::pair{beside, Vec2{0, 1}}, std::pair{mirrored, Vec2{0, 1}},
                                            std::pair{above, Vec2{1, 0}}, std::pair{below, Vec2{1, 0}}}) {
            Layout slid = layout;
            for (Vec2& at : slid) {
                at += along * by;
            }
            layouts.push_back(slid);
        }
    }
    return layouts;
}

FurnitureOverlay::Cover FurnitureOverlay::Covered(const Layout& at, const Surroundings& around) const {
    const auto overlap = [](const Area& a, const Area& b) {
        const Vec2 common = glm::min(a.max, b.max) - glm::max(a.min, b.min);
        return common.x > 0 && common.y > 0 ? common.x * common.y : 0.0F;
    };
    const std::array<Handle<ButtonManager>, 4> buttons = Buttons();
    Cover cover;
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i] || !buttons[i]->GetNode().ActiveSelf()) {
            continue;
        }
        const Vec2 half = buttons[i]->GetNode().Size() / 2.0F;
        const Area button{at[i] - half, at[i] + half};
        for (const Area& piece : around.pieces) {
            cover.pieces += overlap(button, piece);
        }
        if (around.own) {
            cover.pieces += overlap(button, *around.own);
        }
        cover.offLimits += 4 * half.x * half.y - overlap(button, around.screen);
        for (const Area& kept : around.kept) {
            cover.offLimits += overlap(button, kept);
        }
    }
    return cover;
}

FurnitureOverlay::Layout FurnitureOverlay::OntoTheScreen(Layout layout, const Area& screen) const {
    const std::array<Handle<ButtonManager>, 4> buttons = Buttons();
    Area block{Vec2{std::numeric_limits<float>::max()}, Vec2{std::numeric_limits<float>::lowest()}};
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i] && buttons[i]->GetNode().ActiveSelf()) {
            const Vec2 half = buttons[i]->GetNode().Size() / 2.0F;
            block.min = glm::min(block.min, layout[i] - half);
            block.max = glm::max(block.max, layout[i] + half);
        }
    }
    if (block.min.x > block.max.x) {
        return layout;
    }
    // Past the far edge first, then the near one, so that a block wider than the screen keeps to its left
    // and bottom edges.
    const Vec2 shift = glm::max(glm::min(Vec2{0}, screen.max - block.max), screen.min - block.min);
    for (Vec2& at : layout) {
        at += shift;
    }
    return layout;
}

void FurnitureOverlay::Arrange(const Surroundings& around) {
    const std::array<Handle<ButtonManager>, 4> buttons = Buttons();
    if (!authored) {
        Layout made{};
        for (size_t i = 0; i < buttons.size(); ++i) {
            made[i] = buttons[i] ? buttons[i]->GetNode().AnchoredPosition() : Vec2{0};
        }
        authored = made;
    }
    // A layout that would run off the screen is first pushed back onto it, next to the edge.
    std::vector<Layout> layouts = Layouts(around.own);
    for (Layout& each : layouts) {
        each = OntoTheScreen(each, around.screen);
    }
    // Keeping on the screen and off the header and a talk comes before all else. Then, where no layout is
    // clear of the pieces, one slid further along must cover much less to be taken: the buttons stay near the
    // piece.
    const auto cost = [&](size_t index) {
        const Cover cover = Covered(layouts[index], around);
        const auto slid = static_cast<float>(std::abs(SLIDES.at(index / LAYOUTS_PER_SLIDE)));
        return std::pair{cover.offLimits, cover.pieces > 0 ? cover.pieces + slid * FAR_COST : 0.0F};
    };
    // The buttons stay where they are unless another layout costs less, so that they do not jump back and
    // forth while the piece moves.
    const auto less = [](const std::pair<float, float>& a, const std::pair<float, float>& b) {
        return a.first < b.first - 1 || (a.first <= b.first + 1 && a.second < b.second - 1);
    };
    size_t best = layout < layouts.size() ? layout : 0;
    std::pair<float, float> least = cost(best);
    for (size_t i = 0; i < layouts.size(); ++i) {
        if (const std::pair<float, float> costs = cost(i); less(costs, least)) {
            best = i;
            least = costs;
        }
    }
    layout = best;
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i]) {
            buttons[i]->GetNode().SetAnchoredPosition(layouts[best][i]);
        }
    }
}

}  // namespace qf
