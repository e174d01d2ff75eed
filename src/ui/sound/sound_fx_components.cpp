/*
 * Lets a node play sounds that are set by name in its fields. The looping component owns a source
 * on its node and can pause or stop it, while the one-shot component hands channel and name to
 * SoundFxPlayer and keeps nothing.
 */
#include "ui/sound/sound_fx_components.h"

#include "ui/sound/sound_cache.h"
#include "ui/sound/sound_controller.h"
#include "ui/sound/sound_fx_player.h"

namespace qf {

QF_COMPONENT(SoundFxPlayerLoop);
QF_COMPONENT(SoundFxPlayerOneShot);

void SoundFxPlayerLoop::Describe(Fields& fields) {
    fields("channel", channel);
    fields("sound", sound);
    fields("loop", loop);
    fields("autoPlay", autoPlay);
}

void SoundFxPlayerLoop::PlayFx(std::string_view sfx) {
    if (sfx.empty() || !source || source->IsPlaying()) {
        return;
    }
    const auto play = [source = source](Ref<AudioClip> clip) {
        source->clip = std::move(clip);
        source->Play();
    };
    SoundCache::GetSound(sfx, request, Guarded(source, play), SoundCache::EFFECT_TIMEOUT);
}

void SoundFxPlayerLoop::Pause() {
    // Drops a clip that is still on its way, which would otherwise start playing after the pause.
    request.Renew();
    if (source) {
        source->Pause();
    }
}

void SoundFxPlayerLoop::Stop() {
    request.Renew();
    if (source) {
        source->Stop();
    }
}

void SoundFxPlayerLoop::OnCreated() {
    // Needs the mixer to be set up already. Without the group no source is added, and PlayFx,
    // Pause and Stop then find none and play nothing.
    if (!SoundController::CheckChannel(channel)) {
        return;
    }
    source = GetNode().AddComponent<AudioSource>();
    source->mixer = SoundController::Mixer();
    source->group = channel;
    source->loop = loop;
}

void SoundFxPlayerLoop::OnEnabled() {
    if (autoPlay) {
        Play();
    }
}

void SoundFxPlayerLoop::OnDisabled() {
    // A sound that was started by hand, without autoPlay, isn't stopped here.
    if (autoPlay) {
        Stop();
    }
}

void SoundFxPlayerOneShot::Describe(Fields& fields) {
    fields("channel", channel);
    fields("sound", sound);
    fields("playOnStart", playOnStart);
}

void SoundFxPlayerOneShot::PlayFx(std::string_view fx) const {
    if (!channel.empty() && !fx.empty()) {
        SoundFxPlayer::PlayNamed(channel, fx);
    }
}

void SoundFxPlayerOneShot::OnEnabled() {
    if (playOnStart) {
        Play();
    }
}

}  // namespace qf
