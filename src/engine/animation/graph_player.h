/// One run through an animator graph: its parameters, and the states that are playing or fading out.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/animation/animator_graph.h"
#include "engine/animation/state_behaviour.h"

namespace qf {

class Pose;

/// It calls no outside code: what happens is collected as notices, which its owner delivers when that is
/// safe.
class GraphPlayer {
public:
    struct Notice {
        enum class Kind { Enter, Update, Exit, Event };

        Kind kind = Kind::Enter;
        std::size_t state = 0;
        float normalizedTime = 0;
        /// For `Kind::Event`; lives as long as the graph.
        const AnimationClip::Cue* event = nullptr;
    };

    explicit GraphPlayer(Ref<AnimatorGraph> played);

    const AnimatorGraph& Graph() const { return *graph; }

    /// Null for a name that the graph lacks.
    double* Parameter(std::string_view name);

    void Enter(std::size_t state, float fade, float normalizedTime = 0);
    /// Leaves the current state; the next `Advance` begins at the start state again.
    void Stop();
    void Advance(float delta);

    void AddTo(Pose& pose) const;
    /// Oldest first; the owner removes those it has delivered.
    std::deque<Notice>& Notices() { return notices; }

    AnimatorStateInfo CurrentInfo() const;
    AnimatorStateInfo InfoOf(std::size_t state, float normalizedTime) const;
    bool IsFading() const { return layers.size() > 1; }

private:
    /// A state that fades in over all the layers before it.
    struct Layer {
        std::size_t state = 0;
        double normalizedTime = 0;
        float fade = 0;
        float age = 0;
        bool hasAdvanced = false;
    };

    /// The two neighbouring clips that a state plays, and the share of the second.
    struct Mix {
        const Ref<AnimationClip>& first;
        const Ref<AnimationClip>& second;
        float share;
    };

    std::optional<Mix> MixOf(std::size_t state) const;
    float LengthOf(std::size_t state) const;
    void NoteEvents(const Layer& layer, double since);
    void Note(Notice::Kind kind, const AnimationClip::Cue* event = nullptr);
    const AnimatorGraph::Transition* FindTransition(double since) const;
    bool IsDue(const AnimatorGraph::Transition& transition, double since) const;
    void Take(const AnimatorGraph::Transition& transition, bool isInstant);

    Ref<AnimatorGraph> graph;
    std::vector<double> values;
    /// The last one is the current state.
    std::vector<Layer> layers;
    std::deque<Notice> notices;
};

}  // namespace qf
