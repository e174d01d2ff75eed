/*
 * Visibility is kept in the node's CanvasGroup, so hiding leaves the node active, and calls that
 * come after destruction do nothing.
 */
#include "ui/kit/transitions/show_hide_ui.h"

#include "engine/canvas/canvas_group.h"

namespace qf {

QF_COMPONENT(ShowHideUI);

void SetVisible(Node& node, bool visible) {
    // The group is added on first use, so a node needs none beforehand.
    const Handle<CanvasGroup> group = node.GetOrAddComponent<CanvasGroup>();
    group->alpha = visible ? 1 : 0;
    group->catchesTouches = visible;
}

void ShowHideUI::Describe(Fields& fields) {
    fields("hideOnAwake", hideOnAwake);
}

void ShowHideUI::OnCreated() {
    if (hideOnAwake) {
        Hide();
    }
}

void ShowHideUI::Hide() {
    if (!isDestroyed) {
        SetVisible(GetNode(), false);
    }
}

void ShowHideUI::Show() {
    if (!isDestroyed) {
        SetActive(false);
        SetActive(true);
        SetVisible(GetNode(), true);
    }
}

void ShowHideUI::ShowWithoutBlockRaycast() {
    if (!isDestroyed) {
        Show();
        // This has to follow Show, which turns touches on and makes sure that the group exists.
        GetComponent<CanvasGroup>()->catchesTouches = false;
    }
}

}  // namespace qf
