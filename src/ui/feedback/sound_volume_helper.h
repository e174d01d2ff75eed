// The player's music and sound settings, turned into mixer levels as they change.
#pragma once

#include <functional>
#include <string>

namespace qf {

class SoundVolumeHelper {
public:
    /// Sets the level of the mixer's "MusicVolume" or "SoundVolume".
    using MixerWriter = std::function<void(const std::string& parameter, float decibels)>;

    /// The sound system calls this when it has its mixer; until then the settings are only kept.
    static void UseMixer(MixerWriter writer);

    bool MusicMute() const { return musicMute; }
    bool SoundMute() const { return soundMute; }
    bool MasterMute() const { return musicMute && soundMute; }
    float MusicVolume() const { return musicVolume; }
    float SoundVolume() const { return soundVolume; }

    void SetMusicMute(bool mute);
    void SetSoundMute(bool mute);
    void SetMasterMute(bool mute);
    /// From 0 to 100.
    void SetMusicVolume(float volume);
    void SetSoundVolume(float volume);

private:
    void WriteMusicLevel() const;
    void WriteSoundLevel() const;

    bool musicMute = false;
    bool soundMute = false;
    float musicVolume = 1;
    float soundVolume = 1;
};

}  // namespace qf
