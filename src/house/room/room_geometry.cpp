/*
 * Converts between grid cells and points in the ground and wall frames, and snaps or clamps
 * dragged points to the grid. Sizes come in as (width, depth, height); GetSizeFromDirection turns
 * them into a footprint, and the conversions work on that footprint's centre, which lies half a
 * footprint away from its corner. Snapping goes from centre to corner, rounds there, goes back and
 * then clamps. The functions keep no state and share little more than the room's limits of 20
 * columns, 12 floor rows and 4 wall rows.
 */
#include "house/room/room_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qf::FurnitureRoomUtils {

namespace {

constexpr float ROOM_COLUMNS = 20;
constexpr float ROOM_ROWS = 12;
constexpr float WALL_ROWS = 4;

// A size list may have fewer than three entries; an absent one counts as 0.
uint32_t At(const std::vector<uint32_t>& size, size_t index) {
    return index < size.size() ? size[index] : 0;
}

uint32_t ToCell(float value) {
    // Ties go to the even neighbour; a negative cell wraps to a huge unsigned value on purpose.
    const float rounded = std::nearbyint(value);
    // A negative float has no defined conversion to an unsigned type, so it goes through int32_t
    // first: -1 becomes 4294967295. In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return static_cast<uint32_t>(static_cast<int32_t>(rounded));
}

}  // namespace

RoomSize GetSizeFromDirection(FurnitureType type, FurnitureFace face, const std::vector<uint32_t>& size) {
    if (!IsInverseFace(face)) {
        return {At(size, 0), At(size, 2), At(size, 1)};
    }
    // A wall piece turned sideways rotates within the wall, so its height becomes its columns and
    // its width its rows.
    if (type == FurnitureType::WALL_DECORATE) {
        return {At(size, 2), At(size, 0), At(size, 0)};
    }
    // On the floor, width and depth change places: a piece 4 wide and 2 deep facing LEFT covers 2
    // columns and 4 floor rows.
    return {At(size, 1), At(size, 0), At(size, 0)};
}

Vec3 ConvertRoomGroundPositionToLocalPosition(RoomPosition cell, uint32_t sizeX, uint32_t sizeZ, float scaleX,
                                              float scaleZ) {
    // Cell [3, 2] with a 2 x 1 footprint at scale 1 gives x = 1 + 3 = 4 and z = -2 - 0.5 = -2.5.
    return {static_cast<float>(sizeX) * scaleX / 2 + static_cast<float>(cell[0]) * scaleX, 0,
            -(static_cast<float>(cell[1]) * scaleZ) - static_cast<float>(sizeZ) * scaleZ / 2};
}

Vec3 ConvertRoomWallPositionToLocalPosition(RoomPosition cell, uint32_t sizeX, uint32_t sizeY, float scaleX,
                                            float scaleY) {
    return {static_cast<float>(sizeX) * scaleX / 2 + static_cast<float>(cell[0]) * scaleX,
            -(static_cast<float>(cell[1]) * scaleY) - static_cast<float>(sizeY) * scaleY / 2, 0};
}

Vec3 ConvertRoomPositionToLocalPosition(FurnitureType type, RoomPosition cell, uint32_t sizeX, uint32_t sizeY,
                                        uint32_t sizeZ, float scaleX, float scaleY, float scaleZ) {
    if (type == FurnitureType::WALL_DECORATE) {
        return ConvertRoomWallPositionToLocalPosition(cell, sizeX, sizeY, scaleX, scaleY);
    }
    return ConvertRoomGroundPositionToLocalPosition(cell, sizeX, sizeZ, scaleX, scaleZ);
}

RoomPosition ConvertLocalPositionToRoomGroundPosition(Vec3 position, uint32_t sizeX, uint32_t sizeY,
                                                      float scaleX, float scaleY) {
    const float column = (position.x - static_cast<float>(sizeX) * scaleX / 2) / scaleX;
    // Undoes the ground conversion; sizeY and scaleY mean floor rows and their scale here. One row
    // deep at z = -2.5 gives -0.5 + 2.5 = row 2.
    const float row = (-static_cast<float>(sizeY) * scaleY / 2 - position.z) / scaleY;
    return {ToCell(column), ToCell(row)};
}

