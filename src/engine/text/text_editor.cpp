/*
 * Keeps a caret and an anchor, with the selection being what lies between them. Erasing without a
 * selection first stretches one from the caret and then removes it; typing removes the selection
 * before it inserts.
 */
#include "engine/text/text_editor.h"

#include <unicode/uchar.h>

namespace qf {
namespace {

bool IsMarkAt(std::u32string_view text, size_t position) {
    return position < text.size() && u_charType(static_cast<UChar32>(text[position])) == U_NON_SPACING_MARK;
}

size_t LetterBefore(std::u32string_view text, size_t position) {
    while (position > 0) {
        if (!IsMarkAt(text, --position)) {
            break;
        }
    }
    return position;
}

// At the end of the text this gives a position past it, which MoveTo clamps.
size_t LetterAfter(std::u32string_view text, size_t position) {
    do {
        ++position;
    } while (IsMarkAt(text, position));
    return position;
}

}  // namespace

std::u32string_view TextEditor::Selection() const {
    return std::u32string_view(characters).substr(SelectionBegin(), SelectionEnd() - SelectionBegin());
}

void TextEditor::MoveTo(size_t position, bool selects) {
    caret = std::min(position, characters.size());
    if (!selects) {
        anchor = caret;
    }
}

void TextEditor::MoveLeft(bool selects) {
    // Without selecting, an existing selection collapses to its left end instead of moving the
    // caret by a letter.
    MoveTo(selects || caret == anchor ? LetterBefore(characters, caret) : SelectionBegin(), selects);
}

void TextEditor::MoveRight(bool selects) {
    MoveTo(selects || caret == anchor ? LetterAfter(characters, caret) : SelectionEnd(), selects);
}

void TextEditor::SelectAll() {
    anchor = 0;
    caret = characters.size();
}

void TextEditor::Insert(std::u32string_view typed, size_t limit, const Validator& validator) {
    EraseSelection();
    for (const char32_t character : typed) {
        if (limit > 0 && characters.size() >= limit) {
            break;
        }
        // The validator sees what was accepted before this character; a 0 drops this one and the
        // loop goes on.
        if (const char32_t accepted = validator(characters, caret, character)) {
            characters.insert(caret, 1, accepted);
            MoveTo(caret + 1, false);
        }
    }
}

void TextEditor::EraseBackwards() {
    if (caret == anchor && caret > 0) {
        MoveTo(caret - 1, true);
    }
    EraseSelection();
}

void TextEditor::EraseForwards() {
    if (caret == anchor) {
        MoveRight(true);
    }
    EraseSelection();
}

void TextEditor::EraseSelection() {
    characters.erase(SelectionBegin(), Selection().size());
    // The erase leaves caret and anchor untouched, so the smaller of them still marks where the
    // gap closed.
    MoveTo(SelectionBegin(), false);
}

}  // namespace qf
