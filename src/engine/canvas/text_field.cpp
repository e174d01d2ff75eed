/*
 * Runs the editing of one line of text. `editor` holds the characters, caret and selection;
 * keystrokes and the pointer change it, `Commit` copies a changed result to `text` and raises the
 * event, and `Show` rebuilds the label from the editor. Text put in by typing, pasting or code
 * passes through `Insert`, which applies the filters and the limit. The caret and highlight nodes
 * exist only from `OnSelected` to `OnDeselected`, and `ShowCaret` may run only in between.
 */
#include "engine/canvas/text_field.h"

#include <algorithm>
#include <string_view>

#include "engine/base/clock.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/hit_test.h"
#include "engine/canvas/image.h"
#include "engine/text/utf8.h"

namespace qf {
namespace {

constexpr char32_t PASSWORD_MASK = U'•';
constexpr float CARET_WIDTH = 3;
constexpr float BLINK_SECONDS = 0.53F;

/// Holds for a field without a limit, so that a huge paste cannot stall the game.
constexpr int LONGEST_TEXT = 2000;

bool Allows(TextField::Content content, char32_t character) {
    const bool isDigit = character >= U'0' && character <= U'9';
    const bool isLetter =
        (character >= U'a' && character <= U'z') || (character >= U'A' && character <= U'Z');
    switch (content) {
        case TextField::Content::Digits:
            return isDigit;
        case TextField::Content::Alphanumeric:
            return isDigit || isLetter;
        case TextField::Content::Email:
            return character > U' ' && character <= U'~';
        case TextField::Content::Any:
        case TextField::Content::Password:
            break;
    }
    // `Any` and `Password` refuse just the control characters, line breaks and tabs among them,
    // which keeps a pasted text on one line.
    return character >= U' ' && character != U'\x7f';
}

// The marker is a child of the label, so it slides along with the text and can be placed in the
// units of `Text::CaretAt`.
Handle<Image> AddMarker(const char* name, Text& label, Color color) {
    const Handle<Image> marker = Node::Create(name, &label.GetNode())->AddComponent<Image>();
    marker->color = color;
    marker->solid = true;
    marker->catchesTouches = false;
    return marker;
}

void PlaceMarker(const Image& marker, const Rect& rect) {
    marker.GetNode().SetSize(rect.size);
    marker.GetNode().SetLocalPosition(Vec3(rect.Center(), 0));
}

}  // namespace

QF_COMPONENT(TextField);

TextField::TextField() {
    pressedTint = Color::WHITE;
    highlightedTint = Color::WHITE;
}

void TextField::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("text", text);
    fields("label", label);
    fields("placeholder", placeholder);
    fields("selectionColor", selectionColor);
    fields("content", content);
    fields("characterLimit", characterLimit);
}

void TextField::OnCreated() {
    // The sliding in `ShowCaret` works sideways only, and needs a single line at full size.
    label->wrap = false;
    label->bestFit = false;
    SetTextWithoutNotify(text);
}

void TextField::OnPointerDown(const PointerEvent& event) {
    // Comes first, because `MoveCaretTo` does nothing until the field has the focus.
    Selectable::OnPointerDown(event);
    MoveCaretTo(event.position, false);
}

bool TextField::AcceptsDrag(const PointerEvent& event) const {
    return IsFocused() && std::abs(event.delta.x) > std::abs(event.delta.y);
}

void TextField::OnDrag(const PointerEvent& event) {
    MoveCaretTo(event.position, true);
}

void TextField::SetText(const std::string& value) {
    editor.SelectAll();
    Insert(value);
    Commit();
}

// `value` may be `text` itself, as in `OnCreated`: it is read in full before `text` is assigned.
void TextField::SetTextWithoutNotify(const std::string& value) {
    editor.SelectAll();
    Insert(value);
    text = EncodeUtf8(editor.Characters());
    Show();
}

bool TextField::IsFocused() const {
    return Selected().Get() == this;
}

void TextField::EndEditing() {
    if (IsFocused()) {
        SetSelected(nullptr);
    }
}

void TextField::OnSelected() {
    focusFrame = Time::FrameCount();
    blinkTime = 0;
    highlight = AddMarker("Selection", *label, selectionColor);
    caret = AddMarker("Caret", *label, label->color);
    editor.SelectAll();
    Show();
}

void TextField::OnDeselected() {
    for (const Handle<Image>& marker : {highlight, caret}) {
        marker->DestroyNode();
    }
    Input::SetTypingArea(std::nullopt);
    // The focus is gone by now, so this drops an unfinished composition, slides the label back and
    // leaves the destroyed markers alone.
    Show();
    // A copy, so that a listener that sets the text doesn't change the string it was given.
    onEndEdit.Invoke(std::string(text));
}

void TextField::Update() {
    // The keys of the frame in which the focus came were meant for whatever had it before.
    if (!IsFocused() || focusFrame == Time::FrameCount()) {
        return;
    }
    blinkTime += Time::UnscaledDelta();
    for (const Keystroke& stroke : Input::Keystrokes()) {
        // Asked for each stroke, since Return or Tab may give the focus away midway. The strokes
        // left over are dropped; a field focused by Tab skips them through its own `focusFrame`.
        if (IsFocused()) {
            blinkTime = 0;
            Apply(stroke);
            Commit();
        }
    }
    Show();
}

void TextField::Insert(std::string_view typed) {
    const auto accept = [this](std::u32string_view before, std::size_t position,
                               char32_t character) -> char32_t {
        if (!Allows(content, character)) {
            return 0;
        }
        return validator ? validator(before, position, character) : character;
    };
    // `LONGEST_TEXT` stands in only for a missing limit; a `characterLimit` of 5000 is used as it
    // is.
    editor.Insert(DecodeUtf8(typed), characterLimit > 0 ? characterLimit : LONGEST_TEXT, accept);
}

