/// A cut-scene: a clip that is played on demand or set to any time, and tracks that play clips on rigs.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

namespace qf {

class Pose;

/// At its end it stops and leaves everything as it last was. Hiding it stops it.
class Timeline : public Component {
public:
    struct RigClip {
        std::string name;
        float start = 0;
        /// The time it takes to replace the clip before it.
        float fade = 0;
        Ref<AnimationClip> clip;

        void Describe(Fields& fields);
    };

    struct Rig {
        Handle<Node> node;
        /// In order of their starts.
        std::vector<RigClip> clips;

        void Describe(Fields& fields);
    };

    bool playOnEnable = false;
    float speed = 1;

    /// Raised when playing reaches the end, after the last events.
    Event<> finished;

    void Describe(Fields& fields) override;

    /// Plays from the current time, or from the start after the end; the nodes are posed at once.
    void Play();
    /// Stops and goes back to time 0, without posing the nodes.
    void Stop();
    void Pause() { isPlaying = false; }
    bool IsPlaying() const { return isPlaying; }

    float Duration() const;
    /// The events before that time are skipped.
    void SetTime(float seconds);
    /// Poses the nodes for the current time, and raises no event.
    void Evaluate();

    // These change this timeline only, not its template. An unknown name does nothing.

    /// An `Animator` on the node is switched off, since the timeline poses it from now on.
    void Bind(std::string_view rig, const Handle<Node>& node);
    void ReplaceClip(std::string_view rig, std::string_view clipName, const Ref<AnimationClip>& replacement);

private:
    void OnEnabled() override;
    void Animate() override;
    void OnDisabled() override { Stop(); }

    std::shared_ptr<Pose> PoseOf(const std::string& rig, const Handle<Node>& node);
    void RaiseEvents();

    Ref<AnimationClip> clip;
    std::map<std::string, Rig, std::less<>> rigs;

    /// By the name of the rig; that of the timeline's own clip has none.
    std::map<std::string, std::shared_ptr<Pose>, std::less<>> poses;
    float time = 0;
    std::size_t nextEvent = 0;
    bool isPlaying = false;
};

}  // namespace qf
