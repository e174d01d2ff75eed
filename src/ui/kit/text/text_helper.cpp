/*
 * Cuts rich text into words that can stand alone, measures them and joins them again with line
 * breaks where the width runs out. Special characters are first fenced with separators, so that
 * one split yields words, spaces, breaks and tags as separate pieces. Tags are not returned as
 * words; they are remembered and wrapped around each word while they are open. ClearWord is the
 * bare piece, and Word is the same piece with its tags.
 */
#include "ui/kit/text/text_helper.h"

#include <algorithm>
#include <array>
#include <utility>

namespace qf::TextHelper {

namespace {

/// Each is a word of its own; the last is the Thai repetition mark.
constexpr std::array<std::string_view, 4> SPECIAL_CHAR{" ", "\r", "\n", "ๆ"};
constexpr std::array<std::string_view, 4> CLOSERS{"/i", "/b", "/color", "/size"};

std::string MarkSpecialCharacters(std::string_view input) {
    std::string text(input);
    for (const std::string_view special : SPECIAL_CHAR) {
        const std::string marked = SEPARATER + std::string(special) + SEPARATER;
        // The search resumes behind the inserted text, or it would find the same character
        // forever. With | as the separator, "a b" becomes "a| |b": the space is at 1 and the
        // search goes on at 4.
        for (std::size_t at = text.find(special); at != std::string::npos;
             at = text.find(special, at + marked.size())) {
            text.replace(at, special.size(), marked);
        }
    }
    return text;
}

// Holds the tags open at the current point, outermost first. They are views, so the text they were
// cut from must outlive this object.
class OpenTags {
public:
    /// Returns whether `piece` was a tag.
    bool Take(std::string_view piece) {
        if (Split(piece, "=").size() == 2 || piece == "i" || piece == "b") {
            tags.push_back(piece);
            return true;
        }
        if (std::ranges::count(CLOSERS, piece) == 0) {
            return false;
        }
        // Searches from the innermost tag outwards and closes only the nearest one of that name;
        // tags opened after it stay open.
        const auto opener = std::find_if(tags.rbegin(), tags.rend(),
                                         [&](auto tag) { return NameOf(tag) == piece.substr(1); });
        if (opener != tags.rend()) {
            // Turns the reverse iterator into a forward one for the same element, as erase needs.
            tags.erase(std::next(opener).base());
        }
        // A closer without an opener is still taken, so it does not show up as a word.
        return true;
    }

    std::string Wrap(std::string word) const {
        // Wraps from the innermost tag outwards. With b opened before color=red, the word gets the
        // color first and b around that.
        for (auto tag = tags.rbegin(); tag != tags.rend(); ++tag) {
            word = "<" + std::string(*tag) + ">" + word + "</" + std::string(NameOf(*tag)) + ">";
        }
        return word;
    }

private:
    static std::string_view NameOf(std::string_view tag) { return Split(tag, "=").front(); }

    std::vector<std::string_view> tags;
};

}  // namespace

// Treats separators as a set of single characters and drops empty pieces, so "a,,b" split at ","
// gives a and b. The pieces are views into text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of(separators), text.size());
        if (end > 0) {
            pieces.push_back(text.substr(0, end));
        }
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return pieces;
}

std::vector<RichTextData> SplitRichTextV2(std::string_view input) {
    // Needs to be a named local: the pieces and the open tags point into it until the loop ends.
    const std::string marked = MarkSpecialCharacters(input);
    std::vector<RichTextData> words;
    OpenTags tags;
    for (const std::string_view piece : Split(marked, std::string{SEPARATER, '<', '>'})) {
        if (!tags.Take(piece)) {
            words.push_back({tags.Wrap(std::string(piece)), std::string(piece)});
        }
    }
    return words;
}

std::vector<WordData> GetWordData(std::string_view fullText, const CharacterStyle& style) {
    std::vector<WordData> words;
    for (const RichTextData& word : SplitRichTextV2(fullText)) {
        // A label gives a space at the end of its line no width.
        std::string measured = word.Word;
        if (word.ClearWord == " ") {
            // The split isolates each space, so no tag contains one and the first found is the
            // word itself. Only the measured copy changes; the returned word keeps its plain
            // space.
            measured.replace(measured.find(' '), 1, "\u00A0");
        }
        words.push_back({word, Text::MeasureWidth(measured, style)});
    }
    return words;
}

// Adds up word widths and breaks before the word that reaches fixWidth. With a width of 100 and
// words of 60, 10 and 50, the sum reaches 120 at the third, which starts a new line at 50. With
// noAutoEnter, only the breaks already in the text remain.
std::string GetArrangeText(std::string_view fullText, float fixWidth, const CharacterStyle& style,
                           bool noAutoEnter) {
    std::string result;
    float lineWidth = 0;
    bool dropsSpaces = false;
    for (const WordData& word : GetWordData(fullText, style)) {
        std::string text = word.Word;
        // A word wider than a whole line stands on its own line and the label wraps it: breaking before it
        // at the start of a line would only leave that line empty.
        const bool lineStarted = lineWidth > 0;
        lineWidth += word.Len;
        if (lineWidth >= fixWidth && lineStarted && !noAutoEnter) {
            text.insert(0, "\n");
            lineWidth = word.Len;
            dropsSpaces = true;
        } else if (word.ClearWord == "\n") {
            // Drops any tags wrapped around the break.
            text = "\n";
            lineWidth = 0;
        }
        // After an inserted break, spaces are removed until a word without one arrives and clears
        // the flag. Later spaces on that line are kept, because the erase is then no longer
        // reached.
        dropsSpaces = dropsSpaces && std::erase(text, ' ') > 0;
        if (dropsSpaces) {
            // The dropped space takes no room, so the new line still counts as empty.
            lineWidth = 0;
        }
        result += text;
    }
    return result;
}

}  // namespace qf::TextHelper
