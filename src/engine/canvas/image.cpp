/*
 * Builds the mesh of a sprite or plain colour in one of four ways: a radial sector, nine slices,
 * tiles or a single rectangle. `FillMesh` picks the way from `fill`, `type` and the sprite; the
 * last three go through `Patches`, which cuts each piece to the filled part. `IsHitAt` fills a
 * mesh of its own to find the texel under a touch, so a change to the drawing changes the hit area
 * as well.
 */
#include "engine/canvas/image.h"

#include <algorithm>
#include <array>
#include <glm/common.hpp>
#include <numbers>
#include <vector>

namespace qf {
namespace {

constexpr Rect WHOLE{{0, 0}, {1, 1}};

/// Keeps the number of tiles within reason.
constexpr float SMALLEST_TILE = 8;

/// Adds the parts of a picture, each cut to the share of the image that is filled.
struct Patches {
    // Cuts the texture coordinates in proportion, so a partly filled picture is cropped rather
    // than squeezed. A rect 100 wide that is kept up to 25 shows the first quarter of its `uv`.
    // Empty pieces, such as the column of a border of width 0, are dropped before the division by
    // their size.
    void Add(const Rect& rect, const Rect& uv) const {
        const Rect kept = rect.Intersect(window);
        if (kept.size.x > 0 && kept.size.y > 0) {
            const Vec2 uvPerUnit = uv.size / rect.size;
            mesh.AddRect(kept, color, {uv.min + (kept.min - rect.min) * uvPerUnit, kept.size * uvPerUnit});
        }
    }

    CanvasMesh& mesh;
    Color color;
    // The filled part of the image; nothing is drawn outside it.
    Rect window;
};

// Right and Up keep the low edge in place and grow from there; Left and Down move `min` so that
// the high edge stays. Radial fills come out cut in height, which does no harm: below a full
// amount `AddSector` ignores this rect, and at 1 it is whole.
Rect FilledPart(const Rect& rect, Image::Fill fill, float amount) {
    using enum Image::Fill;
    const int axis = fill == Right || fill == Left ? 0 : 1;
    Rect part = rect;
    part.size[axis] *= amount;
    if (fill == Left || fill == Down) {
        part.min[axis] = rect.Max()[axis] - part.size[axis];
    }
    return part;
}

void AddSlices(const Patches& patches, const Rect& rect, const Sprite& sprite, float scale) {
    const Vec2 low(sprite.slice[0], sprite.slice[1]);
    const Vec2 high(sprite.slice[2], sprite.slice[3]);
    for (const int axis : {0, 1}) {
        // Borders that don't fit shrink alike along both axes, which keeps round corners round.
        scale *= Progress(rect.size[axis], (low[axis] + high[axis]) * scale);
    }
    // Nothing can be drawn at this scale, and the next line would divide by it.
    if (scale <= 0) {
        return;
    }
    patches.mesh.texelsPerUnit = sprite.scale / scale;
    // The four lines along each axis bound three columns and three rows. Corners keep their scaled
    // size, while the pieces between them stretch to take up what is left.
    const std::array<Vec2, 4> edges{rect.min, rect.min + low * scale, rect.Max() - high * scale, rect.Max()};
    const std::array<Vec2, 4> uvs{Vec2(0), low / sprite.Size(), 1.0F - high / sprite.Size(), Vec2(1)};
    const auto cell = [](const std::array<Vec2, 4>& lines, int column, int row) {
        const Vec2 min(lines[column].x, lines[row].y);
        return Rect{min, Vec2(lines[column + 1].x, lines[row + 1].y) - min};
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            patches.Add(cell(edges, column, row), cell(uvs, column, row));
        }
    }
}

void AddTiles(const Patches& patches, const Rect& rect, const Sprite& sprite, float scale) {
    const Vec2 tile = glm::max(sprite.Size() * scale, SMALLEST_TILE);
    patches.mesh.texelsPerUnit = static_cast<float>(sprite.texture->Width()) / tile.x;
    // Tiles start at `rect.min` and may reach past the far edges, where the window cuts them. A
    // width of 250 with tiles of 100 takes 3 columns, and the last shows half of its picture.
    for (int row = 0; row < ToInt(std::ceil(rect.size.y / tile.y)); ++row) {
        for (int column = 0; column < ToInt(std::ceil(rect.size.x / tile.x)); ++column) {
            patches.Add({rect.min + tile * Vec2(column, row), tile}, WHOLE);
        }
    }
}

/// Sweeps `amount` of a turn from the top; `side` is 1 for clockwise and -1 for the other way.
void AddSector(CanvasMesh& mesh, const Rect& rect, Color color, float amount, float side) {
    const auto onEdge = [&](float turns) {
        const float angle = turns * 2 * std::numbers::pi_v<float>;
        const Vec2 ray(std::sin(angle) * side, std::cos(angle));
        // Dividing by the longer component pushes the ray out to the border of the unit square: 0
        // turns gives (0.5, 1), the middle of the top, and an eighth of a turn clockwise gives the
        // corner (1, 1).
        const Vec2 uv = 0.5F + 0.5F * ray / std::max(std::abs(ray.x), std::abs(ray.y));
        return CanvasVertex{rect.min + rect.size * uv, color, uv};
    };
    std::vector<CanvasVertex> fan{{rect.Center(), color, Vec2(0.5F)}, onEdge(0)};
    // Corners that the sweep has passed must be in the fan, or its edge would cut straight across
    // them. Half a turn passes two, which makes five vertices with the centre, the start and the
    // end.
    for (const float corner : {0.125F, 0.375F, 0.625F, 0.875F}) {
        if (corner < amount) {
            fan.push_back(onEdge(corner));
        }
    }
    fan.push_back(onEdge(amount));
    mesh.AddFan(fan);
}

}  // namespace

