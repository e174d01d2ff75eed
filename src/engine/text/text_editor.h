/// The text, caret and selection of a field that is being typed into. Positions count code points.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

namespace qf {

class TextEditor {
public:
    /// Gets the text so far, a position and a character; gives the character to put there, or 0 for none.
    using Validator = std::function<char32_t(std::u32string_view text, size_t position, char32_t character)>;

    const std::u32string& Characters() const { return characters; }
    size_t Caret() const { return caret; }
    size_t SelectionBegin() const { return std::min(caret, anchor); }
    size_t SelectionEnd() const { return std::max(caret, anchor); }
    std::u32string_view Selection() const;

    void MoveTo(size_t position, bool selects);
    void MoveLeft(bool selects);
    void MoveRight(bool selects);
    void SelectAll();

    /// Replaces the selection with the characters that are accepted and fit the limit (0: no limit).
    void Insert(std::u32string_view typed, size_t limit, const Validator& validator);

    /// Takes one code point, so that a wrong Thai mark can go without its letter.
    void EraseBackwards();
    void EraseForwards();
    void EraseSelection();

private:
    std::u32string characters;
    size_t caret = 0;
    size_t anchor = 0;
};

}  // namespace qf
