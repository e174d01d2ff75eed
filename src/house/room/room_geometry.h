/// Cells and positions in the room's frames, footprints by facing, and grid snapping. Nothing here touches
/// the scene; the operations that move scene objects are in house/room_objects.h.
///
/// Ground frame: x along the wall, floor rows along -z away from it; a cell [x, y] covers x from x*s to
/// (x + 1)*s and z from -(y + 1)*s to -y*s. Wall frame: x as on the ground, rows along -y from the top.
#pragma once

#include <cstdint>

#include "data/tables/enums.h"
#include "engine/base/math.h"
#include "house/room/room_data.h"

namespace qf::FurnitureRoomUtils {

/// (columns, wall rows, floor rows) that a piece of `size` (width, depth, height) covers facing `face`.
RoomSize GetSizeFromDirection(FurnitureType type, FurnitureFace face, const std::vector<uint32_t>& size);

/// The centre of a footprint whose corner is `cell`.
Vec3 ConvertRoomGroundPositionToLocalPosition(RoomPosition cell, uint32_t sizeX, uint32_t sizeZ, float scaleX,
                                              float scaleZ);
Vec3 ConvertRoomWallPositionToLocalPosition(RoomPosition cell, uint32_t sizeX, uint32_t sizeY, float scaleX,
                                            float scaleY);
/// The wall form for wall pieces, the ground form for the rest.
Vec3 ConvertRoomPositionToLocalPosition(FurnitureType type, RoomPosition cell, uint32_t sizeX, uint32_t sizeY,
                                        uint32_t sizeZ, float scaleX, float scaleY, float scaleZ);

/// The corner cell of a footprint whose centre is at a local position. Halves go to the even neighbour; a
/// position before the room gives a huge value that no placement accepts.
RoomPosition ConvertLocalPositionToRoomGroundPosition(Vec3 position, uint32_t sizeX, uint32_t sizeY,
                                                      float scaleX, float scaleY);
RoomPosition ConvertLocalPositionToRoomWallPosition(Vec3 position, uint32_t sizeX, uint32_t sizeY,
                                                    float scaleX, float scaleY);

/// Down to the step below, or up when more than half a step above it; negative values are cut toward zero. A
/// value within rounding of one step comes back unchanged.
float RoundToNearestPosition(float value, float step);
Vec3 RoundToNearestGrid(Vec3 position, float stepX, float stepY, float stepZ);

/// Keep a footprint's centre inside the 20 x 12 floor or the 4 wall rows.
Vec3 ClampRoomLocalPosition(Vec3 position, uint32_t sizeX, uint32_t sizeZ, float scaleX);
Vec3 ClampWallLocalPosition(Vec3 position, uint32_t sizeX, uint32_t sizeY, float scaleX, float scaleY);

/// A local point of the dragged piece's plane, snapped to the grid and kept inside the room.
Vec3 SnapLocalPosition(FurnitureType type, Vec3 local, RoomSize footprint, float scaleX, float scaleY,
                       float scaleZ);

/// Where a new piece appears: cell [10, 6], or for a wall piece the middle of the wall with its bottom row
/// on the lowest one.
Vec3 GetCenterPosition(FurnitureType type, uint32_t sizeX, uint32_t sizeY, uint32_t sizeZ, float scaleX,
                       float scaleY, float scaleZ);
RoomPosition GetCenterCell(FurnitureType type, uint32_t sizeZ);

}  // namespace qf::FurnitureRoomUtils
