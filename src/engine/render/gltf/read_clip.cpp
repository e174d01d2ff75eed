/*
 * Turns a glTF animation into a clip of keyed channels, mirrored into the game's space. `ReadClip`
 * takes the channels one by one, lets `ReadKeys` fill in times and values, and stretches the clip
 * to the latest key. The animation's extras come last and add looping and named events.
 */
#include <algorithm>
#include <optional>

#include "engine/base/log.h"
#include "engine/render/gltf/readers.h"

namespace qf::gltf {
namespace {

using Property = ModelClip::Property;

std::optional<Property> PropertyAt(std::string_view path) {
    if (path == "translation") {
        return Property::Position;
    }
    if (path == "rotation") {
        return Property::Rotation;
    }
    // Other paths, such as morph weights, give nothing, and `ReadClip` skips their channel.
    return path == "scale" ? std::optional(Property::Scale) : std::nullopt;
}

Vec4 Mirror(Property property, Vec4 value) {
    if (property == Property::Position) {
        return {MirrorPoint(value), 0};
    }
    return property == Property::Rotation ? MirrorRotation(value) : value;
}

void ReadKeys(const Document& document, const tinygltf::AnimationSampler& sampler,
              ModelClip::Channel& channel) {
    channel.stepped = sampler.interpolation == "STEP";
    channel.times = document.Numbers(sampler.input);
    // `ReadClip` takes the last time as the channel's end, so there must be one and it must be the
    // greatest; equal times pass.
    if (channel.times.empty() || !std::ranges::is_sorted(channel.times)) {
        Fail("the keys of \"{}\" are missing or out of order", channel.node);
    }
    // A spline keeps each value between its two tangents, which are left out.
    const bool spline = sampler.interpolation == "CUBICSPLINE";
    const std::vector<Vec4> values = document.Vectors(sampler.output);
    for (std::size_t key = 0; key < channel.times.size(); ++key) {
        // For a spline, key 2 has its value at 2 * 3 + 1 = 7, between the tangents at 6 and 8.
        // `at` throws when there are fewer values than keys.
        channel.values.push_back(Mirror(channel.property, values.at(spline ? key * 3 + 1 : key)));
    }
}

void ReadExtras(const tinygltf::Value& extras, ModelClip& clip) {
    clip.loop = extras.Has("loop") && extras.Get("loop").Get<bool>();
    if (!extras.Has("events")) {
        return;
    }
    for (const tinygltf::Value& event : extras.Get("events").Get<tinygltf::Value::Array>()) {
        // An event that lacks either is dropped without an error.
        if (event.Has("time") && event.Has("name")) {
            clip.events.push_back({static_cast<float>(event.Get("time").GetNumberAsDouble()),
                                   event.Get("name").Get<std::string>()});
        }
    }
}

}  // namespace

ModelClip ReadClip(const Document& document, const tinygltf::Animation& animation) {
    ModelClip clip{.name = animation.name};
    for (const tinygltf::AnimationChannel& source : animation.channels) {
        if (const std::optional<Property> property = PropertyAt(source.target_path)) {
            // Node and property are set first, since `ReadKeys` names the one in its error and
            // mirrors by the other.
            ModelClip::Channel channel{document->nodes.at(source.target_node).name, *property};
            ReadKeys(document, animation.samplers.at(source.sampler), channel);
            clip.length = std::max(clip.length, channel.times.back());
            clip.channels.push_back(std::move(channel));
        }
    }
    ReadExtras(animation.extras, clip);
    return clip;
}

}  // namespace qf::gltf
