#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"

namespace qf {

/// One animation of a model as plain keys, already in the game's space.
struct ModelClip {
    enum class Property { Position, Rotation, Scale };

    struct Channel {
        std::string node;
        Property property = Property::Position;
        /// Holds each value until the next key instead of interpolating.
        bool stepped = false;
        std::vector<float> times;
        /// One for each time: x, y, z, and for a rotation the quaternion's w.
        std::vector<Vec4> values;
    };

    struct Cue {
        float time = 0;
        std::string name;
    };

    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<Channel> channels;
    std::vector<Cue> events;
};

}  // namespace qf
