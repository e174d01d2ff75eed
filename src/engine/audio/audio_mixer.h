/// A tree of groups that sounds are routed through, with levels that the game sets by name.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/base/data_tree.h"

namespace qf {

class AudioMixer {
public:
    static constexpr float SILENT_DECIBELS = -80;

    explicit AudioMixer(const DataTree& description);
    static Ref<AudioMixer> FromAsset(const AssetFile& file);

    /// The built-in mixer, which sources use unless they are given another; null when there is none.
    static Ref<AudioMixer> Main();

    bool HasGroup(std::string_view name) const;

    /// Sets the level of the group that exposes `parameter`; does nothing when none does.
    void SetLevel(std::string_view parameter, float decibels);
    std::optional<float> Level(std::string_view parameter) const;

    /// The factor that a group and those above it apply together; 1 for an unknown group.
    float Gain(std::string_view group) const;

private:
    struct Group {
        std::string name;
        std::string parameter;
        std::optional<std::size_t> parent;
        float decibels = 0;
    };

    void AddGroups(const DataTree& description, std::optional<std::size_t> parent);
    std::optional<std::size_t> Find(std::string Group::*field, std::string_view text) const;

    std::vector<Group> groups;
};

}  // namespace qf
