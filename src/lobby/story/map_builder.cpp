/*
 * Builds the node tree of a map in one pass: the picture sits on the root, and the full path, the
 * reached path and the stage holder become its children in that order. Stage nodes are made during
 * the call, through the option's handler, while the picture may come later through the loader,
 * which then runs the caller's callback. Nothing is kept between calls.
 */
#include "lobby/story/map_builder.h"

#include <algorithm>

#include "core/loading/parallel_loader.h"
#include "engine/canvas/image.h"
#include "ui/kit/widgets/line_render.h"

namespace qf {
namespace {

Handle<LineRender> AddLine(const Handle<Node>& node, Color32 color, float size) {
    const Handle<LineRender> line = node->AddComponent<LineRender>();
    line->color = Color::From(color);
    line->thickness = size;
    return line;
}

}  // namespace

Handle<Node> MapBuilder::Build(Option& op, const Handle<Node>& parent, Action callback) {
    const Handle<Node> map = Node::Create("map");
    SetParent(map, parent);
    map->SetSizeDelta({op.Width, op.Height});
    const Handle<Image> background = map->AddComponent<Image>();

    ParallelLoader loader;
    if (op.OnSetBG) {
        op.OnSetBG(loader.NewCallbackProxy(Guarded(
            background, [background](Ref<Sprite> sprite) { background->sprite = std::move(sprite); })));
    }

    const Handle<LineRender> path = AddLine(CreateChild("path", map), op.LineColor, op.LineSize);
    const Handle<LineRender> complete =
        AddLine(CreateChild("complete", map), op.CompleteLineColor, op.CompleteLineSize);
    const Handle<Node> stage = CreateChild("stage", map);

    // Moves the origin from the corner to the centre: on a map 1000 wide, x 200 becomes -300. This
    // changes the caller's option, so an option that was built once must not be built again.
    for (Vec2& point : op.Stages) {
        point = {point.x - op.Width * 0.5F, point.y - op.Height * 0.5F};
    }
    if (op.OnCreateStage) {
        for (int index = 0; index < std::ssize(op.Stages); ++index) {
            const Vec2 at = op.Stages[index];
            op.OnCreateStage(index, index < op.CompleteStage, [stage, at](const Handle<Node>& node) {
                // SetParent resets the position to zero, so the stage's own position has to be set
                // after it.
                SetParent(node, stage);
                node->SetLocalPosition({at.x, at.y, 0});
            });
        }
    }

    path->SetPoint(op.Stages);
    // CompleteStage is an index and the line needs a count: 2 gives three points, -1 gives none,
    // and 7 of five stages gives five.
    const auto reached = std::clamp<std::ptrdiff_t>(op.CompleteStage + 1, 0, std::ssize(op.Stages));
    complete->SetPoint({op.Stages.begin(), op.Stages.begin() + reached});

    loader.Wait(std::move(callback));
    return map;
}

void MapBuilder::SetParent(const Handle<Node>& obj, const Handle<Node>& parent) {
    obj->SetParent(parent);
    obj->SetLocalPosition({0, 0, 0});
    obj->SetLocalScale({1, 1, 1});
    obj->SetLocalRotation(Quat(1, 0, 0, 0));
}

Handle<Node> MapBuilder::CreateChild(std::string name, const Handle<Node>& parent) {
    const Handle<Node> child = Node::Create(std::move(name));
    SetParent(child, parent);
    child->SetAnchors({0, 0}, {1, 1});
    child->SetSizeDelta({0, 0});
    return child;
}

}  // namespace qf
