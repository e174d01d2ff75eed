/*
 * Plays a cue's sound first and then tells its name to the node's receivers, each call wrapped in
 * RunLogged; a cue may have a sound, a name, both or neither.
 */
#include "engine/animation/animation_event.h"

#include "engine/audio/audio_source.h"

namespace qf {
namespace {

constexpr const char* SOUND_GROUP = "Sfx";

}  // namespace

void RaiseAnimationEvent(const AnimationClip::Cue& event, const Node& node) {
    if (event.sound) {
        AudioSource::Create(event.sound, SOUND_GROUP)->PlayAndDestroy();
    }
    if (event.name.empty()) {
        return;
    }
    for (const Handle<AnimationEventReceiver>& receiver : node.GetComponents<AnimationEventReceiver>()) {
        if (receiver) {
            RunLogged([&] { receiver->OnAnimationEvent(event.name); });
        }
    }
}

}  // namespace qf
