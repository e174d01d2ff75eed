/// Draws what a camera sees.
#pragma once

#include "engine/gpu/device.h"
#include "engine/gpu/render_target.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

namespace qf {

/// Needs no graphics device.
DrawList CollectDraws(const Camera& camera);

/// Draws into the camera's own target, or else over its part of `screen`. Leaves `screen` bound.
void DrawCamera(gpu::Device& device, const Camera& camera, const gpu::RenderTarget& screen);

}  // namespace qf
