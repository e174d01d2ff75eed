/*
 * Keeps playback as times on the real clock and treats the voice as an optional companion, so
 * sounds start, pause and end alike when none could be had. Play sets endsAt, Pause adds pausedAt,
 * and Stop clears both; IsPlaying is worked out from them.
 */
#include "engine/audio/audio_source.h"

#include <limits>

#include "engine/base/clock.h"

namespace qf {
namespace {

constexpr float LINGER_SECONDS = 1;

}  // namespace

QF_COMPONENT(AudioSource);

Handle<AudioSource> AudioSource::Create(Ref<AudioClip> clip, std::string group, Ref<AudioMixer> mixer) {
    const Handle<AudioSource> source = Node::Create("SoundFx")->AddComponent<AudioSource>();
    source->clip = std::move(clip);
    source->group = std::move(group);
    source->mixer = std::move(mixer);
    return source;
}

void AudioSource::Describe(Fields& fields) {
    fields("clip", clip);
    fields("loop", loop);
    fields("volume", volume);
    fields("group", group);
    fields("playOnEnable", playOnEnable);
}

void AudioSource::Play() {
    if (pausedAt && clip == started) {
        *endsAt += Time::Real() - *std::exchange(pausedAt, std::nullopt);
        if (voice) {
            voice->SetPaused(false);
        }
        return;
    }

    Stop();
    if (!clip || !Enabled() || !GetNode().IsActive()) {
        return;
    }
    if (!mixer) {
        mixer = AudioMixer::Main();
    }
    started = clip;
    voice = Voice::Start(clip, loop, Gain());
    endsAt = loop ? std::numeric_limits<double>::infinity() : Time::Real() + clip->Length();
}

void AudioSource::PlayAndDestroy() {
    loop = false;
    Play();
    StartRoutine(DestroyAfter((clip ? clip->Length() : 0) + LINGER_SECONDS));
}

void AudioSource::Pause() {
    if (!IsPlaying()) {
        return;
    }
    pausedAt = Time::Real();
    if (voice) {
        voice->SetPaused(true);
    }
}

void AudioSource::Stop() {
    // By the clock the sound is over, so the device may play out its remainder. A sound that is
    // cut short or paused ends with its voice.
    if (voice && !IsPlaying() && !pausedAt) {
        voice->LetFinish();
    }
    voice.reset();
    endsAt.reset();
    pausedAt.reset();
}

bool AudioSource::IsPlaying() const {
    return endsAt && !pausedAt && Time::Real() < *endsAt;
}

float AudioSource::Gain() const {
    return Clamp01(volume) * (mixer ? mixer->Gain(group) : 1);
}

void AudioSource::OnEnabled() {
    if (playOnEnable) {
        Play();
    }
}

void AudioSource::LateUpdate() {
    if (voice) {
        voice->SetGain(Gain());
    }
}

Routine AudioSource::DestroyAfter(float seconds) {
    co_await RealSeconds(seconds);
    DestroyNode();
}

}  // namespace qf