QF_COMPONENT(Image);

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", sprite);
    fields("type", type);
    fields("sliceScale", sliceScale);
    fields("solid", solid);
    fields("preserveAspect", preserveAspect);
    fields("fill", fill);
    fields("fillAmount", fillAmount);
    fields("alphaHitThreshold", alphaHitThreshold);
}

void Image::FillMesh(CanvasMesh& mesh) const {
    const Sprite* shown = Shown();
    const Rect rect = DrawnRect();
    const bool isWaiting = shown == nullptr && !solid && color.WithAlpha(1) == Color::WHITE;
    // An empty rect must stop here, since the density below divides by its size.
    if (isWaiting || fillAmount <= 0 || rect.size.x <= 0 || rect.size.y <= 0) {
        return;
    }
    if (shown != nullptr) {
        const Vec2 density = Vec2(shown->texture->Size()) / rect.size;
        mesh.texture = shown->texture;
        // The value for a stretched picture; `AddSlices` and `AddTiles` replace it with their own.
        mesh.texelsPerUnit = std::min(density.x, density.y);
    }
    const Patches patches{mesh, color, FilledPart(rect, fill, Clamp01(fillAmount))};
    // Relies on the radial values standing last in `Fill`. A partial radial fill comes before
    // `type`, so a sliced or tiled sprite is stretched whole while it sweeps and regains its
    // borders or tiles at 1.
    if (fill >= Fill::Clockwise && fillAmount < 1) {
        AddSector(mesh, rect, color, fillAmount, fill == Fill::Clockwise ? 1 : -1);
    } else if (shown != nullptr && type == Type::Sliced && shown->IsSliced()) {
        AddSlices(patches, rect, *shown, sliceScale);
    } else if (shown != nullptr && type == Type::Tiled) {
        AddTiles(patches, rect, *shown, sliceScale);
    } else {
        patches.Add(rect, WHOLE);
    }
}

bool Image::FillsItsBounds() const {
    // A partial fill leaves some of the node bare, and a kept aspect can leave bands at two sides.
    return fillAmount >= 1 && !preserveAspect;
}

bool Image::IsHitAt(Vec2 point) const {
    const Sprite* shown = Shown();
    if (alphaHitThreshold <= 0 || shown == nullptr) {
        return Graphic::IsHitAt(point);
    }
    // The mesh knows where each texel went, however the sprite is sliced or tiled.
    CanvasMesh mesh;
    FillMesh(mesh);
    // Empty where the mesh has nothing, such as the part not yet filled, and touches pass through
    // there.
    const std::optional<Vec2> uv = mesh.UvAt(point);
    if (!uv) {
        return false;
    }
    const Vec2 texel = *uv * Vec2(shown->texture->Size());
    return Color::From(shown->texture->Pixel(ToInt(texel.x), ToInt(texel.y))).a >= alphaHitThreshold;
}

void Image::SetNativeSize() {
    if (const Sprite* shown = Shown()) {
        GetNode().SetSize(shown->Size());
    }
}

Rect Image::DrawnRect() const {
    const Rect rect = GetNode().LocalRect();
    const Sprite* shown = Shown();
    if (!preserveAspect || shown == nullptr) {
        return rect;
    }
    const Vec2 room = rect.size / shown->Size();
    // The tighter axis decides: a 50 x 50 sprite in a 200 x 100 node has room for 4 and 2 times
    // its size, so it is drawn at 100 x 100 in the centre.
    const Vec2 size = shown->Size() * std::min(room.x, room.y);
    return {rect.Center() - size * 0.5F, size};
}

}  // namespace qf
