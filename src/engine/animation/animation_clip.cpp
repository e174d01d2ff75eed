/*
 * Builds clips from two sources, a written description or a clip inside a model, and samples them.
 * Both routes yield the same form: tracks of keys in time order, each with a target and a mask of
 * the parts it sets. Written tracks are checked and sorted as they are read, while model channels
 * are converted key by key. Share then sorts the events and hands out the clip. At play time, Wrap
 * turns elapsed time into a point of the clip and ValueAt blends the keys around it.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/render/model_asset.h"
#include "engine/scene/component.h"
#include "engine/scene/template_text.h"

namespace qf {
namespace {

using Property = AnimationClip::Property;
using Track = AnimationClip::Track;

constexpr int PART_COUNT = Vec4::length();
// The index modulo four gives the part, so x and r both mean 0, and g, at index 5, means 1.
constexpr std::string_view PART_LETTERS = "xyzwrgba";

/// Removes an ending such as ".x" or ".a" from `name`, and returns the part that it stands for.
std::optional<int> TakePart(std::string_view& name) {
    const std::size_t letter = name.size() > 2 ? PART_LETTERS.find(name.back()) : std::string_view::npos;
    if (letter == std::string_view::npos || name[name.size() - 2] != '.') {
        return std::nullopt;
    }
    // The name is shortened in place, so "Box.tint.a" leaves "Box.tint" for ReadTarget and returns
    // part 3.
    name.remove_suffix(2);
    return static_cast<int>(letter) % PART_COUNT;
}

AnimationClip::Target ReadTarget(std::string node, std::string_view name, const DataTree& keys) {
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos) {
        // A name without a dot is a property of the node itself. Field is refused because it needs
        // a component, and Orientation because only model channels produce it.
        const std::optional<Property> property = ParseEnum<Property>(name);
        if (!property || property == Property::Field || property == Property::Orientation) {
            keys.Reject(fmt::format("a node has no \"{}\" to animate", name));
        }
        return {std::move(node), *property};
    }

    AnimationClip::Target target{std::move(node), Property::Field, std::string(name.substr(0, dot)),
                                 std::string(name.substr(dot + 1))};
    // A throwaway component is made just to look up its fields, so a misspelt name is rejected
    // while the clip loads instead of when it is bound to a node.
    const ComponentFactory factory = FindComponentFactory(target.component);
    if (factory == nullptr || Fields().Of(*factory()).Find(target.field) == nullptr) {
        keys.Reject(fmt::format("there is no field \"{}\" to animate", name));
    }
    return target;
}

Vec4 ReadKeyValue(const DataTree& value) {
    if (value.IsList()) {
        Vec4 numbers;
        for (int part = 0; part < PART_COUNT && static_cast<size_t>(part) < value.Items().size(); ++part) {
            numbers[part] = value.Items()[part].AsFloat();
        }
        return numbers;
    }

    const std::string& text = value.AsString();
    if (text == "true" || text == "false") {
        return Vec4(value.AsBool() ? 1 : 0);
    }
    // Text that starts with a sign, a point or a digit is a number, which fills all four parts.
    // Anything else is read as a colour.
    if (text.find_first_of("+-.0123456789") == 0) {
        return Vec4(value.AsFloat());
    }
    const auto color = ReadRecord<Color>(value);
    return {color.r, color.g, color.b, color.a};
}

/// `when` is a time, or a time and an ease.
AnimationClip::Key ReadKey(const std::string& when, const DataTree& value) {
    const std::size_t space = when.find(' ');
    // An ease written after the time wins over the step given to true and false. Without that
    // step, a blended switch could cross the halfway threshold in AnimatedProperty before its key
    // is reached.
    std::optional<Ease> ease = Ease();
    if (space != std::string::npos) {
        ease = Ease::Parse(when.substr(space + 1));
    } else if (value.IsScalar() && (value.AsString() == "true" || value.AsString() == "false")) {
        ease = Ease::In(Ease::Curve::Step);
    }
    if (!ease) {
        value.Reject(fmt::format("unknown ease in \"{}\"", when));
    }
    return {DataTree(when.substr(0, space)).AsFloat(), ReadKeyValue(value), *ease};
}

Track ReadTrack(std::string node, std::string_view name, const DataTree& keys) {
    // This must come before ReadTarget, which expects the name without its part ending.
    std::optional<int> onlyPart = TakePart(name);
    Track track{ReadTarget(std::move(node), name, keys)};
    if (keys.Entries().empty()) {
        // ValueAt and ReadClip both use a track's keys without checking for an empty list.
        keys.Reject("a track needs a key");
    }

    std::size_t longestList = 0;
    for (const auto& [when, value] : keys.Entries()) {
        track.keys.push_back(ReadKey(when, value));
        longestList = std::max(longestList, value.IsList() ? value.Items().size() : 0);
    }
    // Keys may be written in any order. Those with equal times keep their written order, and
    // ValueAt then starts from the last of them.
    std::ranges::stable_sort(track.keys, {}, &AnimationClip::Key::time);

    // As in templates, a single angle turns within the canvas's plane.
    if (track.target.property == Property::Rotation && longestList == 0 && !onlyPart) {
        onlyPart = 2;
    }
    for (int part = 0; part < PART_COUNT; ++part) {
        // The longest list among the keys decides: with two items the mask is 1, 1, 0, 0, and with
        // single values only it is all ones. A part named in the track's ending overrides this and
        // leaves just that one set.
        const bool isListed = longestList == 0 || std::cmp_less(part, longestList);
        track.parts[part] = (onlyPart ? part == *onlyPart : isListed) ? 1 : 0;
    }
    return track;
}

// The clip as it is written. The length is optional so that a missing one can be told from zero,
// and the tracks stay a raw tree because their keys are node and property names rather than fixed
// fields.
struct WrittenClip {
    std::optional<float> length;
    bool loop = false;
    DataTree tracks;
    std::vector<AnimationClip::Cue> events;

    void Describe(Fields& fields) {
        fields("length", length);
        fields("loop", loop);
        fields("tracks", tracks);
        fields("events", events);
    }
};

AnimationClip ReadClip(const DataTree& description) {
    const auto written = ReadRecord<WrittenClip>(description);
    AnimationClip clip{.loop = written.loop, .events = written.events};
    for (const auto& [node, properties] : written.tracks.Entries()) {
        for (const auto& [name, keys] : properties.Entries()) {
            clip.tracks.push_back(ReadTrack(node, name, keys));
            clip.length = std::max(clip.length, clip.tracks.back().keys.back().time);
        }
    }
    for (const AnimationClip::Cue& event : clip.events) {
        clip.length = std::max(clip.length, event.time);
    }
    // A written length wins even when it is shorter than the content. With a last key at 2 and an
    // event at 3 the length is 3, but a written 1.5 makes it 1.5.
    clip.length = written.length.value_or(clip.length);
    return clip;
}

Track ConvertChannel(const ModelClip::Channel& channel) {
    // The channel's property is used as an index, so this order has to match the enum in
    // ModelClip.
    constexpr std::array PROPERTIES{Property::Position, Property::Orientation, Property::Scale};
    Track track{{channel.node, PROPERTIES.at(static_cast<std::size_t>(channel.property))}};
    const Ease ease = channel.stepped ? Ease::In(Ease::Curve::Step) : Ease();
    for (std::size_t index = 0; index < channel.times.size(); ++index) {
        Vec4 value = channel.values.at(index);
        // Of the two quaternions for a rotation, the nearer one blends the short way round.
        if (track.target.property == Property::Orientation && index > 0 &&
            glm::dot(value, track.keys.back().value) < 0) {
            value = -value;
        }
        track.keys.push_back({channel.times[index], value, ease});
    }
    return track;
}

AnimationClip ConvertModelClip(const std::string& modelKey, const std::string& name) {
    const Ref<ModelAsset> model = Assets::Get<ModelAsset>(modelKey);
    const ModelClip* source = model->FindClip(name);
    if (source == nullptr) {
        Fail("the model has no clip \"{}\"", name);
    }

    AnimationClip clip{source->length, source->loop};
    for (const ModelClip::Channel& channel : source->channels) {
        // A channel without keys is dropped, which keeps the rule that a track is never empty.
        if (!channel.times.empty()) {
            clip.tracks.push_back(ConvertChannel(channel));
        }
    }
    for (const ModelClip::Cue& cue : source->events) {
        clip.events.push_back({cue.time, cue.name});
    }
    return clip;
}

Ref<AnimationClip> Share(AnimationClip clip) {
    std::ranges::stable_sort(clip.events, {}, &AnimationClip::Cue::time);
    return std::make_shared<AnimationClip>(std::move(clip));
}

}  // namespace

Vec4 AnimationClip::Track::ValueAt(float time) const {
    // This finds the first key strictly later than the time, so the gap divided by below is never
    // zero. Before the first key or after the last, the nearest key's value holds. With values 10
    // at time 1 and 20 at time 3, time 2 is halfway, and an ease that returns 0.5 there gives 15.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) {
        return next->value;
    }
    const Key& last = *std::prev(next);
    if (next == keys.end()) {
        return last.value;
    }
    return last.value +
           (next->value - last.value) * next->ease(Progress(time - last.time, next->time - last.time));
}

void AnimationClip::Cue::Describe(Fields& fields) {
    fields("time", time);
    fields("name", name);
    fields("sound", sound);
}

Ref<AnimationClip> AnimationClip::FromAsset(const AssetFile& file) {
    // A part after the asset's key names a clip within a model; without one, the file's own bytes
    // are the description.
    return Share(file.part.empty() ? ReadClip(ParseWithTheme(file.bytes))
                                   : ConvertModelClip(file.key, file.part));
}

Ref<AnimationClip> AnimationClip::From(const DataTree& value) {
    if (value.IsMap()) {
        return Share(ReadClip(value));
    }
    // Null or empty text means no clip, so callers can get a null reference.
    return value.IsNull() || value.AsString().empty() ? nullptr
                                                      : Assets::Get<AnimationClip>(value.AsString());
}

float AnimationClip::Wrap(float time) const {
    // With length 2, time 5 gives 1 when looping and 2 when not. The length test keeps fmod from
    // dividing by zero, which would give NaN.
    return loop && length > 0 ? std::fmod(time, length) : std::min(time, length);
}

}  // namespace qf
