/// Draws one frame: all cameras and canvases, in their order.
#pragma once

#include "engine/base/math.h"
#include "engine/gpu/device.h"
#include "engine/gpu/render_target.h"

namespace qf {

/// `screen` has the size of `Screen::Current()`, and is cleared to `blank` first.
void DrawFrame(gpu::Device& device, const gpu::RenderTarget& screen, Color blank);

}  // namespace qf
