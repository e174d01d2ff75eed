#include "engine/gpu/texture_cache.h"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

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

/// `channel * alpha / 255`, rounded, without a division or a branch, since whole pictures go through it
/// on upload. Alpha 0 gives black and alpha 255 keeps the channel.
std::uint8_t TimesAlpha(unsigned channel, unsigned alpha) {
    const unsigned product = (channel * alpha) + (FULL / 2);
    return static_cast<std::uint8_t>((product + 1 + (product >> 8)) >> 8);
}

std::vector<Color32> Premultiplied(const Texture& texture) {
    const std::span<const Color32> source = texture.Pixels();
    std::vector<Color32> pixels(source.size());
    for (std::size_t at = 0; at < source.size(); ++at) {
        const Color32 pixel = source[at];
        pixels[at] = {TimesAlpha(pixel.r, pixel.a), TimesAlpha(pixel.g, pixel.a),
                      TimesAlpha(pixel.b, pixel.a), pixel.a};
    }
    return pixels;
}

/// Hands `upload` the texture's pixels with premultiplied alpha. An opaque picture, such as a cat's coat,
/// is the same either way and goes as it is, without a copy.
template <class Upload>
void WithPremultiplied(const Texture& texture, Upload upload) {
    const std::span<const Color32> pixels = texture.Pixels();
    if (std::ranges::all_of(pixels, [](Color32 pixel) { return pixel.a == FULL; })) {
        upload(pixels.data());
    } else {
        upload(Premultiplied(texture).data());
    }
}

}  // namespace

GpuTexture& Uploaded(Device& device, const Ref<const Texture>& texture) {
    if (!texture) {
        return device.Shared<White>().texture;
    }
    Copy& copy = device.For<Copy>(texture);
    if (!copy.texture) {
        WithPremultiplied(*texture, [&](const Color32* pixels) {
            copy.texture.emplace(texture->Size(), GpuTexture::Format::Rgba, pixels);
        });
    } else if (copy.revision != texture->Revision()) {
        WithPremultiplied(*texture, [&](const Color32* pixels) {
            copy.texture->Write({0, 0}, texture->Size(), pixels);
        });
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
