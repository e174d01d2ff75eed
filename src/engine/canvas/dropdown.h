/// A control that shows one of several options and opens a list of them all.
#pragma once

#include <string>
#include <vector>

#include "engine/canvas/image.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"

namespace qf {

struct DropdownOption {
    void Describe(Fields& fields);

    std::string text;
    Ref<Sprite> image;
    /// Tints the image.
    Color color;
};

/// Shows one option, in the list or as the caption.
class DropdownItem : public Component {
public:
    void Describe(Fields& fields) override;
    void Show(const DropdownOption& option);

private:
    Handle<Text> text;
    Handle<Image> image;
};

/// `list` is an inactive child that is copied to open; in it, one `DropdownItem` with a `Toggle`, inside a
/// layout, is copied for each option.
class Dropdown : public Selectable, public PointerClickHandler {
public:
    static constexpr int NONE = -1;

    void Describe(Fields& fields) override;
    void OnPointerClick(const PointerEvent& event) override;

    const std::vector<DropdownOption>& Options() const { return options; }
    void AddOptions(const std::vector<DropdownOption>& added);
    void ClearOptions();

    int Value() const { return value; }
    /// A negative index selects nothing. Raises `onValueChanged` on a change.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    void Show();
    void Hide();
    bool IsOpen() const { return static_cast<bool>(openList); }

    Event<int> onValueChanged;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void ShowCaption();
    void AddBlocker();
    Handle<Node> AddItems();
    void PlaceList(const Handle<Node>& chosenItem);

    Handle<DropdownItem> caption;
    Handle<Node> list;
    std::vector<DropdownOption> options;
    int value = 0;
    Handle<Node> openList;
    Handle<Node> blocker;
};

}  // namespace qf
