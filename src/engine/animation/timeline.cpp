/*
 * Moves a time along and poses the rigs and its own node for it, each through a pose kept under
 * the rig's name. `Animate` advances the time, calls `Evaluate`, and then raises the events that
 * were passed. `SetTime` moves the time and the index of the next event together, which skips
 * events, while `Animate` moves only the time, so that `RaiseEvents` can catch up.
 */
#include "engine/animation/timeline.h"

#include <algorithm>

#include "engine/animation/animation_event.h"
#include "engine/animation/animator.h"
#include "engine/animation/pose.h"
#include "engine/base/clock.h"

namespace qf {
namespace {

/// Each clip fades in over those before it; the first holds its first pose until it starts.
void AddRigClips(Pose& pose, const std::vector<Timeline::RigClip>& clips, float time) {
    // Goes from the last clip to the first, each taking its share of what the later ones left. If
    // the third has faded in by 0.25 and the second by 0.5, they weigh 0.25 and 0.75 * 0.5 =
    // 0.375, and the first gets the other 0.375.
    float remaining = 1;
    for (std::size_t index = clips.size(); index-- > 0;) {
        const Timeline::RigClip& entry = clips[index];
        const float played = time - entry.start;
        // An entry without a clip takes no share, so those before it keep showing.
        if (entry.clip && (played >= 0 || index == 0)) {
            const float weight = remaining * (index == 0 ? 1 : Progress(played, entry.fade));
            pose.Add(entry.clip, entry.clip->Wrap(std::max(played, 0.0F)), weight);
            remaining -= weight;
        }
    }
}

}  // namespace

QF_COMPONENT(Timeline);

void Timeline::RigClip::Describe(Fields& fields) {
    fields("name", name);
    fields("start", start);
    fields("fade", fade);
    fields("clip", clip);
}

void Timeline::Rig::Describe(Fields& fields) {
    fields("node", node);
    fields("clips", clips);
}

void Timeline::Describe(Fields& fields) {
    fields("clip", clip);
    fields("rigs", rigs);
    fields("playOnEnable", playOnEnable);
    fields("speed", speed);
}

void Timeline::Play() {
    if (time >= Duration()) {
        SetTime(0);
    }
    isPlaying = true;
    Evaluate();
}

void Timeline::Stop() {
    isPlaying = false;
    SetTime(0);
}

float Timeline::Duration() const {
    float duration = clip ? clip->length : 0;
    for (const auto& [name, rig] : rigs) {
        for (const RigClip& entry : rig.clips) {
            // A clip of 2 seconds that starts at 3 ends at 5; an entry without a clip still counts
            // with its start.
            duration = std::max(duration, entry.start + (entry.clip ? entry.clip->length : 0));
        }
    }
    return duration;
}

void Timeline::SetTime(float seconds) {
    time = std::clamp(seconds, 0.0F, Duration());
    if (clip) {
        // Finds the first event at or after the time, so one at exactly that time is still to
        // come: with events at 1, 2, 2 and 3, time 2 gives index 1.
        const auto next = std::ranges::lower_bound(clip->events, time, {}, &AnimationClip::Cue::time);
        nextEvent = next - clip->events.begin();
    }
}

void Timeline::Evaluate() {
    for (const auto& [name, rig] : rigs) {
        if (rig.node) {
            // This copy keeps the pose alive during `Apply`, whose hooks may call `Bind` and so
            // erase it from the map.
            const std::shared_ptr<Pose> pose = PoseOf(name, rig.node);
            AddRigClips(*pose, rig.clips, time);
            pose->Apply();
        }
    }
    const std::shared_ptr<Pose> pose = PoseOf("", &GetNode());
    pose->Add(clip, time, 1);
    pose->Apply();
}

void Timeline::Bind(std::string_view rig, const Handle<Node>& node) {
    const auto found = rigs.find(rig);
    if (found == rigs.end()) {
        return;
    }
    found->second.node = node;
    // The old pose is tied to the old node; `PoseOf` makes one for the new node when it is next
    // needed.
    poses.erase(found->first);
    if (const Handle<Animator> animator = NodeOrComponent<Animator>(node.Get())) {
        animator->Rebind();
        animator->SetEnabled(false);
    }
}

void Timeline::ReplaceClip(std::string_view rig, std::string_view clipName,
                           const Ref<AnimationClip>& replacement) {
    const auto found = rigs.find(rig);
    if (found == rigs.end()) {
        return;
    }
    for (RigClip& entry : found->second.clips) {
        if (entry.name == clipName) {
            entry.clip = replacement;
        }
    }
}

void Timeline::OnEnabled() {
    if (playOnEnable) {
        Play();
    }
}

void Timeline::Animate() {
    if (!isPlaying) {
        return;
    }
    time = std::clamp(time + Time::Delta() * speed, 0.0F, Duration());
    Evaluate();

    // Stopped first, so that the end's event may play the timeline again.
    const bool isAtEnd = time >= Duration();
    isPlaying = isPlaying && !isAtEnd;
    RaiseEvents();
    if (isAtEnd && IsAlive()) {
        if (clip && clip->loop && time >= Duration()) {
            // `Play` finds the time at the end and goes back to 0, dropping any overshoot. Events
            // at 0 are raised in the next `Animate`.
            Play();
        } else {
            finished.Invoke();
        }
    }
}

std::shared_ptr<Pose> Timeline::PoseOf(const std::string& rig, const Handle<Node>& node) {
    std::shared_ptr<Pose>& pose = poses[rig];
    if (!pose) {
        pose = std::make_shared<Pose>(node);
    }
    return pose;
}

void Timeline::RaiseEvents() {
    // A receiver that moves the time ends this round.
    const float reached = time;
    while (clip && IsAlive() && time == reached && nextEvent < clip->events.size() &&
           clip->events[nextEvent].time <= reached) {
        // Advanced before the call, so that an index set by a receiver through `SetTime` is not
        // overwritten.
        const std::size_t index = nextEvent++;
        RaiseAnimationEvent(clip->events[index], GetNode());
        // A receiver that sets the time to the value it already has passes the loop's check but
        // puts the index back to that time's events, which would then be raised again without end.
        if (nextEvent <= index) {
            return;
        }
    }
}

}  // namespace qf
