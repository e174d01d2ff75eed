/// A cat house room as the house sees it: things named by id, cells and facings.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "data/tables/rows/house.h"
#include "net/wire/records/cat.h"

namespace qf {

/// Which way a piece of furniture faces. FRONT looks at the viewer (+y), BACK at the wall.
enum class FurnitureFace : uint32_t { FRONT = 0, LEFT = 1, BACK = 2, RIGHT = 3, MAX = 4 };

/// A cell: (x, y) on the floor or carpet, (x, row) on the wall.
using RoomPosition = std::array<uint32_t, 2>;
/// Width, height in wall rows and depth in floor rows, as a piece covers them for one facing.
using RoomSize = std::array<uint32_t, 3>;

/// The cat that an empty room shows; never saved.
inline constexpr uint64_t DEFAULT_ROOM_CAT_ID = 0xFFFF;

struct RoomCatParam {
    uint64_t CatId = 0;
    wire::CatAppearance Appearance;

    bool operator==(const RoomCatParam&) const = default;
};

struct FurnitureParam {
    uint32_t Id = 0;          ///< The furniture definition.
    RoomPosition Position{};  ///< The corner cell with the smallest coordinates.
    FurnitureFace Direction = FurnitureFace::FRONT;

    bool operator==(const FurnitureParam&) const = default;
};

struct FurnitureRoomData {
    uint32_t Theme = 0;
    std::vector<RoomCatParam> Cats;
    std::vector<FurnitureParam> Furnitures;

    bool operator==(const FurnitureRoomData&) const = default;
};

/// Carpets and wall pieces; the other kinds stand on the floor.
inline bool IsFlatFurniture(FurnitureType type) {
    return type == FurnitureType::CARPET || type == FurnitureType::WALL_DECORATE;
}

inline bool IsInverseFace(FurnitureFace face) {
    return static_cast<uint32_t>(face) % 2 == 1;
}

}  // namespace qf
