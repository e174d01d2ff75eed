// PNG and JPEG files into pixels, on any thread. Only the codec libraries are called: each file read has its
// own state in them and nothing here is shared, so worker threads decode side by side.
#include <png.h>
#include <cstdio>
// After <cstdio>, which it needs.
#include <jpeglib.h>

#include <csetjmp>
#include <cstring>

#include "engine/assets/texture.h"

namespace qf {
namespace {

// The libraries report a broken file by a jump back into the function that began the step that found it.
// Those functions hold nothing with a destructor; what they fill lives in the reader.

constexpr std::size_t REASON_LENGTH = 200;
constexpr unsigned char FULL = 255;

/// Row pointers from the top row down, into pixels whose row 0 is the bottom one.
std::vector<unsigned char*> TopDownRows(std::span<Color32> pixels, Vec2i size) {
    std::vector<unsigned char*> rows(size.y);
    for (int y = 0; y < size.y; ++y) {
        rows[y] =
            reinterpret_cast<unsigned char*>(&pixels[static_cast<std::size_t>(size.y - 1 - y) * size.x]);
    }
    return rows;
}

Vec2i Checked(unsigned width, unsigned height) {
    constexpr unsigned LARGEST = std::numeric_limits<int>::max();
    if (width > LARGEST || height > LARGEST) {
        Fail("a texture cannot be {} x {}", width, height);
    }
    return {static_cast<int>(width), static_cast<int>(height)};
}

class PngReader {
public:
    static bool Recognises(std::string_view bytes) { return bytes.starts_with("\x89PNG\r\n\x1a\n"); }

    /// Reads the header; throws when it is broken.
    explicit PngReader(std::string_view bytes) : bytes(bytes) {
        structs.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, OnError, OnWarning);
        structs.info = structs.png == nullptr ? nullptr : png_create_info_struct(structs.png);
        if (structs.info == nullptr) {
            Fail("no memory to decode a PNG picture");
        }
        png_set_read_fn(structs.png, this, ReadBytes);
        if (!Start()) {
            Fail("unusable picture: {}", reason);
        }
    }

    Vec2i Size() const {
        return Checked(png_get_image_width(structs.png, structs.info),
                       png_get_image_height(structs.png, structs.info));
    }

    /// Exactly `Size()` pixels; throws when the file breaks off or is damaged.
    void Read(std::span<Color32> pixels) {
        if (png_get_rowbytes(structs.png, structs.info) !=
            static_cast<std::size_t>(Size().x) * sizeof(Color32)) {
            Fail("unusable picture: {} bytes a row", png_get_rowbytes(structs.png, structs.info));
        }
        std::vector<unsigned char*> rows = TopDownRows(pixels, Size());
        if (!ReadRows(rows.data())) {
            Fail("unusable picture: {}", reason);
        }
    }

private:
    static void OnError(png_structp png, png_const_charp message) {
        auto* reader = static_cast<PngReader*>(png_get_error_ptr(png));
        std::snprintf(reader->reason, sizeof reader->reason, "%s", message);
        png_longjmp(png, 1);
    }

    /// Warnings are about damaged extra chunks, which libpng leaves out and which do not change the pixels.
    static void OnWarning(png_structp /*png*/, png_const_charp /*message*/) {}

    static void ReadBytes(png_structp png, png_bytep into, png_size_t count) {
        auto* reader = static_cast<PngReader*>(png_get_io_ptr(png));
        if (count > reader->bytes.size() - reader->at) {
            png_error(png, "the file ends too soon");
        }
        std::memcpy(into, reader->bytes.data() + reader->at, count);
        reader->at += count;
    }

    /// Asks for 8-bit RGBA rows whatever the file holds: a palette or grey gives its colours, a transparent
    /// colour alpha 0, 16 bits their high byte, and a file without alpha is opaque.
    bool Start() {
        if (setjmp(png_jmpbuf(structs.png)) != 0) {
            return false;
        }
        png_read_info(structs.png, structs.info);
        png_set_expand(structs.png);
        png_set_strip_16(structs.png);
        png_set_gray_to_rgb(structs.png);
        png_set_filler(structs.png, FULL, PNG_FILLER_AFTER);
        png_set_interlace_handling(structs.png);
        png_read_update_info(structs.png, structs.info);
        return true;
    }

    bool ReadRows(png_bytepp rows) {
        if (setjmp(png_jmpbuf(structs.png)) != 0) {
            return false;
        }
        png_read_image(structs.png, rows);
        return true;
    }

    /// Let go of even when the header is refused.
    struct Structs {
        png_structp png = nullptr;
        png_infop info = nullptr;

