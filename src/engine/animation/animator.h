/// Plays an animator graph, or a single clip, on its node and the nodes below it.
#pragma once

#include <memory>
#include <string_view>

#include "engine/animation/animator_graph.h"
#include "engine/animation/state_behaviour.h"
#include "engine/scene/component.h"

namespace qf {

class Pose;

/// It begins at the start state each time it is shown, but keeps its parameters.
class Animator : public Component {
public:
    /// Scales time; 0 pauses.
    float speed = 1;

    void Describe(Fields& fields) override;

    const Ref<AnimatorGraph>& Graph() const { return graph; }
    /// Starts the new graph afresh; setting the current one changes nothing.
    void SetGraph(Ref<AnimatorGraph> value);

    // A parameter that the graph lacks ignores writes and reads as zero.

    void SetBool(std::string_view name, bool value) { SetNumber(name, value ? 1 : 0); }
    void SetInteger(std::string_view name, int value) { SetNumber(name, value); }
    void SetFloat(std::string_view name, float value) { SetNumber(name, value); }
    /// Moves the parameter towards `value`, closing about two thirds of the gap in `dampTime`.
    void SetFloat(std::string_view name, float value, float dampTime, float delta);
    /// It stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetNumber(name, 1); }

    bool GetBool(std::string_view name) { return GetNumber(name) != 0; }
    float GetFloat(std::string_view name) { return static_cast<float>(GetNumber(name)); }

    bool HasState(std::string_view name);
    /// Goes to a state at once, or with a fade; a state that the graph lacks is a warning.
    void Play(std::string_view state, float normalizedTime = 0);
    void CrossFade(std::string_view state, float seconds, float normalizedTime = 0);

    /// Returns to the start state with the initial parameters, and looks the animated nodes up again.
    void Rebind();

    /// Advances by `delta` seconds and poses the nodes now, without waiting for the frame.
    void Evaluate(float delta = 0);

    /// During a fade, the state that is fading in.
    AnimatorStateInfo CurrentState();
    bool IsInTransition();

private:
    struct Run;

    void Animate() override;
    void OnDisabled() override;

    /// Null without a graph.
    std::shared_ptr<Run> CurrentRun();
    void EndRun();
    void Deliver(std::shared_ptr<Run> source);
    void SetNumber(std::string_view name, double value);
    double GetNumber(std::string_view name);

    Ref<AnimatorGraph> graph;
    Ref<AnimationClip> clip;
    std::shared_ptr<Run> run;
    /// Kept across graphs, so that the nodes' first values are not mistaken for animated ones.
    std::shared_ptr<Pose> pose;
};

}  // namespace qf
