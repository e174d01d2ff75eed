/*
 * Turns a string into canvas glyphs in two cached steps. Shaping depends on the string, the style
 * and whether markup counts; layout sets the shaped clusters in lines and depends on the box too.
 * Drawing, preferred sizes and caret positions read both through `Shaped` and `Fit`, which redo a
 * step when its inputs have changed. The component's own `color` comes in only while the mesh is
 * filled, so changing it costs no new layout.
 */
#include "engine/canvas/text.h"

#include <algorithm>
#include <utility>

namespace qf {
namespace {

constexpr float DEFAULT_SMALLEST_SCALE = 0.55F;
constexpr float ITALIC_SLANT = 0.2F;

void DrawGlyphs(const ShapedText& shaped) {
    for (const ShapedText::Glyph& glyph : shaped.glyphs) {
        glyph.font->ImageOf(glyph.id);
    }
}

}  // namespace

QF_COMPONENT(Text);

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", text);
    fields("plain", plain);
    fields("size", size);
    fields("bold", bold);
    fields("italic", italic);
    fields("align", align);
    fields("wrap", wrap);
    fields("lineSpacing", lineSpacing);
    fields("richText", richText);
    fields("bestFit", bestFit);
    fields("minSize", minSize);
    fields("outline", outline);
    fields("outlineColor", outlineColor);
    fields("shadow", shadow);
    fields("shadowColor", shadowColor);
}

void Text::SetText(std::string markup) {
    Assign(std::move(markup), false);
}

void Text::SetPlainText(std::string words) {
    Assign(std::move(words), true);
}

void Text::Assign(std::string value, bool isPlain) {
    plain = isPlain;
    if (value != text) {
        text = std::move(value);
        // `Shaped` doesn't compare the string, so a new one must drop the cache here. A change of
        // `plain` it notices by itself.
        cache.reset();
    }
}

const ShapedText& Text::Shaped() const {
    const CharacterStyle style{.bold = bold, .italic = italic, .size = size};
    const bool isMarkup = richText && !plain;
    if (!cache || cache->style != style || cache->isMarkup != isMarkup) {
        const StyledText styled = isMarkup ? ParseRichText(text, style) : PlainText(text, style);
        // Replaces the whole cache, so the layouts made from the old shaped text go with it.
        cache = {style, isMarkup, ShapeText(styled, FontFamily::Default())};
    }
    return cache->shaped;
}

// `slot` picks one of three remembered layouts, so that asking for a preferred size doesn't push
// out the shown one.
const TextLayout& Text::Fit(std::optional<Fitted> Cache::*slot, Vec2 box, float smallestScale) const {
    // A node without a size is a point that the text is set around.
    const Vec2 room(box.x > 0 ? box.x : INFINITY, box.y > 0 ? box.y : INFINITY);
    const TextBounds bounds{room, wrap, size, lineSpacing, smallestScale};
    // Must come before `cache` is read: it fills an empty cache, and a refill would destroy what
    // `fitted` refers to.
    const ShapedText& shaped = Shaped();
    std::optional<Fitted>& fitted = (*cache).*slot;
    if (!fitted || fitted->bounds != bounds) {
        fitted = {bounds, LayOutText(shaped, bounds)};
    }
    return fitted->layout;
}

const TextLayout& Text::Shown() const {
    const float smallestScale = minSize > 0 ? Progress(minSize, size) : DEFAULT_SMALLEST_SCALE;
    return Fit(&Cache::shown, GetNode().Size(), bestFit ? smallestScale : 1);
}

float Text::PreferredSize(Axis axis) const {
    // A side of 0 counts as endless, so the width is that of unwrapped text, and the height that
    // of text wrapped at the node's width. Neither is shrunk.
    return axis == Axis::X ? Fit(&Cache::unwrapped, {}, 1).size.x
                           : Fit(&Cache::wrapped, {GetNode().Size().x, 0}, 1).size.y;
}

float Text::MeasureWidth(std::string_view markup, const CharacterStyle& style) {
    return LayOutText(ShapeText(ParseRichText(markup, style), FontFamily::Default()), {}).size.x;
}

void Text::PrepareGlyphs() const {
    DrawGlyphs(Shaped());
}

void Text::PrepareGlyphs(std::string_view markup, bool bold) {
    DrawGlyphs(ShapeText(ParseRichText(markup, {.bold = bold}), FontFamily::Default()));
}

