#include "engine/text/line_breaks.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <memory>
#include <stdexcept>

#include "engine/base/run_state.h"

namespace qf {
namespace {

/// Kept because making one loads its rules.
struct LineBreaker {
    LineBreaker() {
        // Strict rules keep small kana and the long vowel mark off the start of a line.
        UErrorCode status = U_ZERO_ERROR;
        iterator.reset(icu::BreakIterator::createLineInstance(icu::Locale("en@lb=strict"), status));
        if (U_FAILURE(status)) {
            throw std::runtime_error("the line breaking rules are missing");
        }
    }

    icu::UnicodeString text;
    std::unique_ptr<icu::BreakIterator> iterator;
};

/// Katakana letters, the long vowel mark and the iteration marks, full and half width; not the middle dot,
/// after which a line may end.
bool IsKatakana(char32_t character) {
    return (character >= 0x30A1 && character <= 0x30FA) || (character >= 0x30FC && character <= 0x30FF) ||
           (character >= 0x31F0 && character <= 0x31FF) || (character >= 0xFF66 && character <= 0xFF9F);
}

bool IsDigit(char32_t character) {
    return (character >= U'0' && character <= U'9') || (character >= 0xFF10 && character <= 0xFF19);
}

/// Kana and kanji, which is what counters are written in.
bool IsJapanese(char32_t character) {
    return (character >= 0x3041 && character <= 0x30FF) || (character >= 0x3400 && character <= 0x4DBF) ||
           (character >= 0x4E00 && character <= 0x9FFF) || (character >= 0xFF66 && character <= 0xFF9F);
}

/// Japanese has no spaces, so the rules let a line end between any two kana. Readers take a loanword
/// split in two for two words, and a count torn from its counter for a stray number.
bool KeepsTogether(char32_t before, char32_t after) {
    return (IsKatakana(before) && IsKatakana(after)) || (IsDigit(before) && IsJapanese(after));
}

}  // namespace

std::vector<bool> FindLineBreaks(std::u32string_view text) {
    auto& [wide, iterator] = RunState<LineBreaker>();
    wide = icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()),
                                         static_cast<int32_t>(text.size()));
    iterator->setText(wide);

    std::vector<bool> breaks(text.size());
    int32_t nextBreak = iterator->next();
    int32_t offset = 0;
    for (size_t index = 0; index < text.size(); ++index) {
        if (offset == nextBreak) {
            breaks[index] = index == 0 || !KeepsTogether(text[index - 1], text[index]);
            nextBreak = iterator->next();
        }
        offset += U16_LENGTH(text[index]);
    }
    return breaks;
}

}  // namespace qf
