/*
 * Plays a graph as a stack of layers, each a state with its own time and fade; the last layer is
 * the current state, and it fades in over those before it. Advance moves the time, queues events,
 * drops hidden layers and takes at most one transition, and AddTo then spreads the weights over a
 * pose without changing the player. Notices are only queued here, for the owner to deliver. Blend
 * parameters are read at each use, so a state's length can change while it plays.
 */
#include "engine/animation/graph_player.h"

#include <algorithm>

#include "engine/animation/pose.h"

namespace qf {
namespace {

/// What exit times measure against in a state that has no clip.
constexpr float EMPTY_STATE_LENGTH = 1;
/// Fades that pile up while time stands still are invisible, and must not grow without end.
constexpr std::size_t MAX_LAYERS = 8;

/// Whether a point that comes round once a turn lies after `since` and not after `now`.
bool Passed(double point, double since, double now) {
    // The floor rises by one each time the point comes round. For a point of 0.25, a step from 1.1
    // to 1.3 goes from floor(0.85) = 0 to floor(1.05) = 1. A step over several turns still counts
    // as one pass.
    return std::floor(now - point) > std::floor(since - point);
}

}  // namespace

GraphPlayer::GraphPlayer(Ref<AnimatorGraph> played) : graph(std::move(played)) {
    for (const AnimatorGraph::Parameter& parameter : graph->parameters) {
        values.push_back(parameter.initial);
    }
}

double* GraphPlayer::Parameter(std::string_view name) {
    const auto index = graph->FindParameter(name);
    return index ? &values[*index] : nullptr;
}

void GraphPlayer::Enter(std::size_t state, float fade, float normalizedTime) {
    if (!layers.empty()) {
        // Must come before the layers change, because Note takes the state and time from the last
        // layer.
        Note(Notice::Kind::Exit);
    }
    if (fade <= 0) {
        layers.clear();
    } else if (layers.size() >= MAX_LAYERS) {
        // The newest layer gives way and not the lowest, which fills whatever weight the others
        // leave.
        layers.pop_back();
    }
    layers.push_back({state, normalizedTime, fade});
    Note(Notice::Kind::Enter);
}

void GraphPlayer::Stop() {
    if (!layers.empty()) {
        Note(Notice::Kind::Exit);
        layers.clear();
    }
}

void GraphPlayer::Advance(float delta) {
    const bool isStarting = layers.empty();
    if (isStarting) {
        Enter(graph->start, 0);
    }

    // Kept from before the step, since events and exit times are tested on the stretch from here
    // to the new time.
    const double since = layers.back().normalizedTime;
    for (Layer& layer : layers) {
        // Time is counted in turns of the state: at speed 2 and a length of 4 seconds, a delta of
        // 0.5 adds 0.25. LengthOf is always above 0, so the division holds.
        layer.normalizedTime += delta * graph->states[layer.state].speed / LengthOf(layer.state);
        layer.age += delta;
    }
    // A step of 0 crosses no event, and leaves `hasAdvanced` unset so that an event at the entry
    // point still comes with the first real step.
    if (delta > 0) {
        NoteEvents(layers.back(), since);
        layers.back().hasAdvanced = true;
    }

    // Looks from the newest layer down for one that has faded in fully, and drops those below it,
    // which no longer show. The lowest layer is not tested: if no other is found the search stops
    // on it, and nothing is erased.
    const auto covering = std::find_if(layers.rbegin(), layers.rend() - 1,
                                       [](const Layer& layer) { return layer.age >= layer.fade; });
    layers.erase(layers.begin(), std::prev(covering.base()));

    if (const AnimatorGraph::Transition* transition = FindTransition(since)) {
        // Nobody has seen the start state, so there is nothing to fade from.
        Take(*transition, isStarting);
    } else if (!isStarting) {
        // A step that starts the graph or takes a transition gives no update notice.
        Note(Notice::Kind::Update);
    }
}

void GraphPlayer::AddTo(Pose& pose) const {
    float remaining = 1;
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        const bool isLowest = std::next(layer) == layers.rend();
        // Each layer takes its share of what those above it leave, and the lowest takes the rest,
        // so the weights add up to 1. With the top layer at 0.25 and the next at 0.5, the three
        // weights are 0.25, 0.375 and 0.375.
        const float weight = remaining * (isLowest ? 1 : Progress(layer->age, layer->fade));
        remaining -= weight;

        if (const std::optional<Mix> mix = MixOf(layer->state)) {
            const double time = layer->normalizedTime;
            // After 1.25 turns a looping state is at 0.25, and any other holds its end at 1. Both
            // clips of a blend use the same turn, which keeps them in step whatever their lengths.
            const float turn = graph->states[layer->state].loop ? static_cast<float>(time - std::floor(time))
                                                                : Clamp01(static_cast<float>(time));
            pose.Add(mix->first, turn * mix->first->length, weight * (1 - mix->share));
            pose.Add(mix->second, turn * mix->second->length, weight * mix->share);
        }
    }
}

