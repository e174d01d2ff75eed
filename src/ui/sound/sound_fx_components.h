/// Components that give a node of a template a sound of its own.
#pragma once

#include <string>
#include <string_view>

#include "engine/audio/audio_source.h"

namespace qf {

/// Plays a clip on its own node until it is stopped.
class SoundFxPlayerLoop : public Component {
public:
    std::string channel = "Sfx";
    std::string sound;
    bool loop = true;
    /// Plays for as long as the node is shown.
    bool autoPlay = false;

    void Describe(Fields& fields) override;

    void Play() { PlayFx(sound); }
    void Play(std::string_view sfx) { PlayFx(sfx); }
    /// Does nothing while a clip is playing.
    void PlayFx(std::string_view sfx);
    void Pause();
    void Stop();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    Handle<AudioSource> source;
    /// Owns the request for a clip, so that one that arrives after `Stop` doesn't loop for ever.
    Lifetime request;
};

class SoundFxPlayerOneShot : public Component {
public:
    std::string channel = "Sfx";
    std::string sound;
    /// Plays each time the node is shown.
    bool playOnStart = false;

    void Describe(Fields& fields) override;

    void Play() const { PlayFx(sound); }
    void Play(std::string_view name) const { PlayFx(name); }
    void PlayFx(std::string_view fx) const;

private:
    void OnEnabled() override;
};

}  // namespace qf
