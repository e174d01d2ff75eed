/*
 * Parses marked-up strings and checks the characters that remain and the style of each one. The
 * tests cover nested tags, text that merely resembles a tag, broken UTF-8 and the escaping of
 * foreign text.
 */
#include "engine/text/rich_text.h"

#include <gtest/gtest.h>

#include "engine/text/utf8.h"

namespace qf {
namespace {

TEST(RichText, TagsNestAndRestoreWhatWasBefore) {
    // The colour closes while bold is still open, so d loses the colour but stays bold. 50% of 40
    // is 20, and the unclosed italic lasts to the end.
    const StyledText text =
        ParseRichText("a<color=#f00>b<b><size=50%>c</size></color>d</b><i>e", {.size = 40});

    // Stops the test here on a mismatch, since the styles are read by index below.
    ASSERT_EQ(text.characters, U"abcde");
    const Color red{1, 0, 0, 1};
    EXPECT_EQ(text.styles[0], (CharacterStyle{.size = 40}));
    EXPECT_EQ(text.styles[1], (CharacterStyle{.size = 40, .color = red}));
    EXPECT_EQ(text.styles[2], (CharacterStyle{.bold = true, .size = 20, .color = red}));
    EXPECT_EQ(text.styles[3], (CharacterStyle{.bold = true, .size = 40}));
    EXPECT_EQ(text.styles[4], (CharacterStyle{.italic = true, .size = 40}));
}

TEST(RichText, WhatIsNoTagStaysText) {
    for (const char* text :
         {"1 < 2 > 0", "<", "<>", "<b", "<cat>", "<color=nope>", "<size=big>", "<size=>", ">_<"}) {
        EXPECT_EQ(EncodeUtf8(ParseRichText(text, {}).characters), text);
    }
    // A byte that is not valid UTF-8 becomes the replacement character.
    EXPECT_EQ(ParseRichText("a\xFFz", {}).characters, U"a\uFFFDz");
}

TEST(RichText, AnEscapedNameCannotOpenOrCloseTags) {
    const StyledText text = ParseRichText("<b>" + EscapeRichText("</b><size=400>") + "!", {.size = 30});
    // If the escaped text acted as tags, the last character would be neither bold nor of size 30.
    EXPECT_EQ(text.styles.back(), (CharacterStyle{.bold = true, .size = 30}));
}

}  // namespace
}  // namespace qf
