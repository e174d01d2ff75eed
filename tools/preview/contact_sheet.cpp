/*
 * Works out a grid for a number of pictures, then draws them with captions as canvas nodes and
 * captures the result as one texture. The layout is computed first, because its cell size is also
 * the size at which pictures are meant to be taken. Drawing empties the world and resizes the
 * screen, so it has to come after the last picture.
 */
#include "tools/preview/contact_sheet.h"

#include <algorithm>

#include "engine/base/screen.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/raw_image.h"
#include "engine/canvas/text.h"

namespace qf::preview {
namespace {

const Vec2i SINGLE_SIZE{1280, 720};
constexpr int SHEET_WIDTH = 1800;
constexpr int SMALLEST_CELL = 96;
constexpr int LARGEST_CELL = 600;
constexpr float SHEET_ASPECT = 1.6F;
constexpr int CAPTION_HEIGHT = 24;
constexpr float CAPTION_SIZE = 15;
constexpr int GAP = 2;

/// `corner` is measured from the sheet's top left, downwards.
Node& AddBox(const Handle<Node>& sheet, Vec2i corner, Vec2i size) {
    Node& box = *Node::Create("Box", sheet);
    // Anchor and pivot share the top left corner, where positions grow upwards, hence the negated
    // y.
    box.SetAnchors({0, 1}, {0, 1});
    box.SetPivot({0, 1});
    box.SetAnchoredPosition({corner.x, -corner.y});
    box.SetSize(size);
    return box;
}

}  // namespace

SheetLayout SheetLayout::For(const Request& request, int pictureCount) {
    // Aims at a sheet wider than tall: 12 pictures give sqrt(19.2) = 4.4, so 5 columns of 360
    // pixels. The count must be positive, since the width is divided by the columns.
    const int even = ToInt(std::ceil(std::sqrt(static_cast<float>(pictureCount) * SHEET_ASPECT)));
    // With several frames, each row holds the moments of one setup.
    const int columns = request.columns > 0 ? request.columns : request.frames > 1 ? request.frames : even;
    const Vec2i fitting(std::clamp(SHEET_WIDTH / columns, SMALLEST_CELL, LARGEST_CELL));
    const Vec2i cell = request.size.x > 0 ? request.size : pictureCount == 1 ? SINGLE_SIZE : fitting;
    return {cell, std::min(columns, pictureCount)};
}

Ref<Texture> DrawContactSheet(std::span<const Shot> shots, const SheetLayout& layout) {
    const int count = static_cast<int>(shots.size());
    const Vec2i pitch = layout.cell + Vec2i(GAP, CAPTION_HEIGHT);
    // Rounds the rows up: 7 pictures in 3 columns need (7 + 2) / 3 = 3.
    const Vec2i size = pitch * Vec2i(layout.columns, (count + layout.columns - 1) / layout.columns);
    ClearWorld();
    Screen::Current().Resize(size);
    const Handle<Node> sheet = Node::Create("Sheet");
    // Matching the screen size makes one canvas unit one pixel.
    sheet->AddComponent<CanvasScaler>()->referenceResolution = size;
    sheet->AddComponent<Canvas>();

    for (int index = 0; index < count; ++index) {
        const Vec2i corner = pitch * Vec2i(index % layout.columns, index / layout.columns);
        AddBox(sheet, corner, layout.cell).AddComponent<RawImage>()->texture = shots[index].picture;
        Text& caption = *AddBox(sheet, corner + Vec2i(0, layout.cell.y), {layout.cell.x, CAPTION_HEIGHT})
                             .AddComponent<Text>();
        caption.size = CAPTION_SIZE;
        caption.color = Color::WHITE;
        caption.wrap = false;
        caption.SetPlainText(shots[index].caption);
    }
    Host::Current().Step();
    return Host::Current().Capture();
}

}  // namespace qf::preview
