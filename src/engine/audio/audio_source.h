/// Plays a clip through a group of the mixer. It keeps time by the game's clock, with or without a device.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

namespace qf {

class AudioSource : public Component {
public:
    /// A source on a new node "SoundFx" of the active scene.
    static Handle<AudioSource> Create(Ref<AudioClip> clip, std::string group, Ref<AudioMixer> mixer = {});

    /// `clip` and `loop` take effect at the next `Play`.
    Ref<AudioClip> clip;
    bool loop = false;
    float volume = 1;
    std::string group;
    /// The main mixer when none is set.
    Ref<AudioMixer> mixer;
    bool playOnEnable = false;

    void Describe(Fields& fields) override;

    /// Goes on after a pause, otherwise starts from the beginning. Needs a clip and an active node.
    void Play();
    /// Plays the clip once, and destroys the node a little after its end.
    void PlayAndDestroy();
    void Pause();
    void Stop();
    bool IsPlaying() const;

    /// The volume after the mixer's levels.
    float Gain() const;

private:
    void OnEnabled() override;
    void LateUpdate() override;
    void OnDisabled() override { Stop(); }

    Routine DestroyAfter(float seconds);

    std::unique_ptr<Voice> voice;
    /// The real time at which the sound is over.
    std::optional<double> endsAt;
    std::optional<double> pausedAt;
    Ref<AudioClip> started;
};

}  // namespace qf
