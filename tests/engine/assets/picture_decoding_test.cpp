/*
 * Writes PNG and JPEG files in memory with libpng and libjpeg, decodes them through
 * Texture::Decode and compares the pixels with those from SDL_image. Where that library is no
 * measure, as with grey transparency and four-ink JPEGs, the expected colours are spelled out
 * instead. Damaged files must fail with a fitting reason, and several threads decode together to
 * show that they do not disturb one another. Textures keep their bottom row first while files
 * start at the top, so the SDL pixels are flipped before they are compared.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <png.h>
#include <cstdio>
// After <cstdio>, which it needs.
#include <jpeglib.h>

#include <array>
#include <cstring>
#include <functional>
#include <thread>

#include "engine/assets/texture.h"

namespace qf {
namespace {

struct PngKind {
    const char* name;
    int colorType;
    int bitDepth;
    bool interlaced = false;
    /// For a palette: the alpha of each entry; otherwise: whether the file names a transparent colour.
    std::vector<png_byte> transparency;
};

// Odd and unequal, so that mixing up the two shows, and so that rows of less than 8 bits a sample
// end within a byte: 11 samples of 4 bits fill five and a half.
constexpr int WIDTH = 11;
constexpr int HEIGHT = 7;

/// Writes a PNG into `file`.
class PngWriter {
public:
    PngWriter() {
        // libpng is handed the address of the string and calls the lambda for each piece it
        // writes, so this object must stay where it is while writing.
        png_set_write_fn(
            png, &file,
            [](png_structp writer, png_bytep data, png_size_t size) {
                static_cast<std::string*>(png_get_io_ptr(writer))
                    ->append(reinterpret_cast<char*>(data), size);
            },
            nullptr);
    }
    ~PngWriter() { png_destroy_write_struct(&png, &info); }
    // A copy would free the same libpng structs twice.
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    std::string file;
    // Has to stand before info, which is created from it.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
};

/// Each pixel different, across the whole range of the depth, so that a swapped row or channel shows.
std::string WritePng(const PngKind& kind) {
    PngWriter writer;
    png_structp png = writer.png;
    png_infop info = writer.info;
    png_set_IHDR(png, info, WIDTH, HEIGHT, kind.bitDepth, kind.colorType,
                 kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // How many values a sample can take: 2 for 1 bit, 256 for 8 bits, 65536 for 16.
    const int levels = 1 << kind.bitDepth;
    if (kind.colorType == PNG_COLOR_TYPE_PALETTE) {
        std::vector<png_color> palette;
        for (int entry = 0; entry < levels; ++entry) {
            // The casts wrap around at 256. As 37 is odd, no two of up to 256 entries share the
            // same red.
            palette.push_back({static_cast<png_byte>(entry * 37), static_cast<png_byte>(255 - entry * 11),
                               static_cast<png_byte>(entry * 5 + 3)});
        }
        png_set_PLTE(png, info, palette.data(), levels);
        if (!kind.transparency.empty()) {
            // The list may be shorter than the palette. Entries beyond its end are opaque, so
            // {255, 0, 255} makes only entry 1 of 16 transparent.
            png_set_tRNS(png, info, kind.transparency.data(), static_cast<int>(kind.transparency.size()),
                         nullptr);
        }
    } else if (!kind.transparency.empty()) {
        // The colour of the pixel at (1, 0): value 1 in every channel.
        png_color_16 colour{.index = 0, .red = 1, .green = 1, .blue = 1, .gray = 1};
        png_set_tRNS(png, info, nullptr, 0, &colour);
    }
    // Writes the header chunks, so size, palette and transparency must all be set by now.
    png_write_info(png, info);

    const int channels = png_get_channels(png, info);
    const int samples = WIDTH * channels;
    // The extra byte makes room for a row that ends within one: 11 samples of 1 bit need 2 bytes,
    // while 11 / 8 gives 1. The rows start as zeros, which the packing below relies on when it
    // merges bits.
    std::vector<std::vector<png_byte>> rows(HEIGHT, std::vector<png_byte>(samples * kind.bitDepth / 8 + 1));
    for (int y = 0; y < HEIGHT; ++y) {
        for (int sample = 0; sample < samples; ++sample) {
            // The factor is odd and levels is a power of two, so values repeat only after that
            // many samples. An RGB picture of 8 bits has 231 samples, all different; the one after
            // the first is 7919 % 256 = 239.
            const int value = (y * samples + sample) * 7919 % levels;
            auto& row = rows[y];
            if (kind.bitDepth == 16) {
                // PNG stores the high byte of a 16-bit sample first.
                row[sample * 2] = static_cast<png_byte>(value >> 8);
                row[sample * 2 + 1] = static_cast<png_byte>(value);
            } else if (kind.bitDepth == 8) {
                row[sample] = static_cast<png_byte>(value);
            } else {
                const int perByte = 8 / kind.bitDepth;
                // The leftmost sample takes the highest bits: at 4 bits, sample 0 is shifted by 4
                // and sample 1 by 0.
                const int shift = 8 - kind.bitDepth * (sample % perByte + 1);
                row[sample / perByte] |= static_cast<png_byte>(value << shift);
            }
        }
    }
    if (!kind.transparency.empty() && kind.colorType != PNG_COLOR_TYPE_PALETTE) {
        // The named colour appears once.
        const int bytes = std::max(1, kind.bitDepth / 8);
        // Skips one pixel to reach (1, 0) and clears it, then sets the last, lowest byte of each
        // channel to 1. In an RGB row of 8 bits these are bytes 3 to 5.
        std::memset(rows[0].data() + channels * bytes, 0, channels * bytes);
        rows[0][channels * bytes + bytes - 1] = 1;
        if (kind.colorType == PNG_COLOR_TYPE_RGB) {
            rows[0][channels * bytes + bytes * 2 - 1] = 1;
            rows[0][channels * bytes + bytes * 3 - 1] = 1;
        }
    }
    // The rows must not be resized from here on, as libpng reads them through these pointers.
    // Given the whole picture, it makes the passes of an interlaced file by itself.
    std::vector<png_bytep> pointers;
    for (auto& row : rows) {
        pointers.push_back(row.data());
    }
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    return writer.file;
}

/// A file that ends as its pixels begin.
std::string WritePngHeader(png_uint_32 width, png_uint_32 height) {
    PngWriter writer;
    png_structp png = writer.png;
    png_infop info = writer.info;
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // The length is given because the literal begins with zero bytes; without it the string would
    // end before its first character.
    return writer.file + std::string("\0\0\0\0IDAT\x35\xaf\x06\x1e", 12);
}

// Asks the callback for each sample by x, y and channel, and returns the finished file. The
// picture is 33 x 21, so its edges do not fall on the 8-pixel blocks of a JPEG.
std::string WriteJpeg(J_COLOR_SPACE space, int components,
                      const std::function<JSAMPLE(int, int, int)>& sample) {
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    // The error handler has to be in place before the compressor is created, since creating it can
    // already report errors.
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &buffer, &size);
    jpeg.image_width = WIDTH * 3;
    jpeg.image_height = HEIGHT * 3;
    jpeg.input_components = components;
    jpeg.in_color_space = space;
    // The defaults depend on the input colour space, so that is set first. They also reset the
    // quality, which therefore comes after.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, 90, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    std::vector<JSAMPLE> row(jpeg.image_width * components);
    // jpeg_write_scanlines moves next_scanline on, which is what ends this loop.
    while (jpeg.next_scanline < jpeg.image_height) {
        for (JDIMENSION x = 0; x < jpeg.image_width; ++x) {
            for (int channel = 0; channel < components; ++channel) {
                row[x * components + channel] = sample(static_cast<int>(x), jpeg.next_scanline, channel);
            }
        }
        JSAMPROW pointer = row.data();
        jpeg_write_scanlines(&jpeg, &pointer, 1);
    }
    // Flushes what is left; only now do buffer and size describe the whole file.
    jpeg_finish_compress(&jpeg);
    std::string file(reinterpret_cast<char*>(buffer), size);
    jpeg_destroy_compress(&jpeg);
    // libjpeg allocated the buffer but leaves it to the caller, even after the compressor is
    // destroyed. The string above holds its own copy.
    std::free(buffer);
    return file;
}

JSAMPLE Gradient(int x, int y, int channel) {
    // Wraps around within the picture: x = 31, y = 0 gives 248 in channel 0, and x = 32 gives 0.
    return static_cast<JSAMPLE>((x * 8 + y * 5 + channel * 60) % 256);
}

/// What the game read pictures with before, on the main thread alone: the picture library's own loader.
std::vector<Color32> AsSdlReadsIt(const std::string& file) {
    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    // The 1 makes SDL_image close the stream, whether or not loading succeeds.
    SDL_Surface* loaded = IMG_Load_RW(stream, 1);
    EXPECT_NE(loaded, nullptr) << SDL_GetError();
    // An ASSERT cannot be used in a function that returns a value, so a failed load is reported
    // above and gives an empty list.
    if (loaded == nullptr) {
        return {};
    }
    // This format keeps the bytes in the order red, green, blue, alpha on any machine.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    std::vector<Color32> pixels(static_cast<std::size_t>(surface->w) * surface->h);
    for (int y = 0; y < surface->h; ++y) {
        // Copied row by row, because the surface may pad its rows, and upside down: with 7 rows,
        // row 0 here is row 6 of the surface.
        std::memcpy(&pixels[static_cast<std::size_t>(y) * surface->w],
                    static_cast<char*>(surface->pixels) +
                        static_cast<std::ptrdiff_t>(surface->h - 1 - y) * surface->pitch,
                    surface->w * sizeof(Color32));
    }
    SDL_FreeSurface(surface);
    return pixels;
}

std::vector<Color32> Decoded(const std::string& file) {
    const Ref<Texture> texture = Texture::Decode(file);
    const std::span<const Color32> pixels = texture->Pixels();
    // Copies the pixels, as the span only points to them and the local reference to the texture
    // ends here.
    return {pixels.begin(), pixels.end()};
}

TEST(PictureDecodingTest, EveryKindOfPngGivesThePixelsThatThePictureLibraryGave) {
    const std::vector<PngKind> kinds = {
        {"RGBA", PNG_COLOR_TYPE_RGBA, 8},
        {"RGB", PNG_COLOR_TYPE_RGB, 8},
        {"RGB, one colour transparent", PNG_COLOR_TYPE_RGB, 8, false, {1}},
        {"RGBA, 16 bits", PNG_COLOR_TYPE_RGBA, 16},
        {"RGB, 16 bits", PNG_COLOR_TYPE_RGB, 16},
        {"RGBA, interlaced", PNG_COLOR_TYPE_RGBA, 8, true},
        {"RGB, interlaced", PNG_COLOR_TYPE_RGB, 8, true},
        {"palette", PNG_COLOR_TYPE_PALETTE, 8},
        {"palette, 2 bits", PNG_COLOR_TYPE_PALETTE, 2},
        {"palette, one entry transparent", PNG_COLOR_TYPE_PALETTE, 4, false, {255, 0, 255}},
        {"palette, translucent entries", PNG_COLOR_TYPE_PALETTE, 4, false, {255, 128, 0, 30}},
        {"grey", PNG_COLOR_TYPE_GRAY, 8},
        {"grey, 1 bit", PNG_COLOR_TYPE_GRAY, 1},
        {"grey, 4 bits", PNG_COLOR_TYPE_GRAY, 4},
        {"grey and alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8},
        {"grey and alpha, 16 bits", PNG_COLOR_TYPE_GRAY_ALPHA, 16},
    };
    for (const PngKind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const std::string file = WritePng(kind);
        const Ref<Texture> texture = Texture::Decode(file);
        EXPECT_EQ(texture->Size(), Vec2i(WIDTH, HEIGHT));
        EXPECT_EQ(Decoded(file), AsSdlReadsIt(file));
    }
}

TEST(PictureDecodingTest, AGreyPngsTransparentValueIsTransparent) {
    // The picture library gave such files colours that they do not have.
    const Ref<Texture> texture = Texture::Decode(WritePng({"grey", PNG_COLOR_TYPE_GRAY, 8, false, {1}}));
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            const Color32 pixel = texture->Pixel(x, y);
            SCOPED_TRACE(testing::Message() << x << ", " << y);
            EXPECT_EQ(pixel.g, pixel.r);
            EXPECT_EQ(pixel.b, pixel.r);
            // Compared by value instead of by place, so each pixel holding 1 must be clear and
            // each other one opaque.
            EXPECT_EQ(pixel.a, pixel.r == 1 ? 0 : 255);
        }
    }
    // The pixel written at (1, 0) in the file's top row lies in the last row of the texture.
    EXPECT_EQ(texture->Pixel(1, HEIGHT - 1), (Color32{1, 1, 1, 0}));
}

TEST(PictureDecodingTest, JpegsGiveThePixelsThatThePictureLibraryGave) {
    const std::string colour = WriteJpeg(JCS_RGB, 3, Gradient);
    const std::string grey = WriteJpeg(JCS_GRAYSCALE, 1, Gradient);
    for (const std::string* file : {&colour, &grey}) {
        SCOPED_TRACE(file == &colour ? "colour" : "grey");
        EXPECT_EQ(Texture::Decode(*file)->Size(), Vec2i(WIDTH * 3, HEIGHT * 3));
        // JPEG loses detail, so the measure is what SDL_image decodes and not Gradient itself. The
        // match is exact, so both must round alike.
        EXPECT_EQ(Decoded(*file), AsSdlReadsIt(*file));
    }
}

TEST(PictureDecodingTest, AFourInkJpegShowsTheColoursThatItPrints) {
    // Such files keep 255 for no ink: cyan 0 and magenta 128 of full strength, no yellow, no black.
    const std::string file = WriteJpeg(JCS_CMYK, 4, [](int, int, int channel) -> JSAMPLE {
        // With black at 255 the other three pass through unchanged, which gives red 255, green 127
        // and blue 0.
        constexpr std::array<JSAMPLE, 4> inks = {255, 127, 0, 255};
        return inks.at(channel);
    });
    const std::vector<Color32> pixels = Decoded(file);
    // Fatal, because front() and back() need at least one pixel. The picture is all one colour, so
    // three samples stand for it, and the tolerance of 2 allows for compression loss.
    ASSERT_EQ(pixels.size(), std::size_t{WIDTH * 3 * HEIGHT * 3});
    for (const Color32 pixel : {pixels.front(), pixels[pixels.size() / 2], pixels.back()}) {
        EXPECT_NEAR(pixel.r, 255, 2);
        EXPECT_NEAR(pixel.g, 127, 2);
        EXPECT_NEAR(pixel.b, 0, 2);
        EXPECT_EQ(pixel.a, 255);
    }
}

TEST(PictureDecodingTest, BrokenFilesAreRefusedWithTheReason) {
    const std::string png = WritePng({"RGBA", PNG_COLOR_TYPE_RGBA, 8});
    const std::string jpeg = WriteJpeg(JCS_RGB, 3, Gradient);
    std::string wrongCheck = png;
    // Byte 29 follows the signature of 8 bytes and the header chunk's length (4), name (4) and
    // data (13).
    wrongCheck[29] ^= 1;  // in the header's checksum
    // Cutting 30 bytes removes the end chunk of 12, the pixel chunk's checksum of 4 and 14 bytes
    // of pixel data. The oversized file has an intact header, so its size alone must be the
    // reason; its 10,000,000,000 pixels do not even fit a 32-bit count.
    const struct {
        const char* name;
        std::string file;
        const char* reason;
    } cases[] = {
        {"empty", "", "neither a PNG nor a JPEG"},
        {"text", "a cat", "neither a PNG nor a JPEG"},
        {"PNG signature only", png.substr(0, 8), "unusable picture"},
        {"PNG cut in its pixels", png.substr(0, png.size() - 30), "unusable picture"},
        {"PNG header damaged", wrongCheck, "unusable picture"},
        {"PNG too large", WritePngHeader(100000, 100000), "cannot be 100000 x 100000"},
        {"JPEG signature only", jpeg.substr(0, 3), "unusable picture"},
        {"JPEG header cut", jpeg.substr(0, 100), "unusable picture"},
    };
    for (const auto& [name, file, reason] : cases) {
        SCOPED_TRACE(name);
        try {
            Texture::Decode(file);
            ADD_FAILURE() << "decoded";
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(reason), std::string::npos) << error.what();
        }
    }
}

TEST(PictureDecodingTest, ManyThreadsDecodeAtOnce) {
    const std::string png = WritePng({"RGBA", PNG_COLOR_TYPE_RGBA, 8});
    const std::string jpeg = WriteJpeg(JCS_RGB, 3, Gradient);
    // Decoded before any thread starts, to serve as the measure for all of them.
    const std::vector<Color32> pngPixels = Decoded(png);
    const std::vector<Color32> jpegPixels = Decoded(jpeg);
    constexpr int THREADS = 6;
    constexpr int ROUNDS = 20;
    // Each thread counts in its own element, so no lock is needed. With bool elements, which
    // std::vector packs together, that would not hold.
    std::vector<int> matches(THREADS);
    {
        // The threads are joined at the end of this block, before matches is read.
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < THREADS; ++thread) {
            // The index is captured by value, because the loop changes it while the threads run.
            threads.emplace_back([&, thread] {
                for (int round = 0; round < ROUNDS; ++round) {
                    matches[thread] +=
                        static_cast<int>(Decoded(png) == pngPixels && Decoded(jpeg) == jpegPixels);
                }
            });
        }
    }
    EXPECT_EQ(matches, std::vector<int>(THREADS, ROUNDS));
}

}  // namespace
}  // namespace qf
