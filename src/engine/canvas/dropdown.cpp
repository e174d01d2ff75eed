/*
 * Shows the chosen option as a caption and opens a copy of the list with one item for each option.
 * Opening also lays a blocker beneath the list, whose click closes it; a change of an item's
 * toggle closes it too and then sets the value. The handle to the copy is what tells whether the
 * list is open, and disabling the control or clearing its options closes it.
 */
#include "engine/canvas/dropdown.h"

#include <algorithm>
#include <utility>

#include "engine/base/screen.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/toggle.h"
#include "engine/scene/template.h"

namespace qf {
namespace {

/// Above the windows of the same sorting layer.
constexpr int LIST_ORDER = 30000;

void LiftToFront(Node& node, int order) {
    // Starts at the parent, so that a canvas already on the node itself is not taken for the one
    // below. There must be a canvas there to take the layer from.
    const Handle<Canvas> below = node.Parent()->GetComponentInParent<Canvas>();
    const Handle<Canvas> canvas = node.GetOrAddComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingLayer = below->sortingLayer;
    canvas->sortingOrder = order;
}

}  // namespace

QF_COMPONENT(DropdownItem);
QF_COMPONENT(Dropdown);

void DropdownOption::Describe(Fields& fields) {
    fields("text", text);
    fields("image", image);
    fields("color", color);
}

void DropdownItem::Describe(Fields& fields) {
    fields("text", text);
    fields("image", image);
}

void DropdownItem::Show(const DropdownOption& option) {
    if (text) {
        text->SetPlainText(option.text);
    }
    if (image) {
        image->sprite = option.image;
        image->color = option.color;
    }
}

void Dropdown::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("caption", caption);
    fields("list", list);
    fields("options", options);
    fields("value", value);
}

void Dropdown::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsUsable()) {
        Show();
    }
}

void Dropdown::AddOptions(const std::vector<DropdownOption>& added) {
    options.insert(options.end(), added.begin(), added.end());
    ShowCaption();
}

void Dropdown::ClearOptions() {
    Hide();
    options.clear();
    value = 0;
    ShowCaption();
}

void Dropdown::SetValue(int index) {
    const int previous = value;
    SetValueWithoutNotify(index);
    // Compared after clamping: with three options and a value of 2, asking for 9 gives 2 again and
    // raises nothing.
    if (value != previous) {
        onValueChanged.Invoke(value);
    }
}

void Dropdown::SetValueWithoutNotify(int index) {
    // With no options the value stays as it was. With three, -5 becomes -1, which is no choice,
    // and 9 becomes 2.
    if (!options.empty()) {
        value = std::clamp(index, NONE, static_cast<int>(options.size()) - 1);
        ShowCaption();
    }
}

void Dropdown::Show() {
    if (IsOpen() || options.empty()) {
        return;
    }
    AddBlocker();
    openList = Instantiate(list, list->Parent());
    LiftToFront(*openList, LIST_ORDER);
    const Handle<Node> chosenItem = AddItems();
    // Comes last, because it measures the list with its items in it.
    PlaceList(chosenItem);
}

void Dropdown::Hide() {
    // Both handles are emptied before either node is destroyed, so IsOpen is already false by then
    // and a repeated Hide finds nothing to do.
    for (const Handle<Node>& part : {std::exchange(openList, nullptr), std::exchange(blocker, nullptr)}) {
        if (part) {
            part->Destroy();
        }
    }
}

void Dropdown::OnEnabled() {
    Selectable::OnEnabled();
    ShowCaption();
}

void Dropdown::OnDisabled() {
    Selectable::OnDisabled();
    Hide();
}

void Dropdown::ShowCaption() {
    if (caption) {
        // NONE, or a value beyond the options, shows a blank option instead of indexing out of
        // range.
        const bool hasChoice = value >= 0 && value < static_cast<int>(options.size());
        caption->Show(hasChoice ? options[value] : DropdownOption());
    }
}

void Dropdown::AddBlocker() {
    // Hangs from the root canvas, so that stretching it covers the whole screen and not just the
    // control's surroundings.
    blocker = Node::Create("Blocker", &Canvas::RootOf(GetNode())->GetNode());
    blocker->StretchToParent();
    blocker->AddComponent<Graphic>();
    blocker->AddComponent<Button>()->OnClick().Add(this, [this] { Hide(); });
    // One step below the list, so that it lies under the items but over windows with lower orders.
    LiftToFront(*blocker, LIST_ORDER - 1);
}

Handle<Node> Dropdown::AddItems() {
    // The list is copied from an inactive node and shown only in PlaceList, so the search has to
    // include inactive nodes.
    const Handle<Node> pattern =
        &openList->GetComponentInChildren<DropdownItem>(Inactive::Include)->GetNode();
    // The pattern stands for no option itself; it is hidden and only its copies are filled in.
    pattern->SetActive(false);
    Handle<Node> chosenItem;
    for (int index = 0; index < static_cast<int>(options.size()); ++index) {
        const Handle<DropdownItem> item = Template<DropdownItem>(pattern).Instantiate(pattern->Parent());
        item->GetNode().name = "Item " + std::to_string(index);
        item->Show(options[index]);
        const Handle<Toggle> toggle = item->GetComponent<Toggle>();
        // Set before the listener is added; otherwise marking the chosen item would close the list
        // while it is being filled.
        toggle->SetIsOn(index == value);
        // The new state is ignored, so switching the chosen item off closes the list as well, and
        // SetValue then finds no change.
        toggle->onValueChanged.Add(this, [this, index](bool) {
            // Closed first, so that listeners to the value find the list shut.
            Hide();
            SetValue(index);
        });
        if (index == value) {
            chosenItem = &item->GetNode();
        }
    }
    return chosenItem;
}

/// Shortens the list to its items, and moves it above the control when there is no room below.
void Dropdown::PlaceList(const Handle<Node>& chosenItem) {
    openList->SetActive(true);
    RebuildLayout(*openList);
    if (const Handle<ScrollView> view = openList->GetComponentInChildren<ScrollView>()) {
        // A viewport of 300 over content of 120 leaves 180 to spare, so a list of 320 shrinks to
        // 140. Longer content leaves the height alone and scrolls.
        const float spare = std::max(view->Viewport()->Size().y - view->Content()->Size().y, 0.0F);
        SetSizeAlong(*openList, Axis::Y, openList->Size().y - spare);
        if (chosenItem) {
            view->Reveal(*chosenItem);
        }
    }
    const Rect bounds = ScreenBounds(*openList);
    if (bounds.min.y < 0) {
        // Twice the distance between the centres mirrors the list to the other side of the
        // control: centres at 100 and -20 give a move of 240 up. The headroom limits the move, so
        // that the list's top stops at the screen's top.
        const float mirrored = 2 * (ScreenBounds(GetNode()).Center().y - bounds.Center().y);
        const float headroom = static_cast<float>(Screen::Current().size.y) - bounds.Max().y;
        openList->SetPosition(openList->Position() + UP_AXIS * std::min(mirrored, headroom));
    }
}

}  // namespace qf
