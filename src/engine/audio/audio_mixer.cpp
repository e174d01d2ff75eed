/*
 * Flattens a nested description of groups into one vector, in which a group holds the index of its
 * parent, and answers queries by a linear search through it. Groups are appended only during
 * construction and never removed, so the stored indices stay valid; later only levels change.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>

namespace qf {
namespace {

constexpr std::string_view MAIN_MIXER_KEY = "mixer";

}  // namespace

AudioMixer::AudioMixer(const DataTree& description) {
    AddGroups(description, std::nullopt);
}

Ref<AudioMixer> AudioMixer::FromAsset(const AssetFile& file) {
    return std::make_shared<AudioMixer>(DataTree::Parse(file.bytes));
}

Ref<AudioMixer> AudioMixer::Main() {
    return Assets::Find<AudioMixer>(MAIN_MIXER_KEY);
}

bool AudioMixer::HasGroup(std::string_view name) const {
    return Find(&Group::name, name).has_value();
}

void AudioMixer::SetLevel(std::string_view parameter, float decibels) {
    if (const auto index = Find(&Group::parameter, parameter)) {
        groups[*index].decibels = decibels;
    }
}

std::optional<float> AudioMixer::Level(std::string_view parameter) const {
    const auto index = Find(&Group::parameter, parameter);
    return index ? std::optional(groups[*index].decibels) : std::nullopt;
}

float AudioMixer::Gain(std::string_view group) const {
    float decibels = 0;
    for (auto index = Find(&Group::name, group); index; index = groups[*index].parent) {
        decibels += groups[*index].decibels;
    }
    // Adding decibels multiplies factors: a group at -6 under a parent at -14 gives -20, and
    // 10^(-20/20) is 0.1. From -80 down the result is exactly 0, not the 0.0001 of the formula.
    return decibels <= SILENT_DECIBELS ? 0 : std::pow(10.0F, decibels / 20);
}

void AudioMixer::AddGroups(const DataTree& description, std::optional<std::size_t> parent) {
    for (const auto& [name, settings] : description.Entries()) {
        const DataTree* parameter = settings.Find("parameter");
        const DataTree* level = settings.Find("level");
        groups.push_back(
            {name, parameter ? parameter->AsString() : "", parent, level ? level->AsFloat() : 0});
        if (const DataTree* children = settings.Find("groups")) {
            // Nothing was appended since the push above, so the last index is this group's own.
            AddGroups(*children, groups.size() - 1);
        }
    }
}

std::optional<std::size_t> AudioMixer::Find(std::string Group::*field, std::string_view text) const {
    // An empty text finds nothing; otherwise it would match groups without a parameter, which
    // store an empty one. Among duplicates the first in the document wins.
    for (std::size_t index = 0; index < groups.size() && !text.empty(); ++index) {
        if (groups[index].*field == text) {
            return index;
        }
    }
    return std::nullopt;
}

}  // namespace qf
