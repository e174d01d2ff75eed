#include "engine/gpu/texture_cache.h"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "engine/assets/premultiply.h"

namespace qf::gpu {
namespace {

constexpr int FULL = 255;

struct Copy {
    std::optional<GpuTexture> texture;
    std::optional<RenderTarget> target;
    std::uint32_t revision = 0;
};

struct White {
    GpuTexture texture{{1, 1}, GpuTexture::Format::Rgba, "\xFF\xFF\xFF\xFF"};
};

void ScaleColor(Color32& pixel, int numerator, int denominator) {
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
        *channel =
            static_cast<std::uint8_t>(std::min((*channel * numerator + denominator / 2) / denominator, FULL));
    }
}

/// Makes or rewrites the copy of the texture, with premultiplied alpha. A picture with see-through pixels
/// goes in bands of rows through one small buffer, which stays in the processor's cache and spares a copy
/// of the whole picture; an opaque one, such as a cat's coat, is the same either way and goes as it is.
void WritePremultiplied(std::optional<GpuTexture>& copy, const Texture& texture) {
    const std::span<const Color32> pixels = texture.Pixels();
    if (std::ranges::all_of(pixels, [](Color32 pixel) { return pixel.a == FULL; })) {
        if (copy) {
            copy->Write({0, 0}, texture.Size(), pixels.data());
        } else {
            copy.emplace(texture.Size(), GpuTexture::Format::Rgba, pixels.data());
        }
        return;
    }
    if (!copy) {
        copy.emplace(texture.Size(), GpuTexture::Format::Rgba);
    }
    constexpr std::size_t BAND_PIXELS = 1 << 16;
    thread_local std::vector<Color32> band(BAND_PIXELS);
    const auto width = static_cast<std::size_t>(texture.Width());
    const int rows = static_cast<int>(std::max<std::size_t>(BAND_PIXELS / width, 1));
    if (width > BAND_PIXELS) {
        band.resize(width);
    }
    for (int row = 0; row < texture.Height(); row += rows) {
        const int height = std::min(rows, texture.Height() - row);
        Premultiply(
            pixels.subspan(static_cast<std::size_t>(row) * width, static_cast<std::size_t>(height) * width),
            band.data());
        copy->Write({0, row}, {texture.Width(), height}, band.data());
    }
}

}  // namespace

GpuTexture& Uploaded(Device& device, const Ref<const Texture>& texture) {
    if (!texture) {
        return device.Shared<White>().texture;
    }
    Copy& copy = device.For<Copy>(texture);
    if (!copy.texture || copy.revision != texture->Revision()) {
        WritePremultiplied(copy.texture, *texture);
        texture->OnUploaded();
    }
    copy.revision = texture->Revision();
    return *copy.texture;
}

RenderTarget& TargetOf(Device& device, const Ref<const Texture>& texture) {
    GpuTexture& uploaded = Uploaded(device, texture);
    uploaded.MarkChanged();
    Copy& copy = device.For<Copy>(texture);
    if (!copy.target) {
        copy.target.emplace(uploaded);
    }
    return *copy.target;
}

Ref<Texture> ReadBack(const RenderTarget& target) {
    auto picture = std::make_shared<Texture>(target.Size());
    const std::span<Color32> pixels = picture->EditPixels();
    target.Read(pixels.data());
    for (Color32& pixel : pixels) {
        if (pixel.a != 0 && pixel.a != FULL) {
            ScaleColor(pixel, FULL, pixel.a);
        }
    }
    return picture;
}

}  // namespace qf::gpu