        Structs() = default;
        Structs(const Structs&) = delete;
        Structs& operator=(const Structs&) = delete;
        ~Structs() { png_destroy_read_struct(&png, &info, nullptr); }
    };

    std::string_view bytes;
    std::size_t at = 0;
    Structs structs;
    char reason[REASON_LENGTH] = {};
};

class JpegReader {
public:
    static bool Recognises(std::string_view bytes) { return bytes.starts_with("\xff\xd8\xff"); }

    /// Reads the header; throws when it is broken.
    explicit JpegReader(std::string_view bytes) {
        jpeg.err = jpeg_std_error(&errors.manager);
        errors.manager.error_exit = OnError;
        errors.manager.output_message = OnMessage;
        if (!Start(bytes)) {
            Fail("unusable picture: {}", errors.reason);
        }
    }

    Vec2i Size() const { return Checked(jpeg.output_width, jpeg.output_height); }

    /// Exactly `Size()` pixels; throws when the file is damaged beyond decoding.
    void Read(std::span<Color32> pixels) {
        if (jpeg.output_components != sizeof(Color32)) {
            Fail("unusable picture: {} channels", jpeg.output_components);
        }
        std::vector<unsigned char*> rows = TopDownRows(pixels, Size());
        if (!ReadRows(rows.data())) {
            Fail("unusable picture: {}", errors.reason);
        }
        if (jpeg.out_color_space == JCS_CMYK) {
            FromInks(pixels);
        }
    }

private:
    /// The library's own first, so that it finds itself in the error callback.
    struct Errors {
        jpeg_error_mgr manager{};
        std::jmp_buf landing{};
        char reason[REASON_LENGTH] = {};
    };

    static void OnError(j_common_ptr jpeg) {
        auto* errors = reinterpret_cast<Errors*>(jpeg->err);
        char message[JMSG_LENGTH_MAX];
        (*jpeg->err->format_message)(jpeg, message);
        std::snprintf(errors->reason, sizeof errors->reason, "%s", message);
        std::longjmp(errors->landing, 1);
    }

    /// Warnings are about damage that libjpeg decodes around, such as a file that ends early.
    static void OnMessage(j_common_ptr /*jpeg*/) {}

    /// Asks for RGBA rows; a four-channel file gives its inks, for `FromInks`.
    bool Start(std::string_view bytes) {
        if (setjmp(errors.landing) != 0) {
            return false;
        }
        jpeg_create_decompress(&jpeg);
        jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        jpeg_read_header(&jpeg, TRUE);
        const bool inks = jpeg.jpeg_color_space == JCS_CMYK || jpeg.jpeg_color_space == JCS_YCCK;
        jpeg.out_color_space = inks ? JCS_CMYK : JCS_EXT_RGBA;
        jpeg_start_decompress(&jpeg);
        return true;
    }

    bool ReadRows(unsigned char* const* rows) {
        if (setjmp(errors.landing) != 0) {
            return false;
        }
        while (jpeg.output_scanline < jpeg.output_height) {
            jpeg_read_scanlines(&jpeg, const_cast<JSAMPARRAY>(rows + jpeg.output_scanline),
                                jpeg.output_height - jpeg.output_scanline);
        }
        jpeg_finish_decompress(&jpeg);
        return true;
    }

    /// Inks as such files keep them, 255 for none, into the colours that they print.
    static void FromInks(std::span<Color32> pixels) {
        const auto times = [](unsigned ink, unsigned black) {
            return static_cast<std::uint8_t>((ink * black + FULL / 2) / FULL);
        };
        for (Color32& pixel : pixels) {
            pixel = {times(pixel.r, pixel.a), times(pixel.g, pixel.a), times(pixel.b, pixel.a), FULL};
        }
    }

    /// Let go of even when the header is refused; a decompressor never begun holds nothing.
    struct Decompressor : jpeg_decompress_struct {
        Decompressor() : jpeg_decompress_struct{} {}
        Decompressor(const Decompressor&) = delete;
        Decompressor& operator=(const Decompressor&) = delete;
        ~Decompressor() { jpeg_destroy_decompress(this); }
    };

    Errors errors;
    Decompressor jpeg;
};

}  // namespace

Ref<Texture> Texture::Decode(std::string_view bytes) {
    const auto decode = [](auto& reader) {
        // The texture checks the size before it takes the memory.
        auto texture = std::make_shared<Texture>(reader.Size());
        reader.Read(texture->pixels);
        return texture;
    };
    if (PngReader::Recognises(bytes)) {
        PngReader reader(bytes);
        return decode(reader);
    }
    if (JpegReader::Recognises(bytes)) {
        JpegReader reader(bytes);
        return decode(reader);
    }
    Fail("neither a PNG nor a JPEG picture");
}

}  // namespace qf
