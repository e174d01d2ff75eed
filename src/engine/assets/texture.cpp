/*
 * Builds textures from pixels or picture files, writes them out as PNG, and wraps them in sprites.
 * Pixels run from the bottom row up, so encoding flips them into the top-first order of SDL
 * surfaces. A sprite takes its pixels from the texture asset of the same key, but its settings
 * from the PNG bytes themselves. Once an upload has dropped the pixels, reading or editing them
 * fails.
 */
#include "engine/assets/texture.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/base/data_tree.h"

namespace qf {
namespace {

constexpr int MAX_SIDE = 16384;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The filling constructor calls this in its initializer, so a bad size throws before any memory is
// taken. With both sides at most 16384, the product is at most 268,435,456.
std::size_t PixelCount(Vec2i size) {
    if (size.x <= 0 || size.y <= 0 || size.x > MAX_SIDE || size.y > MAX_SIDE) {
        Fail("a texture cannot be {} x {}", size.x, size.y);
    }
    return static_cast<std::size_t>(size.x) * size.y;
}

Surface Checked(SDL_Surface* surface) {
    if (surface == nullptr) {
        Fail("unusable picture: {}", SDL_GetError());
    }
    return {surface, &SDL_FreeSurface};
}

/// Surfaces keep their top row first.
void* RowFromBottom(const SDL_Surface& surface, int y) {
    // In a surface of 3 rows, y 0 gives row 2 and y 2 gives row 0. The step is `pitch` rather than
    // the width, since SDL may pad its rows.
    return static_cast<char*>(surface.pixels) +
           static_cast<std::ptrdiff_t>(surface.h - 1 - y) * surface.pitch;
}

/// The text of the PNG's "sprite" chunk, where the baker puts the settings; empty when it has none.
std::string_view SpriteSettings(std::string_view png) {
    constexpr std::size_t SIGNATURE = 8;
    // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte checksum; the length counts
    // the data alone.
    constexpr std::size_t FRAMING = 12;
    constexpr std::string_view PREFIX{"tEXtsprite\0", 11};
    for (std::size_t at = SIGNATURE; at + FRAMING <= png.size();) {
        std::size_t length = 0;
        for (const unsigned char byte : png.substr(at, 4)) {
            length = length << 8 | byte;
        }
        // Type and data together. Settings of 10 characters give a length of 17, as the keyword
        // and its zero byte count too; this view then has 21 bytes, of which the prefix takes 11.
        const std::string_view chunk = png.substr(at + 4, length + 4);
        if (chunk.starts_with(PREFIX)) {
            return chunk.substr(PREFIX.size());
        }
        at += length + FRAMING;
    }
    return {};
}

template <class Vector>
void ReadVector(const DataTree* list, Vector& vector) {
    for (int axis = 0; list != nullptr && axis < Vector::length(); ++axis) {
        vector[axis] = list->Items().at(axis).AsFloat();
    }
}

}  // namespace

Texture::Texture(Vec2i size, Color32 fill) : size(size), pixels(PixelCount(size), fill) {}

Texture::Texture(Vec2i size, std::vector<Color32> values) : size(size), pixels(std::move(values)) {
    if (pixels.size() != PixelCount(size)) {
        Fail("{} pixels do not fill {} x {}", pixels.size(), size.x, size.y);
    }
}

Ref<Texture> Texture::FromAsset(const AssetFile& file) {
    Ref<Texture> texture = Decode(file.bytes);
    texture->name = file.key;
    return texture;
}

std::string Texture::EncodePng() const {
    [[maybe_unused]] static const int codecs = IMG_Init(IMG_INIT_PNG);
    const std::span<const Color32> readable = Pixels();
    const Surface surface =
        Checked(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 0, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < size.y; ++y) {
        std::memcpy(RowFromBottom(*surface, y), &readable[static_cast<std::size_t>(y) * size.x],
                    size.x * sizeof(Color32));
    }
    // Even noise, which does not compress, stays below twice its raw size plus the headers.
    constexpr std::size_t HEADERS = 1024;
    std::string png(readable.size() * sizeof(Color32) * 2 + HEADERS, '\0');
    const Stream stream(SDL_RWFromMem(png.data(), ToInt(png.size())), &SDL_RWclose);
    // The 0 leaves the stream open, because its position is still needed as the size of the PNG.
    if (!stream || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) {
        Fail("cannot encode the picture: {}", SDL_GetError());
    }
    png.resize(SDL_RWtell(stream.get()));
    return png;
}

void Texture::FailUnreadable() const {
    Fail("the picture \"{}\" is only in video memory", name);
}

Color32 Texture::Pixel(int x, int y) const {
    if (pixelsGone) {
        FailUnreadable();
    }
    // In a 4 x 3 picture, (-1, 5) is clamped to (0, 2) and reads index 8.
    return pixels[static_cast<std::size_t>(std::clamp(y, 0, size.y - 1)) * size.x +
                  std::clamp(x, 0, size.x - 1)];
}

std::span<Color32> Texture::EditPixels() {
    if (pixelsGone) {
        FailUnreadable();
    }
    ++revision;
    return pixels;
}

void Texture::OnUploaded() const {
    if (onlyInVideoMemory && !pixelsGone) {
        // Swapping with an empty vector hands the memory back, where `clear` would keep the
        // capacity.
        std::vector<Color32>().swap(pixels);
        pixelsGone = true;
    }
}

Ref<Sprite> Sprite::FromAsset(const AssetFile& file) {
    Ref<Sprite> sprite = Of(Assets::Get<Texture>(file.key));
    const DataTree settings = DataTree::Parse(SpriteSettings(file.bytes));
    ReadVector(settings.Find("slice"), sprite->slice);
    ReadVector(settings.Find("pivot"), sprite->pivot);
    // `Sprite::Size` divides by the scale, so zero or a negative value leaves the default of 1.
    if (const DataTree* scale = settings.Find("scale"); scale != nullptr && scale->AsFloat() > 0) {
        sprite->scale = scale->AsFloat();
    }
    return sprite;
}

Ref<Sprite> Sprite::Of(Ref<Texture> texture) {
    auto sprite = std::make_shared<Sprite>();
    // The name has to be copied before the next line moves the texture away.
    sprite->name = texture->name;
    sprite->texture = std::move(texture);
    return sprite;
}

Ref<Sprite> Sprite::WithTexture(Ref<Texture> replacement) const {
    auto sprite = std::make_shared<Sprite>(*this);
    sprite->texture = std::move(replacement);
    return sprite;
}

}  // namespace qf
