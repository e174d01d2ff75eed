/*
 * Turns a written description into an AnimatorGraph, in which transitions, conditions and blends
 * refer to states and parameters by index. WithBase lays the description over its bases,
 * ReadRecord fills the written structs from the result, and GraphReader resolves the names. The
 * order in Read matters: the parameters and the names of all states must be in the graph before a
 * blend or transition is read, because StateNamed and ParameterNamed look them up there. Unknown
 * names, missing clips and a graph without states are rejected.
 */
#include "engine/animation/animator_graph.h"

#include <algorithm>
#include <sstream>

#include "engine/scene/template_text.h"

namespace qf {
namespace {

using Test = AnimatorGraph::Condition::Test;

// How many bases may follow one another before the chain is taken for a loop; a ninth is rejected
// even if the chain would end.
constexpr int MAX_BASES = 8;

// Without `fade` the graph's own fade is used, and without `exit` no time is waited for. `when` is
// a list of conditions, separated by commas, that must all hold.
struct WrittenTransition {
    DataTree to;
    DataTree when;
    std::optional<float> exit;
    std::optional<float> fade;
    bool restart = false;

    void Describe(Fields& fields) {
        fields("to", to);
        fields("when", when);
        fields("exit", exit);
        fields("fade", fade);
        fields("restart", restart);
    }
};

// `blend` wins over `clip` if both are given, and a state with neither is allowed. An unset `loop`
// is taken from the first clip.
struct WrittenState {
    DataTree clip;
    DataTree blend;
    float speed = 1;
    std::optional<bool> loop;
    std::vector<std::string> tags;
    DataTree behaviours;
    std::vector<WrittenTransition> transitions;

    void Describe(Fields& fields) {
        fields("clip", clip);
        fields("blend", blend);
        fields("speed", speed);
        fields("loop", loop);
        fields("tags", tags);
        fields("behaviours", behaviours);
        fields("transitions", transitions);
    }
};

struct WrittenGraph {
    std::string model;
    DataTree parameters;
    DataTree start;
    float fade = 0;
    DataTree states;
    std::vector<WrittenTransition> any;

    void Describe(Fields& fields) {
        fields("model", model);
        fields("parameters", parameters);
        fields("start", start);
        fields("fade", fade);
        fields("states", states);
        fields("any", any);
    }
};

/// Fills in what the description leaves to its base. Parameters and states are taken one by one.
DataTree WithBase(DataTree description, int depth = 0) {
    const DataTree baseKey = description.Take("base");
    if (baseKey.IsNull()) {
        return description;
    }
    if (depth >= MAX_BASES) {
        baseKey.Reject("the graph is its own base");
    }
    DataTree merged = WithBase(ParseWithTheme(Assets::Get<TextAsset>(baseKey.AsString())->text), depth + 1);
    // A key given here replaces the base's value. Within `parameters` and `states` that goes for
    // each name: if the base has Idle and Run and this description has Run, Idle comes from the
    // base and Run wholly from here, with none of its fields merged.
    for (const auto& [key, value] : description.Entries()) {
        if (key != "parameters" && key != "states") {
            merged[key] = value;
            continue;
        }
        for (const auto& [name, entry] : value.Entries()) {
            merged[key][name] = entry;
        }
    }
    return merged;
}

AnimatorGraph::Parameter ReadParameter(const std::string& name, const DataTree& value) {
    const std::string& text = value.AsString();
    // These words are tried before a number. "true" starts at 1 and the other two at 0, and
    // "trigger" also marks the parameter for resetting when a transition uses it.
    if (text == "trigger" || text == "false" || text == "true") {
        return {name, text == "true" ? 1.0 : 0.0, text == "trigger"};
    }
    return {name, value.AsDouble()};
}

class GraphReader {
public:
    explicit GraphReader(const DataTree& description)
        : written(ReadRecord<WrittenGraph>(WithBase(description))) {
        // The merged states are counted, so a graph may take all of its states from its base.
        if (written.states.Entries().empty()) {
            description.Reject("a graph needs a state");
        }
    }

    AnimatorGraph Read() {
        for (const auto& [name, value] : written.parameters.Entries()) {
            graph.parameters.push_back(ReadParameter(name, value));
        }
        // All are named first, since a transition may lead to a later state.
        for (const DataTree::Entry& entry : written.states.Entries()) {
            graph.states.push_back({entry.key});
        }
        for (AnimatorGraph::State& state : graph.states) {
            ReadState(state, ReadRecord<WrittenState>(written.states.At(state.name)));
        }
        // Without a start, the first state in the list is used.
        graph.start = written.start.IsNull() ? 0 : StateNamed(written.start);
        graph.fromAnyState = ReadTransitions(written.any);
        return graph;
    }

private:
    void ReadState(AnimatorGraph::State& state, const WrittenState& source) const {
        if (!source.blend.IsNull()) {
            state.blendParameter = ParameterNamed(source.blend.At("by").AsString(), source.blend);
            for (const auto& [threshold, clip] : source.blend.At("clips").Entries()) {
                // The key of each entry is the threshold, and its value is the clip.
                state.clips.push_back({DataTree(threshold).AsDouble(), ReadClip(clip)});
            }
            // GraphPlayer::MixOf does a binary search over the thresholds, so they must ascend.
            // Equal ones keep their written order.
            std::ranges::stable_sort(state.clips, {}, &AnimatorGraph::BlendClip::threshold);
        } else if (!source.clip.IsNull()) {
            state.clips.push_back({0, ReadClip(source.clip)});
        }
        // The clips are sorted by now, so a blend follows the clip with the lowest threshold. A
        // state without clips does not loop unless it says so.
        state.loop = source.loop.value_or(!state.clips.empty() && state.clips.front().clip->loop);
        state.speed = std::max(source.speed, 0.0F);
        state.tags = source.tags;
        state.transitions = ReadTransitions(source.transitions);

        // Each item is either a bare type name, which leaves the fields empty, or a map from type
        // names to their fields.
        for (const DataTree& behaviour : source.behaviours.Items()) {
            if (behaviour.IsScalar()) {
                state.behaviours.push_back({behaviour.AsString()});
                continue;
            }
            for (const auto& [type, fields] : behaviour.Entries()) {
                state.behaviours.push_back({type, fields});
            }
        }
    }

