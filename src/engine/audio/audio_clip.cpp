/*
 * Turns an Ogg Vorbis file into 16-bit stereo samples at the rate of the mixer. The constructor
 * opens the file once on the calling thread, which rejects a wrong format and gives the length,
 * and then a second reader decodes it through a future. Whoever asks for the samples waits on that
 * future.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <array>
#include <memory>

#include "engine/audio/audio_device.h"
#include "engine/base/log.h"

namespace qf {
namespace {

/// Reads Ogg Vorbis from bytes that outlive it. The mixer library could do this too, but only with a
/// device open, and it holds up everything that plays for as long as it decodes.
class OggReader {
public:
    explicit OggReader(const std::string& bytes)
        : stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose) {
        // The close callback is null because `stream` owns the SDL stream. The destructor clears
        // `file` first, and the members go after it, so vorbisfile never holds a closed stream.
        if (!stream || ov_open_callbacks(stream.get(), &file, nullptr, 0, {Read, Seek, nullptr, Tell}) != 0) {
            Fail("not an Ogg Vorbis file");
        }
    }

    OggReader(const OggReader&) = delete;
    OggReader& operator=(const OggReader&) = delete;
    ~OggReader() { ov_clear(&file); }

    float Length() { return static_cast<float>(ov_time_total(&file, -1)); }

    /// Stops early at damage.
    std::vector<std::int16_t> Decode() {
        const vorbis_info& info = *ov_info(&file, -1);
        const std::unique_ptr<SDL_AudioStream, void (*)(SDL_AudioStream*)> converter(
            SDL_NewAudioStream(AUDIO_S16LSB, info.channels, static_cast<int>(info.rate), AUDIO_S16SYS,
                               AudioClip::CHANNELS, AudioClip::SAMPLE_RATE),
            SDL_FreeAudioStream);
        if (!converter) {
            return {};
        }

        std::array<char, 8192> block{};
        // A block may come back only partly filled, so the converter is given the size returned,
        // not the size of the array.
        for (long size = ReadBlock(block); size > 0; size = ReadBlock(block)) {
            SDL_AudioStreamPut(converter.get(), block.data(), static_cast<int>(size));
        }
        // Without the flush, the converter could hold back the last samples while it waits for
        // more input.
        SDL_AudioStreamFlush(converter.get());

        const int size = SDL_AudioStreamAvailable(converter.get());
        // The size is in bytes: one second is 44100 x 2 x 2 = 176400 bytes, or 88200 values.
        std::vector<std::int16_t> samples(size / sizeof(std::int16_t));
        SDL_AudioStreamGet(converter.get(), samples.data(), size);
        return samples;
    }

private:
    long ReadBlock(std::span<char> block) {
        constexpr int IS_BIG_ENDIAN = 0;
        constexpr int IS_SIGNED = 1;
        return ov_read(&file, block.data(), static_cast<int>(block.size()), IS_BIG_ENDIAN,
                       sizeof(std::int16_t), IS_SIGNED, nullptr);
    }

    static std::size_t Read(void* buffer, std::size_t size, std::size_t count, void* source) {
        return SDL_RWread(static_cast<SDL_RWops*>(source), buffer, size, count);
    }

    static int Seek(void* source, ogg_int64_t offset, int whence) {
        // SDL returns the new position, but vorbisfile expects 0 for success, so a position must
        // not be passed on.
        return SDL_RWseek(static_cast<SDL_RWops*>(source), offset, whence) < 0 ? -1 : 0;
    }

    static long Tell(void* source) { return static_cast<long>(SDL_RWtell(static_cast<SDL_RWops*>(source))); }

    std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> stream;
    OggVorbis_File file{};
};

}  // namespace

AudioClip::AudioClip(const AssetFile& file) : key(file.key), length(OggReader(file.bytes).Length()) {
    // Music takes several frames to decode, so it starts now; a silent run never needs the samples.
    const std::launch when = AudioDevice::IsOpen() ? std::launch::async : std::launch::deferred;
    // The task has its own copy of the bytes, since `file` may be gone before it runs. When
    // deferred, it runs inside the first call of `Samples`.
    samples = std::async(when, [bytes = file.bytes] { return OggReader(bytes).Decode(); });
}

Ref<AudioClip> AudioClip::FromAsset(const AssetFile& file) {
    return std::make_shared<AudioClip>(file);
}

}  // namespace qf
