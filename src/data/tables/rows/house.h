// The cat house's furniture and the generators that it feeds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/enums.h"

namespace qf {

/// Sound names; empty for silence.
struct FurniturePlaySfx {
    std::string TransitionInSfx;
    std::string PlaySfx;
    std::string TransitionOutSfx;
};

struct FurnitureData {
    struct HomeGenerate {
        uint32_t id = 0;
        uint32_t point = 0;
    };

    uint32_t Id = 0;
    std::string Name;
    FurnitureType Type{};
    std::vector<uint32_t> Size;  ///< Width, depth and height in room cells: twice the file's numbers.
    bool Interact = false;
    FurniturePlaySfx InteractSfx;
    std::vector<HomeGenerate> Gen;
};

namespace table {

struct HomeGenData {
    uint32_t Id = 0;
    std::string Type;  ///< "item", "heart" or "silver".
    uint32_t PointMax = 0;
    uint32_t ValueMax = 0;
};

}  // namespace table
}  // namespace qf
