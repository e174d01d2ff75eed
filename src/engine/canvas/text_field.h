/// A control that one line of text is typed into.
#pragma once

#include <cstdint>
#include <string>

#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "engine/text/text_editor.h"

namespace qf {

class Image;

/// `label` slides sideways to keep the caret in view, so its parent should have a `Clip`.
class TextField : public Selectable, public DragHandler {
public:
    enum class Content { Any, Digits, Alphanumeric, Email, Password };

    TextField();

    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;
    bool AcceptsDrag(const PointerEvent& event) const override;
    void OnDrag(const PointerEvent& event) override;

    const std::string& GetText() const { return text; }
    /// Applies the limit and the validator, and raises `onValueChanged` on a change.
    void SetText(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);

    /// `Select` begins the editing.
    bool IsFocused() const;
    void EndEditing();

    Event<const std::string&> onValueChanged;
    /// Raised by Return, Escape and Tab, and when the focus goes elsewhere.
    Event<const std::string&> onEndEdit;

    Content content = Content::Any;
    /// In code points; 0 for no limit.
    int characterLimit = 0;
    /// Asked about each character that `content` allows.
    TextEditor::Validator validator;

protected:
    void OnCreated() override;
    void Update() override;
    void OnSelected() override;
    void OnDeselected() override;

private:
    void Insert(std::string_view typed);
    void Apply(const Keystroke& stroke);
    void ApplyShortcut(Key key);
    void FocusNextField();
    void MoveCaretTo(Vec2 pixel, bool selects);
    void Commit();
    void Show();
    void ShowCaret(std::size_t composedLength);
    void ScrollTo(float distance);

    std::string text;
    Handle<Text> label;
    Handle<Node> placeholder;
    Color selectionColor{0.3F, 0.64F, 0.97F, 0.4F};

    TextEditor editor;
    Handle<Image> caret;
    Handle<Image> highlight;
    float scroll = 0;
    float blinkTime = 0;
    std::int64_t focusFrame = 0;
};

}  // namespace qf