AnimatorStateInfo GraphPlayer::CurrentInfo() const {
    return layers.empty() ? InfoOf(graph->start, 0)
                          : InfoOf(layers.back().state, static_cast<float>(layers.back().normalizedTime));
}

AnimatorStateInfo GraphPlayer::InfoOf(std::size_t state, float normalizedTime) const {
    return {graph->states.at(state).name, graph->states.at(state).tags, normalizedTime, LengthOf(state)};
}

std::optional<GraphPlayer::Mix> GraphPlayer::MixOf(std::size_t state) const {
    const AnimatorGraph::State& described = graph->states[state];
    const auto& clips = described.clips;
    if (clips.empty()) {
        return std::nullopt;
    }

    const double value = described.blendParameter ? values[*described.blendParameter] : 0;
    // With thresholds 0, 2 and 6 and a value of 3, the clips at 2 and 6 are mixed, 1 of 4 along
    // the way. Below the lowest threshold, and from the highest one up, both are the same clip.
    const auto above = std::ranges::upper_bound(clips, value, {}, &AnimatorGraph::BlendClip::threshold);
    const auto& first = above == clips.begin() ? *above : *std::prev(above);
    const auto& second = above == clips.end() ? first : *above;
    return Mix{first.clip, second.clip,
               Progress(static_cast<float>(value - first.threshold),
                        static_cast<float>(second.threshold - first.threshold))};
}

float GraphPlayer::LengthOf(std::size_t state) const {
    const std::optional<Mix> mix = MixOf(state);
    const float length = mix ? Lerp(mix->first->length, mix->second->length, mix->share) : 0;
    return length > 0 ? length : EMPTY_STATE_LENGTH;
}

void GraphPlayer::NoteEvents(const Layer& layer, double since) {
    const std::optional<Mix> mix = MixOf(layer.state);
    if (!mix) {
        return;
    }
    // Only the clip with the larger share raises events, so a blend of two walks does not sound
    // each step twice. At exactly half it is the second.
    const AnimationClip& clip = mix->share < 0.5F ? *mix->first : *mix->second;
    for (const AnimationClip::Cue& event : clip.events) {
        const double point = clip.length > 0 ? Clamp01(event.time / clip.length) : 0;
        const bool passed = graph->states[layer.state].loop ? Passed(point, since, layer.normalizedTime)
                                                            : since < point && point <= layer.normalizedTime;
        // The tests above leave out the starting point, so an event right where the state was
        // entered, such as one at 0, is caught here on its first step.
        if (passed || (!layer.hasAdvanced && point == since)) {
            Note(Notice::Kind::Event, &event);
        }
    }
}

void GraphPlayer::Note(Notice::Kind kind, const AnimationClip::Cue* event) {
    notices.push_back({kind, layers.back().state, static_cast<float>(layers.back().normalizedTime), event});
}

const AnimatorGraph::Transition* GraphPlayer::FindTransition(double since) const {
    const std::size_t current = layers.back().state;
    for (const AnimatorGraph::Transition& transition : graph->fromAnyState) {
        // A transition into the current state is skipped unless it may restart; otherwise it would
        // enter the state anew at every step while its conditions hold. These are tried before the
        // state's own.
        if ((transition.to != current || transition.mayRestart) && IsDue(transition, since)) {
            return &transition;
        }
    }
    for (const AnimatorGraph::Transition& transition : graph->states[current].transitions) {
        if (IsDue(transition, since)) {
            return &transition;
        }
    }
    return nullptr;
}

bool GraphPlayer::IsDue(const AnimatorGraph::Transition& transition, double since) const {
    if (const std::optional<float> exit = transition.exitTime) {
        const Layer& layer = layers.back();
        // In a looping state an exit time up to 1 comes round every turn, and is due only in the
        // step that crosses it: 0.9 is crossed again at 1.9. In other cases it stays due once it
        // is reached, so the conditions may come true later.
        const bool isEachTurn = graph->states[layer.state].loop && *exit <= 1;
        if (isEachTurn ? !Passed(*exit, since, layer.normalizedTime) : layer.normalizedTime < *exit) {
            return false;
        }
    }
    return std::ranges::all_of(transition.conditions, [this](const AnimatorGraph::Condition& condition) {
        return condition.Holds(values[condition.parameter]);
    });
}

void GraphPlayer::Take(const AnimatorGraph::Transition& transition, bool isInstant) {
    // Uses up only the triggers that this transition tests; others stay set for a later one.
    for (const AnimatorGraph::Condition& condition : transition.conditions) {
        if (graph->parameters[condition.parameter].isTrigger) {
            values[condition.parameter] = 0;
        }
    }
    Enter(transition.to, isInstant ? 0 : transition.fade);
}

}  // namespace qf
