/// Draws the canvases, in as few draw calls as their pictures allow.
#pragma once

#include "engine/canvas/placement.h"
#include "engine/gpu/device.h"

namespace qf {

/// Draws over what the bound target holds; the target has the size of `Screen::Current()`.
void DrawCanvases(gpu::Device& device, CameraDepths depths = {});

/// Whether an opaque picture on one of those canvases hides everything that is drawn before them.
bool CanvasesCoverScreen(gpu::Device& device, CameraDepths depths = {});

}  // namespace qf
