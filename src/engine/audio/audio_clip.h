/// A sound or a piece of music, read from an Ogg file.
#pragma once

#include <cstdint>
#include <future>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/assets.h"

namespace qf {

class AudioClip {
public:
    static constexpr int SAMPLE_RATE = 44100;
    static constexpr int CHANNELS = 2;

    /// Throws on a file that is not Ogg Vorbis.
    explicit AudioClip(const AssetFile& file);
    static Ref<AudioClip> FromAsset(const AssetFile& file);

    const std::string& Key() const { return key; }
    float Length() const { return length; }

    /// Interleaved stereo at `SAMPLE_RATE`, valid as long as the clip. Waits until it is decoded.
    std::span<const std::int16_t> Samples() const { return samples.get(); }

private:
    std::string key;
    float length = 0;
    std::shared_future<std::vector<std::int16_t>> samples;
};

}  // namespace qf
