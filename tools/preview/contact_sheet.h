/// Lays pictures out in a grid, each with its caption.
#pragma once

#include <span>

#include "tools/preview/studio.h"

namespace qf::preview {

struct SheetLayout {
    Vec2i cell;
    int columns = 1;

    static SheetLayout For(const Request& request, int pictureCount);
};

/// Uses the current host, and clears its world.
Ref<Texture> DrawContactSheet(std::span<const Shot> shots, const SheetLayout& layout);

}  // namespace qf::preview