void TextField::Apply(const Keystroke& stroke) {
    switch (stroke.key) {
        case Key::None:
            return stroke.text.empty() ? void() : Insert(stroke.text);
        case Key::Return:
        case Key::Escape:
            return EndEditing();
        case Key::Tab:
            return FocusNextField();
        case Key::Backspace:
            return editor.EraseBackwards();
        case Key::Delete:
            return editor.EraseForwards();
        case Key::Left:
            return editor.MoveLeft(stroke.shift);
        case Key::Right:
            return editor.MoveRight(stroke.shift);
        case Key::Up:
        case Key::Home:
            return editor.MoveTo(0, stroke.shift);
        case Key::Down:
        case Key::End:
            return editor.MoveTo(editor.Characters().size(), stroke.shift);
        default:
            return stroke.control ? ApplyShortcut(stroke.key) : void();
    }
}

// A password can be replaced by pasting, but is neither copied nor cut. An empty selection leaves
// the clipboard as it was.
void TextField::ApplyShortcut(Key key) {
    if (key == Key::A) {
        editor.SelectAll();
    } else if (key == Key::V) {
        Insert(Input::Clipboard());
    } else if (content != Content::Password && !editor.Selection().empty()) {
        Input::SetClipboard(EncodeUtf8(editor.Selection()));
        if (key == Key::X) {
            editor.EraseSelection();
        }
    }
}

void TextField::FocusNextField() {
    std::vector<Handle<TextField>> fields =
        Canvas::RootOf(GetNode())->GetNode().GetComponentsInChildren<TextField>();
    // Puts this field first, so that the search starts behind it and wraps around: from C, the
    // fields A B C D are tried as D, A, B. One that is covered at its center is passed over, and
    // if none is left the focus is dropped.
    std::ranges::rotate(fields, std::ranges::find(fields, this, &Handle<TextField>::Get));
    const auto next = std::find_if(fields.begin() + 1, fields.end(), [](const Handle<TextField>& field) {
        const Handle<Node> hit = HitTest(ScreenBounds(field->GetNode()).Center());
        return field->IsUsable() && hit && hit->IsWithin(field->GetNode());
    });
    SetSelected(next == fields.end() ? nullptr : *next);
}

void TextField::MoveCaretTo(Vec2 pixel, bool selects) {
    if (IsFocused()) {
        editor.MoveTo(label->CharacterAt(ScreenToLocal(label->GetNode(), pixel)), selects);
        blinkTime = 0;
        Show();
    }
}

void TextField::Commit() {
    const std::string edited = EncodeUtf8(editor.Characters());
    if (edited != text) {
        // Assigned before the event, so that a listener that calls `GetText` sees the new text.
        text = edited;
        Show();
        onValueChanged.Invoke(edited);
    }
}

void TextField::Show() {
    const std::u32string composed = IsFocused() ? DecodeUtf8(Input::Composition()) : U"";
    std::u32string shown = editor.Characters();
    shown.insert(editor.Caret(), composed);
    if (content == Content::Password) {
        // One mask for each code point keeps the label's caret positions equal to the editor's.
        shown.assign(shown.size(), PASSWORD_MASK);
    }
    // Must come before `ShowCaret`, which measures the label's new text.
    label->SetPlainText(EncodeUtf8(shown));
    if (placeholder) {
        placeholder->SetActive(shown.empty());
    }
    if (IsFocused()) {
        Input::SetTypingArea(ScreenBounds(GetNode()));
        ShowCaret(composed.size());
    } else {
        ScrollTo(0);
    }
}

void TextField::ShowCaret(std::size_t composedLength) {
    const Rect place = label->CaretAt(editor.Caret() + composedLength);
    PlaceMarker(*caret, {place.min, {CARET_WIDTH, place.size.y}});
    // Shown for the first half of each period: at 0.6 seconds it is hidden, at 1.2 it is back.
    caret->SetEnabled(std::fmod(blinkTime, 2 * BLINK_SECONDS) < BLINK_SECONDS);

    const bool isComposing = composedLength > 0;
    const Rect from = label->CaretAt(isComposing ? editor.Caret() : editor.SelectionBegin());
    const Rect to = isComposing ? place : label->CaretAt(editor.SelectionEnd());
    PlaceMarker(*highlight, {from.min, to.Max() - from.min});

    // Slide no farther than the text's ends ask for, and then as far as keeps the caret in view.
    const Rect window = label->GetNode().LocalRect();
    const float right = window.Max().x - CARET_WIDTH;
    const float beforeStart = std::min(label->CaretAt(0).min.x - window.min.x, 0.0F);
    const float beyondEnd = std::max(label->CaretAt(label->CharacterCount()).min.x - right, 0.0F);
    // In a window from 0 to 200, `right` is 197. With the caret at the end of a left-aligned text
    // 300 long, the label slides by 300 - 197 = 103. Moving the caret to 150 keeps 103, as it is
    // still in view; moving it to 50 slides back to 50. The bounds enclose 0, so a text that fits
    // rests at 0.
    const float wanted = std::max(std::clamp(scroll, beforeStart, beyondEnd), place.min.x - right);
    ScrollTo(std::min(wanted, place.min.x - window.min.x));
}

void TextField::ScrollTo(float distance) {
    Node& sliding = label->GetNode();
    // Moves by the difference alone, which keeps the position the label was given: going from 0 to
    // 103 and back adds -103, then 103.
    sliding.SetAnchoredPosition(sliding.AnchoredPosition() + Vec2(scroll - distance, 0));
    scroll = distance;
}

}  // namespace qf