    Ref<AnimationClip> ReadClip(const DataTree& value) const {
        // A key with a leading # names a clip inside the graph's model: with the model "hero",
        // "#Run" becomes "hero#Run".
        const bool isOfModel = value.IsScalar() && value.AsString().starts_with('#');
        Ref<AnimationClip> clip =
            AnimationClip::From(isOfModel ? DataTree(written.model + value.AsString()) : value);
        if (!clip) {
            value.Reject("a clip is missing (a leading # needs quotes)");
        }
        return clip;
    }

    std::vector<AnimatorGraph::Transition> ReadTransitions(const std::vector<WrittenTransition>& list) const {
        std::vector<AnimatorGraph::Transition> transitions;
        // The written order is kept, because the player takes the first transition that is due.
        for (const WrittenTransition& source : list) {
            AnimatorGraph::Transition transition{
                StateNamed(source.to), {}, source.exit, source.fade.value_or(written.fade), source.restart};
            // Without `when` there are no conditions, and so nothing to fail: the transition is
            // due at its exit time, or at once if it has none.
            std::istringstream conditions(source.when.IsNull() ? "" : source.when.AsString());
            for (std::string condition; std::getline(conditions, condition, ',');) {
                transition.conditions.push_back(ReadCondition(condition, source.when));
            }
            transitions.push_back(std::move(transition));
        }
        return transitions;
    }

    // Reads a comparison or a bare flag. "Speed > 0.5" becomes Speed, Greater and 0.5; "Grounded"
    // becomes Grounded, NotEqual and 0; "!Grounded" becomes Grounded, Equal and 0.
    AnimatorGraph::Condition ReadCondition(std::string text, const DataTree& where) const {
        constexpr std::array<std::pair<std::string_view, Test>, 4> SIGNS{
            {{"==", Test::Equal}, {"!=", Test::NotEqual}, {"<", Test::Less}, {">", Test::Greater}}};

        // All spaces go, also those within a name, so a parameter that is tested here must have
        // none in its name.
        std::erase(text, ' ');
        for (const auto& [sign, test] : SIGNS) {
            if (const std::size_t at = text.find(sign); at != std::string::npos) {
                return {ParameterNamed(text.substr(0, at), where), test,
                        DataTree(text.substr(at + sign.size())).AsDouble()};
            }
        }
        const bool isNegated = text.starts_with('!');
        return {ParameterNamed(text.substr(isNegated ? 1 : 0), where),
                isNegated ? Test::Equal : Test::NotEqual, 0};
    }

    std::size_t StateNamed(const DataTree& name) const {
        const auto index = graph.FindState(name.AsString());
        if (!index) {
            name.Reject(fmt::format("unknown state \"{}\"", name.AsString()));
        }
        return *index;
    }

    std::size_t ParameterNamed(const std::string& name, const DataTree& where) const {
        const auto index = graph.FindParameter(name);
        if (!index) {
            where.Reject(fmt::format("unknown parameter \"{}\"", name));
        }
        return *index;
    }

    WrittenGraph written;
    AnimatorGraph graph;
};

// If a name occurs twice the first one is found; the result is empty if there is none.
template <class Named>
std::optional<std::size_t> IndexByName(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? std::nullopt : std::optional<std::size_t>(found - list.begin());
}

}  // namespace

// Equality is exact, which suits flags, triggers and whole numbers; a value that is eased towards
// 1 may never equal it.
bool AnimatorGraph::Condition::Holds(double actual) const {
    switch (test) {
        case Test::Equal:
            return actual == value;
        case Test::NotEqual:
            return actual != value;
        case Test::Less:
            return actual < value;
        case Test::Greater:
            return actual > value;
    }
    return false;
}

Ref<AnimatorGraph> AnimatorGraph::FromAsset(const AssetFile& file) {
    return std::make_shared<AnimatorGraph>(GraphReader(ParseWithTheme(file.bytes)).Read());
}

// A map is read on the spot and gives a new graph with each call, while a string is a key for
// Assets. Null and an empty key give no graph.
Ref<AnimatorGraph> AnimatorGraph::From(const DataTree& value) {
    if (value.IsMap()) {
        return std::make_shared<AnimatorGraph>(GraphReader(value).Read());
    }
    return value.IsNull() || value.AsString().empty() ? nullptr
                                                      : Assets::Get<AnimatorGraph>(value.AsString());
}

// `clip` must not be null, since its loop flag is read here. Without a blend parameter, the
// threshold of 0 makes it play alone.
Ref<AnimatorGraph> AnimatorGraph::Playing(Ref<AnimationClip> clip) {
    const State state{.name = "Clip", .clips = {{0, clip}}, .loop = clip->loop};
    return std::make_shared<AnimatorGraph>(AnimatorGraph{.states = {state}});
}

std::optional<std::size_t> AnimatorGraph::FindParameter(std::string_view name) const {
    return IndexByName(parameters, name);
}

std::optional<std::size_t> AnimatorGraph::FindState(std::string_view name) const {
    return IndexByName(states, name);
}

}  // namespace qf
