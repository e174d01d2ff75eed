/*
 * Shapes text with the default font, lays it out in boxes and checks line breaks, glyphs, mark
 * heights and scaling. Box widths are measured from sample strings in the same font, so no test
 * depends on a font's exact measures.
 */
#include "engine/text/text_layout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/text/utf8.h"
#include "tests/support/stage.h"

namespace qf {
namespace {

using testing::ElementsAre;

class TextLayoutTest : public testing::Test {
protected:
    static ShapedText Shape(std::string_view text) {
        return ShapeText(PlainText(text, {}), FontFamily::Default());
    }
    static float WidthOf(std::string_view text) { return LayOutText(Shape(text), {}).size.x; }

    /// The lines of `text` in a box as wide as `measure`.
    static std::vector<std::string> Lines(std::string_view text, std::string_view measure) {
        const ShapedText shaped = Shape(text);
        // Turns a cluster's index into that of its first character. The end of the last line is
        // one past the last cluster and stands for the end of the text.
        const auto startOf = [&](size_t cluster) {
            return cluster < shaped.clusters.size() ? shaped.clusters[cluster].character
                                                    : shaped.characterCount;
        };
        std::vector<std::string> lines;
        for (const TextLayout::Line& line : LayOutText(shaped, {.box = {WidthOf(measure), INFINITY}}).lines) {
            const size_t start = startOf(line.firstCluster);
            // Cuts the decoded text, because the indices count characters and not bytes.
            lines.push_back(EncodeUtf8(DecodeUtf8(text).substr(start, startOf(line.endCluster) - start)));
        }
        return lines;
    }

    Stage stage;
};

TEST_F(TextLayoutTest, LinesBreakWhereEachLanguageAllows) {
    // The space at the end hangs over the edge of a box that is just as wide as the words.
    EXPECT_THAT(Lines("cats play football", "cats play"), ElementsAre("cats play ", "football"));
    // A newline belongs to the line it ends, and one at the very end opens an empty line.
    EXPECT_THAT(Lines("a\n\nb\n", "wide"), ElementsAre("a\n", "\n", "b\n", ""));
    // With no place to break, a word is split where the box is full.
    EXPECT_THAT(Lines("mmmmm", "mm"), ElementsAre("mm", "mm", "m"));
    // Thai has no spaces between words; the box would hold the start of the next word, but the
    // line ends at the word before.
    EXPECT_THAT(Lines("แมวเล่นฟุตบอล", "แมวเล่นฟุ"), ElementsAre("แมวเล่น", "ฟุตบอล"));
    // A word joiner holds together a Thai word that the dictionary knows only as two.
    EXPECT_THAT(Lines("ดีขึ้นชั่วขณะ", "ดีขึ้นชั่วข"), ElementsAre("ดีขึ้นชั่ว", "ขณะ"));
    EXPECT_THAT(Lines("ดีขึ้นชั่ว\u2060ขณะ", "ดีขึ้นชั่วข"), ElementsAre("ดีขึ้น", "ชั่ว\u2060ขณะ"));
    // The full stop may not begin a line, so it takes the letter before it along.
    EXPECT_THAT(Lines("ねこです。はい", "ねこです"), ElementsAre("ねこで", "す。はい"));
    // Japanese lines end between kana, but not inside a loanword nor between a count and its counter.
    EXPECT_THAT(Lines("ねこのフュージョンクリスタル", "ねこのフュージョンクリスタ"),
                ElementsAre("ねこの", "フュージョンクリスタル"));
    EXPECT_THAT(Lines("ストーリーチケット5枚", "ストーリーチケット5"),
                ElementsAre("ストーリーチケット", "5枚"));
    EXPECT_THAT(Lines("ゴールド・シルバー", "ゴールド・シル"), ElementsAre("ゴールド・", "シルバー"));
    EXPECT_THAT(Lines("", "a"), ElementsAre(""));
}

TEST_F(TextLayoutTest, EveryScriptFindsAFontAndMarksStayWithTheirLetter) {
    const ShapedText shaped = Shape("A猫ที่");
    // Five characters make three clusters, as the Thai letter and its two marks form one.
    EXPECT_EQ(shaped.clusters.size(), 3U);
    for (const ShapedText::Glyph& glyph : shaped.glyphs) {
        // Glyph 0 is what a font gives for a character it lacks.
        EXPECT_NE(glyph.id, 0U);
        EXPECT_FALSE(glyph.font->ImageOf(glyph.id)->distances.empty());
    }
    EXPECT_FLOAT_EQ(WidthOf("ที่"), WidthOf("ท"));
}

TEST_F(TextLayoutTest, AToneMarkStandsAboveTheVowelUnderIt) {
    const auto heightOfLastMark = [](std::string_view syllable) {
        const ShapedText::Glyph mark = Shape(syllable).glyphs.back();
        // The height may come from the glyph's offset or from where the ink lies in its own image.
        // Both are turned into ems and added, so it does not matter which one the font uses.
        const float inkInEms = mark.font->ImageOf(mark.id)->origin.y / GlyphImage::PIXELS_PER_EM;
        return mark.offset.y / CharacterStyle().size + inkInEms;
    };
    EXPECT_GT(heightOfLastMark("ที่"), heightOfLastMark("ที") + 0.15F);
    EXPECT_GT(heightOfLastMark("ปั้"), heightOfLastMark("ปั") + 0.15F);
}

TEST_F(TextLayoutTest, BestFitShrinksRatherThanSplitAWordButNotBelowItsLimit) {
    const ShapedText shaped = Shape("Goalkeeper");
    const auto scaleFor = [&](float share) {
        // A share of 0.8 makes the box 0.8 times as wide as the word, so the scale may come close
        // to 0.8 but not exceed it. At 0.2 it stops at the limit of 0.5.
        return LayOutText(shaped, {.box = {WidthOf("Goalkeeper") * share, 500}, .smallestScale = 0.5F}).scale;
    };
    EXPECT_EQ(scaleFor(1), 1);
    EXPECT_THAT(scaleFor(0.8F), testing::AllOf(testing::Gt(0.78F), testing::Le(0.8F)));
    EXPECT_EQ(scaleFor(0.2F), 0.5F);
}

}  // namespace
}  // namespace qf
