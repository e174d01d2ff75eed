#include "engine/render/upload_ahead.h"

#include <memory>
#include <vector>

#include "engine/gpu/texture_cache.h"

namespace qf {
namespace {

/// Main thread only, as is all drawing. Held weakly: a picture let go of meanwhile needs no upload.
std::vector<std::weak_ptr<const Texture>>& Waiting() {
    static std::vector<std::weak_ptr<const Texture>> waiting;
    return waiting;
}

}  // namespace

void UploadAhead(std::span<const Ref<Texture>> pictures) {
    for (const Ref<Texture>& picture : pictures) {
        if (picture) {
            Waiting().emplace_back(picture);
        }
    }
}

void UploadWaiting(gpu::Device& device) {
    std::vector<std::weak_ptr<const Texture>> due;
    due.swap(Waiting());
    for (const std::weak_ptr<const Texture>& picture : due) {
        if (const Ref<const Texture> alive = picture.lock()) {
            gpu::Uploaded(device, alive);
        }
    }
}

}  // namespace qf
