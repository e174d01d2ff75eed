/// Plays sound effects: any clip on a group of the mixer, and the game's own sounds by kind.
#pragma once

#include <functional>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "ui/feedback/sfx_sound_type.h"

namespace qf {

/// Always gets a source, so that whoever waits for it can go on; without a clip or a group it is silent.
/// The receiver stops the source and destroys its node.
using LoopReceiver = std::function<void(Handle<AudioSource>)>;

namespace SoundFxPlayer {

void PlayFx(std::string_view channel, Ref<AudioClip> clip);
void PlayFxLoop(std::string_view channel, Ref<AudioClip> clip, LoopReceiver callback = {});

/// Plays the clip of that name once, unless it takes too long to arrive.
void PlayNamed(std::string_view channel, std::string_view name);

}  // namespace SoundFxPlayer

namespace SoundFxPlayerEx {

enum class ButtonSoundType { Positive, Negative, Close, Back, Screenshot };

/// Named like the mixer's groups.
enum class MixerChannel { Default };

inline constexpr std::string_view ChannelButton = "Button";
inline constexpr std::string_view ChannelSfx = "Sfx";

/// Preloads the sounds of all kinds.
void Setup();

void PlayFxButton(ButtonSoundType type);
void PlaySfx(SfxSoundType type);
void PlaySfx(SfxSoundType type, bool loop, LoopReceiver onEndLoop);
/// The source of a clip that arrives late is handed over without being started.
void PlaySfxLoop(SfxSoundType type, LoopReceiver onEndLoop);
void PlayFx(MixerChannel channel, Ref<AudioClip> clip);

}  // namespace SoundFxPlayerEx
}  // namespace qf
