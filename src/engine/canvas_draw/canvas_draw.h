/// Draws the canvases, in as few draw calls as their pictures allow.
#pragma once

#include <span>

#include "engine/canvas/placement.h"
#include "engine/gpu/device.h"

namespace qf {

/// Draws over what the bound target holds; the target has the size of `Screen::Current()`.
void DrawCanvases(gpu::Device& device, CameraDepths depths = {});

/// Whether an opaque picture on one of those canvases hides everything that is drawn before them.
bool CanvasesCoverScreen(gpu::Device& device, CameraDepths depths = {});

/// The same two for graphics placed already, which a frame may then test and draw from one placing.
void DrawPlaced(gpu::Device& device, std::span<const PlacedGraphic> graphics);
bool PlacedCoverScreen(gpu::Device& device, std::span<const PlacedGraphic> graphics);

}  // namespace qf
