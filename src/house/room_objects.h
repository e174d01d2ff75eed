/// The room geometry's operations on scene objects: placing and turning a piece on its cell, snapping a
/// dragged piece, testing where it stands, spawning it in the middle and fitting its highlight plane.
#pragma once

#include "engine/scene/node.h"
#include "house/room/furniture_room.h"
#include "house/room/room_geometry.h"

namespace qf {

class FurnitureProperty;
class FurnitureRoomModel;

namespace FurnitureRoomUtils {

/// With a parent, the position is first taken from world into the parent's frame.
RoomPosition ConvertLocalPositionToRoomGroundPosition(Vec3 position, uint32_t sizeX, uint32_t sizeY,
                                                      float scaleX, float scaleY, const Handle<Node>& parent);
RoomPosition ConvertLocalPositionToRoomWallPosition(Vec3 position, uint32_t sizeX, uint32_t sizeY,
                                                    float scaleX, float scaleY, const Handle<Node>& parent);
void SetFurniturePositionAndDirection(const Handle<Node>& object, FurnitureType type, RoomPosition cell,
                                      FurnitureFace face, const std::vector<uint32_t>& size, float scaleX,
                                      float scaleY, float scaleZ);
Vec3 GetFurnitureSnapPosition(const FurnitureRoomModel& room, const FurnitureProperty& property, Vec3 world,
                              float scaleX, float scaleY, float scaleZ);
/// In the middle of the room, or on the free cell nearest it when the middle is taken.
void SpawnFurnitureAtRoomCenter(const Handle<Node>& object, const Handle<Node>& parent,
                                const FurnitureRoom& room, float scaleX, float scaleY, float scaleZ);
/// The cell under a world position for the object's footprint, in the frame of `plane`.
RoomPosition GetObjectCell(const FurnitureProperty& property, const Handle<Node>& plane, Vec3 world,
                           float scaleX, float scaleY, float scaleZ);
bool IsPositionAvailable(const FurnitureRoom& room, const Handle<Node>& plane,
                         const FurnitureProperty& property, Vec3 world, float scaleX, float scaleY,
                         float scaleZ);
void SetupHighlightPlane(const Handle<Node>& object, const Handle<Node>& plane, float scaleA, float scaleB);

}  // namespace FurnitureRoomUtils
}  // namespace qf
