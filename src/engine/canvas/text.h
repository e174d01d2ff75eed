/// Shows a text in any of the game's languages, with markup, an outline and a shadow.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/canvas/alignment.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/layout.h"
#include "engine/text/text_layout.h"

namespace qf {

class Text : public Graphic, public LayoutContent {
public:
    Text() { catchesTouches = false; }

    void Describe(Fields& fields) override;
    void FillMesh(CanvasMesh& mesh) const override;
    Rect Bounds() const override;
    float PreferredSize(Axis axis) const override;

    const std::string& GetText() const { return text; }
    /// Markup counts (see `ParseRichText`) unless `richText` is off.
    void SetText(std::string markup);
    /// For a player's words: nothing in them is read as markup.
    void SetPlainText(std::string words);

    /// At full size, without wrapping.
    float PreferredWidth() const { return PreferredSize(Axis::X); }
    /// The width that a label would need for some markup.
    static float MeasureWidth(std::string_view markup, const CharacterStyle& style);

    /// Draws the glyphs of its text now, so that the frame that first shows them need not.
    void PrepareGlyphs() const;
    /// Draws now the glyphs that some markup needs in one weight, for a text that is set later.
    static void PrepareGlyphs(std::string_view markup, bool bold);

    /// Code points, without the tags.
    std::size_t CharacterCount() const { return Shaped().characterCount; }
    /// The place of a caret before a character: no width, and the height of its line.
    Rect CaretAt(std::size_t character) const;
    /// The caret position nearest to a point in the node's units.
    std::size_t CharacterAt(Vec2 point) const;

    float size = 32;
    bool bold = false;
    bool italic = false;
    Alignment align = Alignment::Center;
    bool wrap = true;
    float lineSpacing = 1;
    bool richText = true;
    /// Shrinks a text that doesn't fit, down to `minSize` (0: to a little over half of `size`).
    bool bestFit = true;
    float minSize = 0;
    /// The width of the outline, up to a sixth of `size`.
    float outline = 0;
    Color outlineColor = Color::BLACK;
    /// Where the shadow falls; there is none at zero.
    Vec2 shadow;
    Color shadowColor{0, 0, 0, 0.35F};
    /// Later characters keep their room but are not drawn, for a text that types itself.
    std::size_t visibleCharacters = std::numeric_limits<std::size_t>::max();

private:
    struct Fitted {
        TextBounds bounds;
        TextLayout layout;
    };

    struct Cache {
        CharacterStyle style;
        bool isMarkup = false;
        ShapedText shaped;
        std::optional<Fitted> shown;
        std::optional<Fitted> unwrapped;
        std::optional<Fitted> wrapped;
    };

    void Assign(std::string value, bool isPlain);
    const ShapedText& Shaped() const;
    const TextLayout& Fit(std::optional<Fitted> Cache::*slot, Vec2 box, float smallestScale) const;
    const TextLayout& Shown() const;
    /// The top left of the whole text, as far as this line is concerned.
    Vec2 OriginOf(const TextLayout& layout, const TextLayout::Line& line) const;
    void AddGlyphs(CanvasMesh& mesh, Vec2 offset, float growth, std::optional<Color> backing) const;

    std::string text;
    bool plain = false;
    mutable std::optional<Cache> cache;
};

}  // namespace qf