RoomPosition ConvertLocalPositionToRoomWallPosition(Vec3 position, uint32_t sizeX, uint32_t sizeY,
                                                    float scaleX, float scaleY) {
    const float column = (position.x - static_cast<float>(sizeX) * scaleX / 2) / scaleX;
    const float row = (-static_cast<float>(sizeY) * scaleY / 2 - position.y) / scaleY;
    return {ToCell(column), ToCell(row)};
}

float RoundToNearestPosition(float value, float step) {
    const float magnitude = std::fabs(value);
    const float tolerance =
        std::max(0.000001F * std::max(magnitude, std::fabs(step)), 8 * std::numeric_limits<float>::min());
    // Without this, a value a hair short of minus one step would be cut to 0 by the fmod below.
    if (std::fabs(step - magnitude) < tolerance) {
        return value;
    }
    const float remainder = std::fmod(value, step);
    float result = value - remainder;
    // With step 1, 2.6 leaves 0.6 and goes up to 3, while -2.6 leaves -0.6, fails this test and
    // ends at -2.
    if (remainder > step / 2) {
        result += step;
    }
    return result;
}

Vec3 RoundToNearestGrid(Vec3 position, float stepX, float stepY, float stepZ) {
    return {RoundToNearestPosition(position.x, stepX), RoundToNearestPosition(position.y, stepY),
            RoundToNearestPosition(position.z, stepZ)};
}

Vec3 ClampRoomLocalPosition(Vec3 position, uint32_t sizeX, uint32_t sizeZ, float scaleX) {
    const float halfX = static_cast<float>(sizeX) * scaleX / 2;
    const float halfZ = static_cast<float>(sizeZ) * scaleX / 2;
    // scaleX serves both axes, so floor cells have to be square. std::clamp needs a low bound that
    // is not above the high one, so the footprint may be at most 20 x 12.
    return {std::clamp(position.x, halfX, ROOM_COLUMNS * scaleX - halfX), 0,
            std::clamp(position.z, -(ROOM_ROWS * scaleX - halfZ), -halfZ)};
}

Vec3 ClampWallLocalPosition(Vec3 position, uint32_t sizeX, uint32_t sizeY, float scaleX, float scaleY) {
    const float halfX = static_cast<float>(sizeX) * scaleX / 2;
    const float halfY = static_cast<float>(sizeY) * scaleY / 2;
    return {std::clamp(position.x, halfX, ROOM_COLUMNS * scaleX - halfX),
            std::clamp(position.y, -(WALL_ROWS * scaleY - halfY), -halfY), 0};
}

Vec3 SnapLocalPosition(FurnitureType type, Vec3 local, RoomSize footprint, float scaleX, float scaleY,
                       float scaleZ) {
    const bool wall = type == FurnitureType::WALL_DECORATE;
    const auto [sizeX, sizeY, sizeZ] = footprint;
    // Leads from the centre to the corner, which is what has to lie on a grid line; the centre of
    // an odd size lies between two. At scale 1, 3 columns centred at 4.7 have their corner at 3.2,
    // which snaps to 3 and puts the centre at 4.5.
    const Vec3 offset{-static_cast<float>(sizeX) * scaleX / 2,
                      wall ? static_cast<float>(sizeY) * scaleY / 2 : 0,
                      wall ? 0 : static_cast<float>(sizeZ) * scaleZ / 2};
    const Vec3 snapped = RoundToNearestGrid(local + offset, scaleX, scaleY, scaleZ) - offset;
    return wall ? ClampWallLocalPosition(snapped, sizeX, sizeY, scaleX, scaleY)
                : ClampRoomLocalPosition(snapped, sizeX, sizeZ, scaleX);
}

RoomPosition GetCenterCell(FurnitureType type, uint32_t sizeZ) {
    if (type == FurnitureType::WALL_DECORATE) {
        // Height 2 starts at row 2 and covers rows 2 and 3. The min keeps a piece taller than the
        // wall from wrapping below 0.
        return {10, 4 - std::min<uint32_t>(sizeZ, 4)};
    }
    return {10, 6};
}

Vec3 GetCenterPosition(FurnitureType type, uint32_t sizeX, uint32_t sizeY, uint32_t sizeZ, float scaleX,
                       float scaleY, float scaleZ) {
    // The sizes arrive as width, depth, height and are handed on as columns, wall rows, floor
    // rows, hence the swapped last two.
    return ConvertRoomPositionToLocalPosition(type, GetCenterCell(type, sizeZ), sizeX, sizeZ, sizeY, scaleX,
                                              scaleY, scaleZ);
}

}  // namespace qf::FurnitureRoomUtils
