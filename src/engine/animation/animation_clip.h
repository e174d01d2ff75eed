/// Keyed tracks and timed events, written in YAML or taken from a model (see docs/animation.md).
#pragma once

#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/scene/fields.h"

namespace qf {

class AudioClip;

struct AnimationClip {
    /// `Rotation` is Euler angles, which can turn many times; `Orientation` is a model's quaternion.
    enum class Property { Position, Rotation, Orientation, Scale, At, Size, Active, Field };

    /// What a track drives, on whichever node it is played on.
    struct Target {
        std::string node;
        Property property = Property::Position;
        /// For `Property::Field`.
        std::string component;
        std::string field;

        bool operator==(const Target&) const = default;
    };

    struct Key {
        float time = 0;
        Vec4 value;
        /// Shapes the way to this key.
        Ease ease;
    };

    struct Track {
        Target target;
        /// 1 for each part of the value that the track sets, 0 for the others.
        Vec4 parts{1};
        /// In order of time, and never empty.
        std::vector<Key> keys;

        Vec4 ValueAt(float time) const;
    };

    struct Cue {
        float time = 0;
        std::string name;
        Ref<AudioClip> sound;

        void Describe(Fields& fields);
    };

    float length = 0;
    bool loop = false;
    std::vector<Track> tracks;
    /// In order of time.
    std::vector<Cue> events;

    static Ref<AnimationClip> FromAsset(const AssetFile& file);

    /// From a clip's key, or from the clip itself.
    static Ref<AnimationClip> From(const DataTree& value);

    /// The point of the clip that is shown after it has played for `time`.
    float Wrap(float time) const;
};

template <>
struct FieldCodec<Ref<AnimationClip>> {
    static void Read(Ref<AnimationClip>& field, const DataTree& value, Binder&) {
        field = AnimationClip::From(value);
    }
};

}  // namespace qf
