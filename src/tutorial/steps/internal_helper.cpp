/*
 * Finds the scene objects that tutorial steps name, and switches buttons, toggles, holding and
 * dragging on or off across the scene. Lookups start from an active object and can be narrowed by
 * a chain of parent names; a miss either fails or gives null, depending on the entry point. The
 * switches share one visitor, which passes over the controls that the spare lists protect. Nothing
 * is remembered between calls, so whoever locks the controls has to unlock them again.
 */
#include "tutorial/steps/internal_helper.h"

#include <algorithm>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/toggle.h"
#include "engine/scene/world.h"
#include "ui/game/dragging_base.h"
#include "ui/kit/buttons/button_manager.h"
#include "ui/kit/dialogs/dialog.h"

namespace qf::TutorialStep {
namespace {

/// Depth first over the active objects of every scene, then the lasting ones.
Handle<Node> FindActive(const Node& scope, std::string_view name) {
    // An inactive child hides everything below it from the search. A child's whole subtree is
    // searched before its next sibling: if the scope holds B, with an X inside, and then another
    // X, the one inside B is found.
    for (const auto& child : scope.OwnedChildren()) {
        if (!child->IsActive()) {
            continue;
        }
        if (child->name == name) {
            return *child;
        }
        if (Handle<Node> found = FindActive(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

// The first match wins, so a name used under two roots resolves to the one under the earlier root.
Handle<Node> FindActiveAnywhere(std::string_view name) {
    for (const Handle<Node>& root : World::Current().Roots()) {
        if (!root->IsActive()) {
            continue;
        }
        if (root->name == name) {
            return root;
        }
        if (Handle<Node> found = FindActive(*root, name)) {
            return found;
        }
    }
    return nullptr;
}

const Node& RootOf(const Node& obj) {
    const Node* root = &obj;
    while (const Node* parent = root->ParentNode()) {
        root = parent;
    }
    return *root;
}

// Starts at the object itself, so the dialog's own node is spared as well as what lies in it.
bool InSparedDialog(const Node& obj) {
    for (const Node* at = &obj; at != nullptr; at = at->ParentNode()) {
        if (std::ranges::find(InternalHelper::ignoreDialog, at->name) != InternalHelper::ignoreDialog.end()) {
            return true;
        }
    }
    return false;
}

// The control type is given by the caller, and `change` runs only for components still there and
// not spared.
template <class T, class Change>
void Visit(const std::vector<std::string>& ignore, Change change) {
    for (const Handle<T>& component : World::Current().FindComponents<T>()) {
        if (component && !InternalHelper::IsSpared(component->GetNode(), ignore)) {
            change(*component);
        }
    }
}

}  // namespace

// With parents {"Shop", "List"} and target "Buy", it finds an active Shop anywhere, List below
// Shop, then Buy below List. Only the first name goes through the search for active objects, so a
// caller that needs the result to be visible tests that itself, as
// `StepForceClickCore::IsOnScreen` does.
Handle<Node> InternalHelper::FindTarget(const std::string& targetName,
                                        const std::vector<std::string>& parentName) {
    if (parentName.empty()) {
        if (Handle<Node> found = FindActiveAnywhere(targetName)) {
            return found;
        }
        Fail("find {} not found", targetName);
    }
    Handle<Node> current = FindActiveAnywhere(parentName.front());
    if (!current) {
        Fail("find {} not found", parentName.front());
    }
    for (std::size_t i = 1; i < parentName.size(); ++i) {
        const Handle<Node> next = Extension::FindDeepChild(current, parentName[i]);
        if (!next) {
            Fail("find {} in {} not found", parentName[i], GetFullPath(*current));
        }
        current = next;
    }
    // An empty target name means the last parent itself.
    if (targetName.empty()) {
        return current;
    }
    if (Handle<Node> found = Extension::FindDeepChild(current, targetName)) {
        return found;
    }
    Fail("find {} in {} not found", targetName, GetFullPath(*current));
}

// Turns the failed lookup into null, so that a waiting step can ask again until its control
// appears.
Handle<Node> InternalHelper::TryFindTarget(const std::string& targetName,
                                           const std::vector<std::string>& parentName) {
    try {
        return FindTarget(targetName, parentName);
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

std::string InternalHelper::GetFullPath(const Node& obj) {
    return obj.Path();
}

// `ignore` and `ignoreList` are matched against the object's own name only: naming a window there
// does not spare the buttons inside it. The root and dialog lists do cover what lies below.
bool InternalHelper::IsSpared(const Node& obj, const std::vector<std::string>& ignore) {
    return std::ranges::find(ignore, obj.name) != ignore.end() ||
           std::ranges::find(ignoreList, obj.name) != ignoreList.end() ||
           std::ranges::find(ignoreRoot, RootOf(obj).name) != ignoreRoot.end() || InSparedDialog(obj);
}

// A spared control is left as it is in both directions, so locking and unlocking should be given
// the same `ignore`; a control spared only on unlocking would stay off.
void InternalHelper::SetEnableButtonAndToggle(bool enable, const std::vector<std::string>& ignore) {
    Visit<Button>(ignore, [enable](Button& button) { button.SetEnabled(enable); });
    Visit<Toggle>(ignore, [enable](Toggle& toggle) { toggle.SetEnabled(enable); });
}

void InternalHelper::SetHoldEnable(bool enable, const std::vector<std::string>& ignore) {
    Visit<ButtonManager>(ignore, [enable](ButtonManager& button) { button.SetEnableHold(enable); });
}

void InternalHelper::SetDraggingEnable(bool enable, const std::vector<std::string>& ignore) {
    Visit<UIDraggingBase>(ignore, [enable](UIDraggingBase& dragging) { dragging.SetEnableDrag(enable); });
}

// Despite the name, `enable` true shows the controls and false hides them. An object with both a
// `Button` and a `ButtonManager` is set twice, to the same values.
void InternalHelper::SetHideButtonAndToggle(bool enable, const std::vector<std::string>& ignore) {
    const auto setup = [enable](Component& control) { SetupCanvasGroup(control.GetNode(), enable); };
    Visit<Button>(ignore, setup);
    Visit<ButtonManager>(ignore, setup);
    Visit<Toggle>(ignore, setup);
}

// Adds the group where it is missing and leaves it there. An alpha of 0 also makes a force-click
// step treat the control as not shown, so it waits until the control is shown again.
void InternalHelper::SetupCanvasGroup(Node& obj, bool enable) {
    const Handle<CanvasGroup> group = obj.GetOrAddComponent<CanvasGroup>();
    group->alpha = enable ? 1.0F : 0.0F;
    group->interactable = enable;
    group->catchesTouches = enable;
}

}  // namespace qf::TutorialStep
