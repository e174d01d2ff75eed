/*
 * Cuts a message at its angle brackets, sorts the pieces into tags and text, and grows the text by
 * one UTF-8 sequence at a time. Both public functions run the same pass and return one of its two
 * parallel lists, so an index means the same step in each.
 */
#include "story/typewriter.h"

#include <algorithm>
#include <array>

#include "ui/kit/text/text_helper.h"

namespace qf::Typewriter {

namespace {

constexpr std::array<std::string_view, 4> CLOSERS{"/i", "/b", "/color", "/size"};

using TextHelper::Split;

/// The length of the UTF-8 sequence that starts with `lead`; a stray byte counts alone.
std::size_t SequenceLength(unsigned char lead) {
    // The lead byte alone decides: 0xE0, which starts a Thai letter, gives 3, while a continuation
    // byte such as 0x80, or 0xF8 and above, gives 1.
    if (lead >= 0xF0 && lead < 0xF8) {
        return 4;
    }
    if (lead >= 0xE0) {
        return lead < 0xF0 ? 3 : 1;
    }
    return lead >= 0xC0 ? 2 : 1;
}

class OpenTags {
public:
    /// Returns whether `piece` was a tag.
    bool Take(std::string_view piece) {
        const std::vector<std::string_view> parts = Split(piece, "=");
        if (parts.size() == 2) {
            Open(piece, parts.front());
            return true;
        }
        if (piece == "i" || piece == "b") {
            Open(piece, piece);
            return true;
        }
        if (std::ranges::find(CLOSERS, piece) == CLOSERS.end()) {
            return false;
        }
        const std::string closer = "<" + std::string(piece) + ">";
        // The search runs backwards so that the innermost matching tag closes. Both lists lose the
        // same index, which keeps them paired. A closer that matches nothing is still swallowed as
        // a tag.
        for (std::size_t index = closers.size(); index-- > 0;) {
            if (closers[index] == closer) {
                openers.erase(openers.begin() + static_cast<std::ptrdiff_t>(index));
                closers.erase(closers.begin() + static_cast<std::ptrdiff_t>(index));
                break;
            }
        }
        return true;
    }

    std::string Prefix() const {
        std::string prefix;
        for (const std::string& opener : openers) {
            prefix += opener;
        }
        return prefix;
    }

    std::string Suffix() const {
        std::string suffix;
        // Reversed so that the tags nest: `<b><i>` is closed by `</i></b>`.
        for (auto closer = closers.rbegin(); closer != closers.rend(); ++closer) {
            suffix += *closer;
        }
        return suffix;
    }

private:
    void Open(std::string_view tag, std::string_view name) {
        openers.push_back("<" + std::string(tag) + ">");
        closers.push_back("</" + std::string(name) + ">");
    }

    std::vector<std::string> openers;
    std::vector<std::string> closers;
};

struct Typed {
    std::vector<std::string> steps;
    std::vector<std::size_t> inked;
};

// "a<b>cd</b>" gives the steps "a", "a<b>c</b>" and "a<b>cd</b>".
Typed Type(std::string_view message) {
    Typed typed;
    std::string finished;
    std::size_t inked = 0;
    OpenTags tags;
    for (const std::string_view piece : Split(message, "<>")) {
        if (tags.Take(piece)) {
            continue;
        }
        const std::string prefix = tags.Prefix();
        const std::string suffix = tags.Suffix();
        for (std::size_t end = 0; end < piece.size();) {
            const std::size_t begin = end;
            // The minimum keeps a sequence that is cut short at the end of the piece from running
            // past it.
            end = std::min(piece.size(), end + SequenceLength(static_cast<unsigned char>(piece[begin])));
            // Blanks make a step but leave the count as it was: "a b" counts 1, 1, 2.
            if (piece.substr(begin, end - begin).find_first_not_of(" \t\r\n") != std::string_view::npos) {
                ++inked;
            }
            typed.steps.push_back(finished + prefix + std::string(piece.substr(0, end)) + suffix);
            typed.inked.push_back(inked);
        }
        finished += prefix + std::string(piece) + suffix;
    }
    return typed;
}

}  // namespace

std::vector<std::string> DisplaySteps(std::string_view message) {
    return Type(message).steps;
}

std::vector<std::size_t> InkedCharacters(std::string_view message) {
    return Type(message).inked;
}

}  // namespace qf::Typewriter
