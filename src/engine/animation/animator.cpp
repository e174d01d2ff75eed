/*
 * Plays a graph on a node: Evaluate advances the run's GraphPlayer, adds its clips to the Pose,
 * applies that, and then delivers the queued notices to state behaviours and event receivers.
 * CurrentRun makes the run when it is first needed and EndRun drops it, while the pose stays until
 * Rebind. Callbacks may change the animator in the middle of this, so Evaluate and Deliver hold
 * their own shared pointers to what they work on.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation_event.h"
#include "engine/animation/graph_player.h"
#include "engine/animation/pose.h"
#include "engine/base/clock.h"

namespace qf {

QF_COMPONENT(Animator);

/// Shared, because a behaviour or an event may replace the run that is calling it.
struct Animator::Run {
    explicit Run(const Ref<AnimatorGraph>& graph) : player(graph) {
        for (const AnimatorGraph::State& state : graph->states) {
            auto& made = behaviours.emplace_back();
            for (const AnimatorGraph::Behaviour& behaviour : state.behaviours) {
                made.push_back(MakeStateBehaviour(behaviour.type, behaviour.fields));
            }
        }
    }

    // An event goes to the receivers on the node. The other kinds go to the behaviours of the
    // state that the notice names, which for an exit is the state being left.
    void Tell(Animator& animator, const GraphPlayer::Notice& notice) const {
        using Kind = GraphPlayer::Notice::Kind;
        if (notice.kind == Kind::Event) {
            RaiseAnimationEvent(*notice.event, animator.GetNode());
            return;
        }
        const auto hook = notice.kind == Kind::Enter  ? &StateBehaviour::OnStateEnter
                          : notice.kind == Kind::Exit ? &StateBehaviour::OnStateExit
                                                      : &StateBehaviour::OnStateUpdate;
        for (const std::unique_ptr<StateBehaviour>& behaviour : behaviours[notice.state]) {
            RunLogged(
                [&] { (*behaviour.*hook)(animator, player.InfoOf(notice.state, notice.normalizedTime)); });
        }
    }

    GraphPlayer player;
    /// For each state.
    std::vector<std::vector<std::unique_ptr<StateBehaviour>>> behaviours;
};

void Animator::Describe(Fields& fields) {
    fields("graph", graph);
    fields("clip", clip);
    fields("speed", speed);
}

void Animator::SetGraph(Ref<AnimatorGraph> value) {
    if (value != graph) {
        graph = std::move(value);
        // With the clip left in place, CurrentRun would turn it back into a graph after a call
        // with null.
        clip = nullptr;
        EndRun();
    }
}

void Animator::SetFloat(std::string_view name, float value, float dampTime, float delta) {
    // The gap shrinks exponentially: when `delta` equals `dampTime` the share is 1 - 1/e, about
    // 0.63, so a value of 0 heading for 10 reaches about 6.3.
    const float share = dampTime > 0 ? 1 - std::exp(-delta / dampTime) : 1;
    SetNumber(name, Lerp(GetFloat(name), value, share));
}

bool Animator::HasState(std::string_view name) {
    return CurrentRun() && graph->FindState(name);
}

void Animator::Play(std::string_view state, float normalizedTime) {
    CrossFade(state, 0, normalizedTime);
}

void Animator::CrossFade(std::string_view state, float seconds, float normalizedTime) {
    // HasState also makes the run if there is none yet, which is why `run` needs no check below.
    if (!HasState(state)) {
        Log::Warning("{}: the animator has no state \"{}\"", GetNode().Path(), state);
        return;
    }
    run->player.Enter(*graph->FindState(state), seconds, normalizedTime);
}

void Animator::Rebind() {
    // Applying nothing puts back what was animated.
    if (const std::shared_ptr<Pose> old = std::exchange(pose, nullptr)) {
        old->Apply();
    }
    EndRun();
}

void Animator::Evaluate(float delta) {
    const std::shared_ptr<Run> current = CurrentRun();
    if (!current) {
        return;
    }
    if (!pose) {
        pose = std::make_shared<Pose>(&GetNode());
    }
    const std::shared_ptr<Pose> posed = pose;
    // A negative product counts as 0, so time never runs backwards. Even a step of 0 enters the
    // start state and takes a transition that is due.
    current->player.Advance(std::max(delta * speed, 0.0F));
    current->player.AddTo(*posed);
    posed->Apply();
    Deliver(current);
}

AnimatorStateInfo Animator::CurrentState() {
    return CurrentRun() ? run->player.CurrentInfo() : AnimatorStateInfo();
}

bool Animator::IsInTransition() {
    return run && run->player.IsFading();
}

void Animator::Animate() {
    Evaluate(Time::Delta());
}

void Animator::OnDisabled() {
    if (run) {
        // Stop empties the layers but leaves the parameter values, so the next Advance enters the
        // start state with them.
        run->player.Stop();
        Deliver(run);
    }
}

std::shared_ptr<Animator::Run> Animator::CurrentRun() {
    if (!graph && clip) {
        graph = AnimatorGraph::Playing(clip);
    }
    if (!run && graph) {
        // A graph that names an unknown behaviour throws once, not every frame.
        Ref<AnimatorGraph> checked = std::exchange(graph, nullptr);
        // If this throws, `graph` stays null, and later calls return null or fall back to the clip
        // if there is one.
        run = std::make_shared<Run>(checked);
        graph = std::move(checked);
    }
    return run;
}

void Animator::EndRun() {
    // The member is cleared before the exit notice goes out, so a behaviour that plays a state
    // from there starts a new run and does not revive the ended one.
    if (const std::shared_ptr<Run> ended = std::exchange(run, nullptr)) {
        ended->player.Stop();
        Deliver(ended);
    }
}

void Animator::Deliver(std::shared_ptr<Run> source) {
    auto& notices = source->player.Notices();
    // Taken one at a time, so that a call back into the animator finds the rest and keeps their order.
    while (!notices.empty() && IsAlive()) {
        // Copied and removed before the call, because the callback may queue more notices or enter
        // Deliver itself.
        const GraphPlayer::Notice notice = notices.front();
        notices.pop_front();
        source->Tell(*this, notice);
    }
}

void Animator::SetNumber(std::string_view name, double value) {
    if (double* parameter = CurrentRun() ? run->player.Parameter(name) : nullptr) {
        *parameter = value;
    }
}

double Animator::GetNumber(std::string_view name) {
    const double* parameter = CurrentRun() ? run->player.Parameter(name) : nullptr;
    return parameter != nullptr ? *parameter : 0;
}

}  // namespace qf
