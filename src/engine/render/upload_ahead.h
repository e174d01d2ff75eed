/// Pictures put in video memory ahead of the frame that first shows them.
#pragma once

#include <span>

#include "engine/assets/texture.h"
#include "engine/gpu/device.h"

namespace qf {

/// Has each picture that is still alive uploaded before the next frame draws, so that one a renderer
/// switches to later (a cat's other faces, first shown at a goal) makes no frame of play wait for it.
void UploadAhead(std::span<const Ref<Texture>> pictures);

/// Uploads what `UploadAhead` asked for; called once a frame, before anything is drawn.
void UploadWaiting(gpu::Device& device);

}  // namespace qf
