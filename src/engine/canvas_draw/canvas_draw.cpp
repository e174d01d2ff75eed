/*
 * Paints a list of placed graphics from back to front, starting at the last one that hides the
 * rest. For each graphic, `Fill` writes its shape into the one shared mesh, and the opacity test
 * and the paint methods then read that mesh, so they must follow the `Fill` of the same graphic.
 * Triangles and glyphs go to the batcher, with pictures taken from the atlas page where they fit
 * and from textures of their own otherwise. The free functions at the end reach one `Painter`
 * through the device, so testing for a cover and drawing share its atlas and mesh.
 */
#include "engine/canvas_draw/canvas_draw.h"

#include <algorithm>
#include <array>

#include "engine/base/screen.h"
#include "engine/canvas/canvas_mesh.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas_draw/atlas.h"
#include "engine/canvas_draw/batcher.h"
#include "engine/gpu/texture_cache.h"

namespace qf {
namespace {

/// A picture is halved until fewer of its texels than this fall along one pixel.
constexpr float DENSEST_TEXELS = 1.8F;
constexpr int DEEPEST_LEVEL = 5;

/// The share of the screen from which a graphic is worth a draw call of its own, with a cheaper shader.
constexpr float LARGE_SHARE = 0.12F;

/// A glyph's edge fades over a little less than a pixel, which keeps small text crisp.
constexpr float GLYPH_SHARPNESS = 1.15F;

/// Disabled controls keep a trace of their colour.
constexpr float GREYNESS = 0.88F;

// Remembers whether a texture's pixels are all opaque. The empty `revision` equals no real one, so
// the first look-up does the scan.
struct Opacity {
    std::optional<std::uint32_t> revision;
    bool isOpaque = false;
};

float Area(const Rect& rect) {
    return rect.size.x * rect.size.y;
}

float ScreenArea() {
    return Area({{}, Vec2(Screen::Current().size)});
}

// Four texels per pixel give level 2: 4 and 2 exceed the limit and are halved, 1 does not.
int LevelFor(float texelsPerPixel) {
    int level = 0;
    for (; texelsPerPixel > DENSEST_TEXELS && level < DEEPEST_LEVEL; texelsPerPixel /= 2) {
        ++level;
    }
    return level;
}

// Additive graphics get alpha 0: with the device's blend function the target is then kept whole
// and the colour is added to it. It also means that `IsOpaque` never accepts them.
Vec4 Premultiplied(Color color, const PlacedGraphic& placed) {
    color = color * placed.context.tint;
    const float alpha = Clamp01(color.a);
    return {Vec3(color.r, color.g, color.b) * alpha, placed.graphic->additive ? 0 : alpha};
}

/// Turns the meshes of graphics into batches.
class Painter {
public:
    void Paint(gpu::Device& device, std::span<const PlacedGraphic> graphics);

    /// The place in the list of the last graphic that hides all before it.
    std::optional<std::size_t> FindCover(gpu::Device& device, std::span<const PlacedGraphic> graphics);

private:
    bool Fill(const PlacedGraphic& placed);
    Rect VisibleBounds(const PlacedGraphic& placed) const;
    bool IsOpaque(gpu::Device& device, const PlacedGraphic& placed) const;
    void PaintTriangles(gpu::Device& device, const PlacedGraphic& placed);
    void PaintGlyph(gpu::Device& device, const PlacedGraphic& placed, const CanvasGlyph& glyph);

    /// Runs a look-up in the atlas, and again after making room.
    template <class LookUp>
    Rect InAtlas(gpu::Device& device, LookUp lookUp) {
        if (const std::optional<Rect> region = lookUp()) {
            return *region;
        }
        // Queued triangles still point at places on the page, so they must be drawn before it is
        // cleared. Callers look up first and add their own triangles afterwards, which keeps the
        // drawing order and the returned region valid. If the second look-up finds no room either,
        // `value()` throws.
        batcher.Flush(device, Screen::Current().size);
        atlas.Clear();
        return lookUp().value();
    }

