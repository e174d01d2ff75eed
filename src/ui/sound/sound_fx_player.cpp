/*
 * Turns kinds of sound into clip names, gets the clips from SoundCache and plays them on sources
 * that go through the mixer of SoundController. One-shot sounds are dropped when the clip is
 * missing or late. Loops still hand a source to their receiver, so that it has something to stop
 * and destroy.
 */
#include "ui/sound/sound_fx_player.h"

#include <array>

#include "engine/base/clock.h"
#include "ui/sound/sound_cache.h"
#include "ui/sound/sound_controller.h"

namespace qf {
namespace {

// In the order of ButtonSoundType and of SfxSoundType.
constexpr auto BUTTON_SOUNDS = std::to_array<std::string_view>(
    {"sfx/click1", "sfx/click2", "sfx/click3", "sfx/click3", "sfx/save_screen"});
// The value of the enum is the index, so a new kind needs its name at the same position here.
constexpr auto SFX_SOUNDS = std::to_array<std::string_view>({
    "sfx/ball_defense", "sfx/ball_dribble", "sfx/ball_fall",   "sfx/ball_goal",   "sfx/ball_kick",
    "sfx/ball_miss",    "sfx/ball_tackle",  "sfx/ball_walk",   "sfx/cat_happy_1", "sfx/cat_happy_2",
    "sfx/cat_lobby_1",  "sfx/cat_lobby_2",  "sfx/cat_lobby_3", "sfx/cat_sleep_1", "sfx/cat_sleep_2",
    "sfx/end_game",     "sfx/fade_in",      "sfx/fade_out",    "sfx/half_game",   "sfx/match_lose",
    "sfx/match_team",   "sfx/match_win",    "sfx/save_screen", "sfx/start_game",  "sfx/tackle_success",
    "sfx/gain_exp",     "sfx/gain_level",
});
// With 27 names GainLevel must be 26. This catches a missing or an extra name, but not two that
// are swapped.
static_assert(SFX_SOUNDS.size() == static_cast<std::size_t>(SoundFxPlayerEx::SfxSoundType::GainLevel) + 1);

std::string_view ClipName(SoundFxPlayerEx::SfxSoundType type) {
    return SFX_SOUNDS.at(static_cast<std::size_t>(type));
}

Handle<AudioSource> NewSource(std::string_view channel, Ref<AudioClip> clip) {
    return AudioSource::Create(std::move(clip), std::string(channel), SoundController::Mixer());
}

Handle<AudioSource> NewLoop(std::string_view channel, Ref<AudioClip> clip) {
    // The clip is tested first, so a missing clip doesn't also log an error about the channel.
    const bool canPlay = clip && SoundController::CheckChannel(channel);
    const Handle<AudioSource> source = NewSource(channel, canPlay ? std::move(clip) : nullptr);
    source->loop = true;
    return source;
}

}  // namespace

void SoundFxPlayer::PlayFx(std::string_view channel, Ref<AudioClip> clip) {
    if (clip && SoundController::CheckChannel(channel)) {
        NewSource(channel, std::move(clip))->PlayAndDestroy();
    }
}

void SoundFxPlayer::PlayFxLoop(std::string_view channel, Ref<AudioClip> clip, LoopReceiver callback) {
    const Handle<AudioSource> source = NewLoop(channel, std::move(clip));
    source->Play();
    CallIfSet(std::move(callback), source);
}

void SoundFxPlayer::PlayNamed(std::string_view channel, std::string_view name) {
    // The channel is copied into a string, because the clip may arrive when the caller's view is
    // no longer valid.
    const auto play = [group = std::string(channel)](Ref<AudioClip> clip) { PlayFx(group, std::move(clip)); };
    SoundCache::GetSound(name, Owner::Forever(), play, SoundCache::EFFECT_TIMEOUT);
}

void SoundFxPlayerEx::Setup() {
    SoundCache::Preload(BUTTON_SOUNDS);
    SoundCache::Preload(SFX_SOUNDS);
}

void SoundFxPlayerEx::PlayFxButton(ButtonSoundType type) {
    SoundFxPlayer::PlayNamed(ChannelButton, BUTTON_SOUNDS.at(static_cast<std::size_t>(type)));
}

void SoundFxPlayerEx::PlaySfx(SfxSoundType type) {
    SoundFxPlayer::PlayNamed(ChannelSfx, ClipName(type));
}

// `onEndLoop` gets the source when it is handed over, and is not called at all when `loop` is
// false.
void SoundFxPlayerEx::PlaySfx(SfxSoundType type, bool loop, LoopReceiver onEndLoop) {
    if (loop) {
        PlaySfxLoop(type, std::move(onEndLoop));
    } else {
        PlaySfx(type);
    }
}

void SoundFxPlayerEx::PlaySfxLoop(SfxSoundType type, LoopReceiver onEndLoop) {
    const double deadline = Time::Real() + SoundCache::EFFECT_TIMEOUT;
    // Checks the deadline itself, because GetSound with a timeout would drop a late clip without a
    // word and leave the receiver waiting. A late clip gives a source that is ready but not
    // started.
    const auto handOver = [deadline, onEndLoop = std::move(onEndLoop)](Ref<AudioClip> clip) {
        if (Time::Real() < deadline) {
            SoundFxPlayer::PlayFxLoop(ChannelSfx, std::move(clip), onEndLoop);
        } else {
            CallIfSet(onEndLoop, NewLoop(ChannelSfx, std::move(clip)));
        }
    };
    SoundCache::GetSound(ClipName(type), Owner::Forever(), handOver);
    // GetSound doesn't call back when there is no loader, so the receiver gets its silent source
    // from here.
    if (!SoundCache::IsReady()) {
        handOver(nullptr);
    }
}

void SoundFxPlayerEx::PlayFx(MixerChannel channel, Ref<AudioClip> clip) {
    SoundFxPlayer::PlayFx(EnumName(channel), std::move(clip));
}

}  // namespace qf
