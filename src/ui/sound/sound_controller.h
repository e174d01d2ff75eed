/// Holds the mixer that the game's sounds go through, and writes its levels.
#pragma once

#include <string>
#include <string_view>

#include "engine/audio/audio_mixer.h"

namespace qf::SoundController {

void Setup(Ref<AudioMixer> mixer, std::string masterChannel);

/// Null before `Setup`.
const Ref<AudioMixer>& Mixer();

/// Whether the mixer has a group of this name; logs an error when it hasn't.
bool CheckChannel(std::string_view channel);

/// Sets the mixer's parameter `channel`, in decibels.
void SetVolumeChannel(std::string_view channel, float volume);

}  // namespace qf::SoundController