    Atlas atlas;
    Batcher batcher;
    // Holds the graphic that was filled last; each `Fill` that gets past its first test overwrites
    // it.
    CanvasMesh mesh;
    std::vector<Batcher::Vertex> corners;
};

void Painter::Paint(gpu::Device& device, std::span<const PlacedGraphic> graphics) {
    for (const PlacedGraphic& placed : graphics.subspan(FindCover(device, graphics).value_or(0))) {
        if (Fill(placed)) {
            PaintTriangles(device, placed);
            for (const CanvasGlyph& glyph : mesh.glyphs) {
                PaintGlyph(device, placed, glyph);
            }
        }
    }
    batcher.Flush(device, Screen::Current().size);
    mesh.Clear();
}

std::optional<std::size_t> Painter::FindCover(gpu::Device& device, std::span<const PlacedGraphic> graphics) {
    // One square pixel of slack absorbs rounding: at 1920 x 1080, an area above 2,073,599 counts
    // as all.
    const float nearlyAll = ScreenArea() - 1;
    // Walks from the front to the back; the decrement inside the test lets an unsigned index stop
    // after 0 and handles an empty list.
    for (std::size_t index = graphics.size(); index-- > 0;) {
        const PlacedGraphic& placed = graphics[index];
        // The order matters: the bounds test is cheap and spares most graphics a `Fill`, while
        // `IsOpaque` needs the mesh that `Fill` leaves. Turned graphics are refused because their
        // screen bounds are larger than the area they paint.
        if (placed.toScreen.IsUpright() &&
            Area(placed.toScreen.Bounds(placed.graphic->Bounds())) > nearlyAll && Fill(placed) &&
            placed.graphic->FillsItsBounds() && Area(VisibleBounds(placed)) > nearlyAll &&
            IsOpaque(device, placed)) {
            return index;
        }
    }
    return std::nullopt;
}

/// False when there is nothing to see.
bool Painter::Fill(const PlacedGraphic& placed) {
    const float scale = placed.toScreen.Scale();
    // `isnormal` refuses a scale of zero, infinity or NaN, so the division below gives a usable
    // pixel size.
    if (placed.context.tint.a <= 0 || !std::isnormal(scale) || Area(VisibleBounds(placed)) <= 0) {
        return false;
    }
    mesh.Clear();
    // The length of one screen pixel in the graphic's own units: at scale 2 it is 0.5.
    mesh.pixelSize = 1 / scale;
    RunLogged([&] { placed.graphic->FillMesh(mesh); });
    const auto isSeen = [](const CanvasVertex& vertex) { return vertex.color.a > 0; };
    if (std::ranges::none_of(mesh.vertices, isSeen)) {
        // Dropping the indices skips the triangles alone; glyphs carry their own colours and are
        // still painted.
        mesh.indices.clear();
    }
    return !mesh.indices.empty() || !mesh.glyphs.empty();
}

Rect Painter::VisibleBounds(const PlacedGraphic& placed) const {
    return placed.toScreen.Bounds(placed.graphic->Bounds()).Intersect(placed.context.clip);
}

bool Painter::IsOpaque(gpu::Device& device, const PlacedGraphic& placed) const {
    const auto isSolid = [&](const CanvasVertex& vertex) {
        return Premultiplied(vertex.color, placed).a >= 1;
    };
    if (!std::ranges::all_of(mesh.vertices, isSolid)) {
        return false;
    }
    if (!mesh.texture) {
        return true;
    }
    // Scanning all pixels is slow, so the answer is kept with the texture until its revision
    // changes.
    Opacity& opacity = device.For<Opacity>(mesh.texture);
    if (opacity.revision != mesh.texture->Revision()) {
        const auto isFull = [](Color32 pixel) { return pixel.a == 255; };
        opacity = {mesh.texture->Revision(), std::ranges::all_of(mesh.texture->Pixels(), isFull)};
    }
    return opacity.isOpaque;
}

void Painter::PaintTriangles(gpu::Device& device, const PlacedGraphic& placed) {
    if (mesh.indices.empty()) {
        return;
    }
    // Plain shapes name the atlas page too, though they don't sample it, so that they fall into
    // the same run as atlas pictures and text.
    Batcher::Material material{.texture = &atlas.Page()};
    Rect region{{0, 0}, {1, 1}};
    if (mesh.texture) {
        const int level = LevelFor(mesh.texelsPerUnit * mesh.pixelSize);
        // The size after halving decides: a side of 2000 at level 2 becomes 500 and may enter the
        // atlas, while at level 1 it is 1000 and may not.
        const int longestSide = std::max(mesh.texture->Width(), mesh.texture->Height()) >> level;
        if (mesh.isLive || longestSide > Atlas::LONGEST_SIDE) {
            using Filter = gpu::Sampling::Filter;
            material.texture = &gpu::Uploaded(device, mesh.texture);
            material.sampling = {level > 0 ? Filter::NearestMipmap : Filter::Linear, mesh.repeats};
        } else {
            region = InAtlas(device, [&] { return atlas.Find(mesh.texture, level); });
        }
    }
    // At 1920 x 1080 the visible part must exceed 248,832 square pixels. Grey graphics stay with
    // `Any`, the one shader that can grey them.
    if (!placed.context.isGrey && placed.graphic->FillsItsBounds() &&
        Area(VisibleBounds(placed)) > ScreenArea() * LARGE_SHARE) {
        material.shading = mesh.texture ? Batcher::Shading::Picture : Batcher::Shading::Flat;
        material.blend = !IsOpaque(device, placed);
    }

    // A picture gets no coverage and its texel counts in full; a plain shape gets full coverage
    // and no texel.
    const Vec4 look(0, mesh.texture ? 0 : 1, mesh.texture ? 1 : 0, placed.context.isGrey ? GREYNESS : 0);
    corners.clear();
    for (const CanvasVertex& vertex : mesh.vertices) {
        corners.push_back({placed.toScreen.Apply(vertex.position), region.min + region.size * vertex.uv,
                           Premultiplied(vertex.color, placed), look});
    }
    batcher.Add(material, corners, mesh.indices, placed.context.clip);
}

void Painter::PaintGlyph(gpu::Device& device, const PlacedGraphic& placed, const CanvasGlyph& glyph) {
    const GlyphImage& image = **glyph.image;
    if (image.distances.empty()) {
        return;
    }
    const float unitsPerTexel = glyph.size / GlyphImage::PIXELS_PER_EM;
    const float pixelsPerTexel = unitsPerTexel / mesh.pixelSize;
    // Width of the soft edge in texels. At 2 pixels per texel it is 1 / 2.3, about 0.43 texels or
    // 0.87 pixels.
    const float fade = 1 / (pixelsPerTexel * GLYPH_SHARPNESS);
    // The cap keeps the grown outline and the outer half of its fade within the reach of the
    // distance field.
    const float growth = std::min(glyph.growth / unitsPerTexel, GlyphImage::SPREAD - 0.5F - fade / 2);
    // With no growth, coverage is one half at a stored alpha of 0.5. Growth moves that point
    // outwards, to an alpha of 0.5 - growth / (2 * SPREAD).
    const float gain = 2 * GlyphImage::SPREAD / fade;
    const Vec4 look(gain, 0.5F - gain / 2 + std::max(growth, 0.0F) / fade, 0,
                    placed.context.isGrey ? GREYNESS : 0);

    // Most of the field around the ink would only be drawn as nothing.
    const Vec2 size(image.width, image.height);
    const float unused = std::max(GlyphImage::SPREAD - growth - fade, 0.0F);
    const Rect used{Vec2(unused), size - 2 * unused};

    Affine toScreen = placed.toScreen;
    // The pen is placed before the slant is applied; the other way round, the slant would also
    // shift the pen sideways by its height.
    toScreen.origin = toScreen.Apply(glyph.pen);
    toScreen.yAxis += toScreen.xAxis * glyph.slant;
    if (placed.toScreen.IsUpright()) {
        // Upright text gets its baseline on a whole pixel row; x keeps its fraction, so spacing
        // stays even.
        toScreen.origin.y = std::round(toScreen.origin.y);
    }
    const Rect region = InAtlas(device, [&] { return atlas.Find(*glyph.image); });
    const auto corner = [&](Vec2 at) {
        // Position and texture coordinate come from the same texel, so trimming the border does
        // not stretch the glyph.
        const Vec2 texel = used.min + used.size * at;
        return Batcher::Vertex{toScreen.Apply((image.origin + texel) * unitsPerTexel),
                               region.min + region.size * texel / size, Premultiplied(glyph.color, placed),
                               look};
    };
    constexpr std::array<std::uint32_t, 6> QUAD{0, 1, 2, 0, 2, 3};
    batcher.Add({.texture = &atlas.Page()},
                std::array{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})}, QUAD,
                placed.context.clip);
}

}  // namespace

void DrawCanvases(gpu::Device& device, CameraDepths depths) {
    DrawPlaced(device, PlaceGraphics(depths));
}

bool CanvasesCoverScreen(gpu::Device& device, CameraDepths depths) {
    return PlacedCoverScreen(device, PlaceGraphics(depths));
}

void DrawPlaced(gpu::Device& device, std::span<const PlacedGraphic> graphics) {
    // An empty list returns before the batcher is touched, so viewport and scissor stay as they
    // were.
    if (!graphics.empty()) {
        device.Shared<Painter>().Paint(device, graphics);
    }
}

bool PlacedCoverScreen(gpu::Device& device, std::span<const PlacedGraphic> graphics) {
    return device.Shared<Painter>().FindCover(device, graphics).has_value();
}

}  // namespace qf
