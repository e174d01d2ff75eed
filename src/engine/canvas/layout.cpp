/*
 * Collects layout controllers and runs them in order of depth, first for widths and then for
 * heights. Controllers list themselves in the run state when enabled, and `RebuildAllLayouts`
 * drops those that have stopped.
 */
#include "engine/canvas/layout.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/base/run_state.h"

namespace qf {
namespace {

struct ListedControllers {
    std::vector<Handle<LayoutController>> all;
};

int DepthOf(const Node& node) {
    int depth = 0;
    for (const Node* above = node.ParentNode(); above != nullptr; above = above->ParentNode()) {
        ++depth;
    }
    return depth;
}

void Run(const std::vector<Handle<LayoutController>>& controllers) {
    std::vector<std::pair<int, LayoutController*>> byDepth;
    for (const Handle<LayoutController>& controller : controllers) {
        // The handles must not be empty here; `RebuildAllLayouts` clears such ones out first.
        if (controller->IsRunning()) {
            byDepth.emplace_back(DepthOf(controller->GetNode()), controller.Get());
        }
    }
    std::ranges::stable_sort(byDepth, {}, [](const auto& entry) { return entry.first; });
    // X is finished before Y starts, so a height can depend on a settled width. Going backwards
    // through `byDepth` measures the deepest nodes first.
    for (const Axis axis : {Axis::X, Axis::Y}) {
        for (auto entry = byDepth.rbegin(); entry != byDepth.rend(); ++entry) {
            entry->second->Measure(axis);
        }
        for (const auto& [depth, controller] : byDepth) {
            controller->Arrange(axis);
        }
    }
}

}  // namespace

void LayoutController::OnEnabled() {
    // The flag prevents a second entry when a component is switched off and on between two passes.
    if (!std::exchange(isListed, true)) {
        RunState<ListedControllers>().all.emplace_back(this);
    }
}

void RebuildLayout(Node& node) {
    Run(node.GetComponentsInChildren<LayoutController>());
}

void RebuildAllLayouts() {
    auto& controllers = RunState<ListedControllers>().all;
    std::erase_if(controllers, [](const Handle<LayoutController>& controller) {
        if (controller) {
            // Clearing the flag lets `OnEnabled` list the controller again later.
            controller->isListed = controller->IsRunning();
        }
        return !controller || !controller->isListed;
    });
    Run(controllers);
}

void SetSizeAlong(Node& node, Axis axis, float size) {
    Vec2 both = node.Size();
    // Leaves the node untouched when the size is already right.
    if (std::exchange(both[IndexOf(axis)], size) != size) {
        node.SetSize(both);
    }
}

}  // namespace qf