Vec2 Text::OriginOf(const TextLayout& layout, const TextLayout::Line& line) const {
    const Rect rect = GetNode().LocalRect();
    // Each line is aligned by its own width, but the block moves up or down as one. A line of 120
    // in a rect of 200 leaves 80, and a share of a half starts it 40 from the left.
    const Vec2 spare = (rect.size - Vec2(line.width, layout.size.y)) * SpareShares(align);
    return {rect.min.x + spare.x, rect.Max().y - spare.y};
}

Rect Text::Bounds() const {
    // Generous instead of exact, so that a text that is out of sight need not even be shaped.
    const Rect rect = GetNode().LocalRect();
    const bool staysNear = bestFit && rect.size.x > 0 && rect.size.y > 0;
    const Vec2 margin = Vec2(size * 2) + (staysNear ? Vec2() : Shown().size);
    return {rect.min - margin, rect.size + 2.0F * margin};
}

void Text::FillMesh(CanvasMesh& mesh) const {
    const float growth = outline * Shown().scale;
    // Back to front: shadow, outline, then the letters in their own colors. The shadow grows with
    // the outline to match its shape.
    if (shadow != Vec2()) {
        AddGlyphs(mesh, shadow, growth, shadowColor);
    }
    if (growth > 0) {
        AddGlyphs(mesh, {}, growth, outlineColor);
    }
    AddGlyphs(mesh, {}, 0, std::nullopt);
}

void Text::AddGlyphs(CanvasMesh& mesh, Vec2 offset, float growth, std::optional<Color> backing) const {
    const TextLayout& layout = Shown();
    const ShapedText& shaped = Shaped();
    for (const TextLayout::Line& line : layout.lines) {
        Vec2 pen = OriginOf(layout, line) + offset - Vec2(0, line.baseline);
        for (std::size_t index = line.firstCluster; index < line.endCluster; ++index) {
            const ShapedText::Cluster& cluster = shaped.clusters[index];
            if (cluster.character >= visibleCharacters) {
                // Clusters run in text order, so those after this one are hidden too.
                return;
            }
            // The fallback is made opaque because `color.a` is multiplied in below for all inks;
            // at 0.5 it would otherwise count twice and give 0.25.
            const Color ink = backing.value_or(cluster.style.color.value_or(color.WithAlpha(1)));
            const float slant = cluster.style.italic ? ITALIC_SLANT : 0;
            for (std::size_t at = cluster.firstGlyph; at < cluster.endGlyph; ++at) {
                const ShapedText::Glyph& glyph = shaped.glyphs[at];
                mesh.glyphs.push_back({&glyph.font->ImageOf(glyph.id), pen + glyph.offset * layout.scale,
                                       cluster.style.size * layout.scale, ink.WithAlpha(ink.a * color.a),
                                       slant, growth});
            }
            pen.x += cluster.width * layout.scale;
        }
    }
}

Rect Text::CaretAt(std::size_t character) const {
    const TextLayout& layout = Shown();
    const std::vector<ShapedText::Cluster>& clusters = Shaped().clusters;
    // The first cluster that starts at or after the character. If one cluster covers characters 1
    // and 2, asking for 2 gives the cluster at 3, so the caret stands behind both.
    const auto next = std::ranges::lower_bound(clusters, character, {}, &ShapedText::Cluster::character);
    const auto cluster = static_cast<std::size_t>(next - clusters.begin());
    const TextLayout::Line& line =
        *(std::ranges::upper_bound(layout.lines, cluster, {}, &TextLayout::Line::firstCluster) - 1);

    Vec2 corner = OriginOf(layout, line) - Vec2(0, line.top + line.height);
    for (std::size_t index = line.firstCluster; index < cluster; ++index) {
        corner.x += clusters[index].width * layout.scale;
    }
    return {corner, {0, line.height}};
}

std::size_t Text::CharacterAt(Vec2 point) const {
    const auto distance = [&](std::size_t character) {
        return glm::distance(CaretAt(character).Center(), point);
    };
    // Starts with the place behind the last character, which no cluster stands for.
    std::size_t nearest = CharacterCount();
    for (const ShapedText::Cluster& cluster : Shaped().clusters) {
        if (distance(cluster.character) < distance(nearest)) {
            nearest = cluster.character;
        }
    }
    return nearest;
}

}  // namespace qf
