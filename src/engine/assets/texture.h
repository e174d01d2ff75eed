/// Pictures in main memory: `Texture` is the pixels, `Sprite` says how the canvas shows them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/base/math.h"

namespace qf {

/// RGBA8 with straight alpha; row 0 is the bottom row.
class Texture {
public:
    explicit Texture(Vec2i size, Color32 fill = {});
    /// Throws when `pixels` does not hold exactly width times height values.
    Texture(Vec2i size, std::vector<Color32> pixels);

    static Ref<Texture> FromAsset(const AssetFile& file);
    /// Decodes PNG or JPEG, on any thread; throws on anything else.
    static Ref<Texture> Decode(std::string_view bytes);

    std::string EncodePng() const;

    Vec2i Size() const { return size; }
    int Width() const { return size.x; }
    int Height() const { return size.y; }

    /// Throws when the picture is no longer readable.
    std::span<const Color32> Pixels() const {
        if (pixelsGone) [[unlikely]] {
            FailUnreadable();
        }
        return pixels;
    }
    /// Coordinates outside the picture read its nearest edge. Throws when the picture is no longer readable.
    Color32 Pixel(int x, int y) const;

    /// The pixels for writing; the picture is uploaded again before it is next drawn. Throws when the
    /// picture is no longer readable.
    std::span<Color32> EditPixels();
    std::uint32_t Revision() const { return revision; }

    /// For a picture that from now on only the graphics device reads, such as a cat's composed coat: its
    /// pixels leave main memory once they have been uploaded, and it can be neither read nor edited after.
    void KeepOnlyInVideoMemory() { onlyInVideoMemory = true; }
    bool IsReadable() const { return !pixelsGone; }
    /// Called by the uploader once the pixels are in video memory.
    void OnUploaded() const;

    std::string name;

private:
    [[noreturn]] void FailUnreadable() const;

    Vec2i size;
    /// Only let go of by `OnUploaded`, which changes nothing that is drawn.
    mutable std::vector<Color32> pixels;
    std::uint32_t revision = 0;
    bool onlyInVideoMemory = false;
    /// Written only for pictures kept in video memory, which no other thread reads once they are made.
    mutable bool pixelsGone = false;
};

struct Sprite {
    Ref<Texture> texture;
    /// The nine-slice borders in design units: left, bottom, right, top.
    Vec4 slice;
    Vec2 pivot{0.5F, 0.5F};
    /// Pixels per design unit.
    float scale = 1;
    std::string name;

    static Ref<Sprite> FromAsset(const AssetFile& file);
    /// A sprite over the whole of `texture`.
    static Ref<Sprite> Of(Ref<Texture> texture);

    /// The natural size in design units.
    Vec2 Size() const { return Vec2(texture->Size()) / scale; }
    bool IsSliced() const { return slice != Vec4(0); }

    /// The same settings over other pixels, such as a merge of this sprite's texture with another.
    Ref<Sprite> WithTexture(Ref<Texture> replacement) const;
};

}  // namespace qf
