/// Breaks rich text into lines at its word markers, for languages that put no spaces between words.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/text.h"

namespace qf::TextHelper {

inline constexpr char SEPARATER = '|';

struct RichTextData {
    /// Wrapped in the tags that are open at its place.
    std::string Word;
    std::string ClearWord;
};

struct WordData : RichTextData {
    float Len = 0;
};

/// The pieces between any of the separators, without the empty ones.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators);

std::vector<RichTextData> SplitRichTextV2(std::string_view input);
std::vector<WordData> GetWordData(std::string_view fullText, const CharacterStyle& style);

/// Drops the markers and, unless `noAutoEnter`, breaks each line before it reaches `fixWidth`.
std::string GetArrangeText(std::string_view fullText, float fixWidth, const CharacterStyle& style,
                           bool noAutoEnter);

}  // namespace qf::TextHelper
