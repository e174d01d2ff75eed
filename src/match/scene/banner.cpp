/*
 * Both forms of Play go through Reset, so each run starts with the timeline stopped, and the form
 * with a callback registers it before playing.
 */
#include "match/scene/banner.h"

#include "engine/animation/timeline.h"
#include "ui/sound/animation_signal_receiver.h"

namespace qf::Banner {

void Play(const Handle<Node>& banner) {
    Reset(banner);
    banner->GetComponent<Timeline>()->Play();
}

void Play(const Handle<Node>& banner, Action onEnd) {
    const auto receiver = banner->GetComponent<AnimationSignalReceiver>();
    receiver->Setup([banner, receiver, onEnd = std::move(onEnd)] {
        receiver->Setup({});
        Reset(banner);
        onEnd();
    });
    Play(banner);
}

void Reset(const Handle<Node>& banner) {
    const auto timeline = banner->GetComponent<Timeline>();
    timeline->Stop();
    // Applies the stopped timeline to the nodes, so nothing of the animation stays visible.
    timeline->Evaluate();
}

}  // namespace qf::Banner
