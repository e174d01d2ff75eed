/*
 * Turns the named events of an animation clip into sounds and into an end signal. A tap takes the
 * same path to that end when isSkippable is set, and with isDestroyed the node goes once the
 * callback has run.
 */
#include "ui/sound/animation_signal_receiver.h"

#include "ui/sound/sound_fx_player.h"

namespace qf {

QF_COMPONENT(AnimationSignalReceiver);

void AnimationSignalReceiver::Describe(Fields& fields) {
    fields("isDestroyed", isDestroyed);
    fields("isSkippable", isSkippable);
}

void AnimationSignalReceiver::OnFinishAnimation() {
    // A tap and the end signal can fall in the same frame, before the node is really gone.
    if (isDestroyed && GetNode().IsDestroyPending()) {
        return;
    }
    // Comes before DestroyNode, so the callback still runs on a node that is in place.
    CallIfSet(onFinishAnimation);
    if (isDestroyed) {
        DestroyNode();
    }
}

void AnimationSignalReceiver::PlayLevelUpSfx() const {
    SoundFxPlayerEx::PlaySfx(SoundFxPlayerEx::SfxSoundType::GainLevel);
}

void AnimationSignalReceiver::PlayExpUpSfx() const {
    SoundFxPlayerEx::PlaySfx(SoundFxPlayerEx::SfxSoundType::GainExp);
}

// Names are matched exactly, and a name outside these three is ignored.
void AnimationSignalReceiver::OnAnimationEvent(std::string_view name) {
    if (name == "OnFinishAnimation") {
        OnFinishAnimation();
    } else if (name == "PlayLevelUpSfx") {
        PlayLevelUpSfx();
    } else if (name == "PlayExpUpSfx") {
        PlayExpUpSfx();
    }
}

void AnimationSignalReceiver::OnPointerClick(const PointerEvent&) {
    if (isSkippable) {
        OnFinishAnimation();
    }
}

}  // namespace qf
