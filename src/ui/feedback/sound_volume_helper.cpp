/*
 * Keeps the mute flags and volumes, and on each change converts the affected one to decibels for
 * the mixer writer. The writer is shared run state rather than a member, so it can be installed
 * without a helper at hand.
 */
#include "ui/feedback/sound_volume_helper.h"

#include <algorithm>
#include <cmath>

#include "engine/base/event.h"
#include "engine/base/run_state.h"

namespace qf {
namespace {

constexpr float FULL_VOLUME = 100;
constexpr float SILENT_GAIN = 0.0001F;
constexpr float SILENT_DECIBELS = -80;

struct VolumeOutput {
    SoundVolumeHelper::MixerWriter write;
};

void WriteLevel(const std::string& parameter, bool mute, float volume) {
    // 100 gives 0 dB, 50 about -6 and 1 gives -40. The floor keeps the logarithm away from zero:
    // volume 0 becomes 0.0001, which is -80 dB, the same as mute.
    const float decibels =
        mute ? SILENT_DECIBELS : 20 * std::log10(std::max(volume / FULL_VOLUME, SILENT_GAIN));
    CallIfSet(RunState<VolumeOutput>().write, parameter, decibels);
}

}  // namespace

void SoundVolumeHelper::UseMixer(MixerWriter writer) {
    RunState<VolumeOutput>().write = std::move(writer);
}

void SoundVolumeHelper::SetMusicMute(bool mute) {
    // The volume stays untouched, so unmuting brings back the earlier level.
    musicMute = mute;
    WriteMusicLevel();
}

void SoundVolumeHelper::SetSoundMute(bool mute) {
    soundMute = mute;
    WriteSoundLevel();
}

void SoundVolumeHelper::SetMasterMute(bool mute) {
    SetMusicMute(mute);
    SetSoundMute(mute);
}

void SoundVolumeHelper::SetMusicVolume(float volume) {
    musicVolume = std::max(0.0F, volume);
    WriteMusicLevel();
}

void SoundVolumeHelper::SetSoundVolume(float volume) {
    soundVolume = std::max(0.0F, volume);
    WriteSoundLevel();
}

void SoundVolumeHelper::WriteMusicLevel() const {
    WriteLevel("MusicVolume", musicMute, musicVolume);
}

void SoundVolumeHelper::WriteSoundLevel() const {
    WriteLevel("SoundVolume", soundMute, soundVolume);
}

}  // namespace qf
