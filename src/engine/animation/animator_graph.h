/// The states that an animator can be in and the ways between them (see docs/animation.md).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace qf {

/// Parameters and states are referred to by their place in the graph's lists.
struct AnimatorGraph {
    struct Parameter {
        std::string name;
        /// Flags and triggers are 0 or 1.
        double initial = 0;
        bool isTrigger = false;
    };

    struct Condition {
        enum class Test { Equal, NotEqual, Less, Greater };

        std::size_t parameter = 0;
        Test test = Test::Equal;
        double value = 0;

        bool Holds(double actual) const;
    };

    struct Transition {
        std::size_t to = 0;
        std::vector<Condition> conditions;
        std::optional<float> exitTime;
        float fade = 0;
        bool mayRestart = false;
    };

    struct BlendClip {
        /// The parameter's value at which this clip plays alone.
        double threshold = 0;
        Ref<AnimationClip> clip;
    };

    struct Behaviour {
        std::string type;
        DataTree fields;
    };

    struct State {
        std::string name;
        std::vector<std::string> tags;
        /// In order of their thresholds; a state without a blend has one clip or none.
        std::vector<BlendClip> clips;
        std::optional<std::size_t> blendParameter;
        float speed = 1;
        bool loop = false;
        std::vector<Behaviour> behaviours;
        std::vector<Transition> transitions;
    };

    std::vector<Parameter> parameters;
    /// Never empty.
    std::vector<State> states;
    std::size_t start = 0;
    std::vector<Transition> fromAnyState;

    static Ref<AnimatorGraph> FromAsset(const AssetFile& file);

    /// From a graph's key, or from the graph itself.
    static Ref<AnimatorGraph> From(const DataTree& value);

    /// A graph of one state.
    static Ref<AnimatorGraph> Playing(Ref<AnimationClip> clip);

    std::optional<std::size_t> FindParameter(std::string_view name) const;
    std::optional<std::size_t> FindState(std::string_view name) const;
};

template <>
struct FieldCodec<Ref<AnimatorGraph>> {
    static void Read(Ref<AnimatorGraph>& field, const DataTree& value, Binder&) {
        field = AnimatorGraph::From(value);
    }
};

}  // namespace qf
