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
            breaks[index] = true;
            nextBreak = iterator->next();
        }
        offset += U16_LENGTH(text[index]);
    }
    return breaks;
}

}  // namespace qf
