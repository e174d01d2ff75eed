/// The copies in video memory of the game's textures.
#pragma once

#include "engine/assets/texture.h"
#include "engine/gpu/device.h"
#include "engine/gpu/gpu_texture.h"
#include "engine/gpu/render_target.h"

namespace qf::gpu {

/// The texture with premultiplied alpha, uploaded when it is new or was edited; white for null.
/// The reference is good for the rest of the frame.
GpuTexture& Uploaded(Device& device, const Ref<const Texture>& texture);

/// A target that draws into what `Uploaded` gives for the texture. Its pixels in main memory stay as they
/// are.
RenderTarget& TargetOf(Device& device, const Ref<const Texture>& texture);

/// What a target holds, as a picture with straight alpha.
Ref<Texture> ReadBack(const RenderTarget& target);

}  // namespace qf::gpu
