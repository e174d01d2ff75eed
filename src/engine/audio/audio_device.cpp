/*
 * Plays clips on a fixed set of mixer channels, through one `Device` held in the run state.
 * `Voice::Start` takes an idle channel, stores the clip there so that its samples outlive the
 * playing, and returns a voice that steers the channel through a handle. Renewing the channel for
 * a later voice cuts off the handles of earlier ones, so an old voice cannot disturb a new sound.
 */
#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>

#include "engine/audio/audio_clip.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/run_state.h"

namespace qf {
namespace {

constexpr int CHANNEL_COUNT = 32;
constexpr int BUFFER_FRAMES = 1024;
constexpr int REPEAT_FOR_EVER = -1;

/// Keeps alive what one of the mixer's channels reads. Its lifetime is renewed for each voice.
struct Channel : Lifetime {
    int index = 0;
    // Stays set after the sound has ended, until the next voice on this channel replaces it.
    Ref<AudioClip> clip;
    Mix_Chunk chunk{};
};

class Device {
public:
    Device() = default;
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    ~Device() {
        if (isOpen) {
            // Closing comes before the members are destroyed, so the mixer has stopped reading
            // when the channels let go of their clips.
            Mix_CloseAudio();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }

    bool Open() {
        if (isOpen || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            return isOpen;
        }
        constexpr int NO_FORMAT_CHANGES = 0;
        isOpen = Mix_OpenAudioDevice(AudioClip::SAMPLE_RATE, AUDIO_S16SYS, AudioClip::CHANNELS, BUFFER_FRAMES,
                                     nullptr, NO_FORMAT_CHANGES) == 0;
        if (isOpen) {
            Mix_AllocateChannels(CHANNEL_COUNT);
        } else {
            // Undoes the successful initialisation above, so that a later `Open` can start afresh.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        return isOpen;
    }

    bool IsOpen() const { return isOpen; }

    /// An idle channel, taken from whichever voice had it last; or null.
    Channel* TakeChannel() {
        for (int index = 0; isOpen && index < CHANNEL_COUNT; ++index) {
            // The mixer counts a paused channel as playing, so a paused voice keeps its place.
            if (Mix_Playing(index) == 0) {
                Channel& channel = channels.at(index);
                channel.Renew();
                channel.index = index;
                return &channel;
            }
        }
        return nullptr;
    }

private:
    bool isOpen = false;
    std::array<Channel, CHANNEL_COUNT> channels;
};

class ChannelVoice final : public Voice {
public:
    explicit ChannelVoice(Channel& taken) : channel(&taken) {}

    ~ChannelVoice() override {
        if (channel) {
            Mix_HaltChannel(channel->index);
        }
    }

    void SetGain(float gain) override {
        if (channel) {
            // A gain of 0.5 gives 64 of 128, and a gain of 2 is clamped to 128.
            Mix_Volume(channel->index, RoundToInt(Clamp01(gain) * MIX_MAX_VOLUME));
        }
    }

    void SetPaused(bool paused) override {
        if (channel) {
            (paused ? Mix_Pause : Mix_Resume)(channel->index);
        }
    }

    // Dropping the handle keeps the destructor from halting the channel; later calls on this voice
    // do nothing.
    void LetFinish() override { channel = nullptr; }

private:
    Handle<Channel> channel;
};

}  // namespace

bool AudioDevice::Open() {
    const bool isOpen = RunState<Device>().Open();
    if (!isOpen) {
        Log::Info("No sound device, so the game is silent: {}", SDL_GetError());
    }
    return isOpen;
}

bool AudioDevice::IsOpen() {
    return RunState<Device>().IsOpen();
}

std::unique_ptr<Voice> Voice::Start(Ref<AudioClip> clip, bool loop, float gain) {
    Channel* channel = RunState<Device>().TakeChannel();
    if (channel == nullptr) {
        return nullptr;
    }

    // May wait for the decoding. The bytes are fetched before `clip` is moved from, and stay valid
    // because the channel then holds the clip.
    const std::span<const std::byte> bytes = std::as_bytes(clip->Samples());
    channel->clip = std::move(clip);
    // The mixer's interface is not const, but it only reads the samples.
    channel->chunk = {.allocated = 0,
                      .abuf = reinterpret_cast<Uint8*>(const_cast<std::byte*>(bytes.data())),
                      .alen = static_cast<Uint32>(bytes.size()),
                      .volume = MIX_MAX_VOLUME};

    auto voice = std::make_unique<ChannelVoice>(*channel);
    // Set before playing, since the mixer channel still has the volume of its previous voice.
    voice->SetGain(gain);
    Mix_PlayChannel(channel->index, &channel->chunk, loop ? REPEAT_FOR_EVER : 0);
    return voice;
}

}  // namespace qf
