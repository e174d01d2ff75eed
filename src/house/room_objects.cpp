/*
 * Applies the cell geometry to scene nodes, whose positions may be given in world space while
 * cells are counted in the frame of a parent plane. World points go through ToLocal, then the cell
 * functions and, for snapping, back through ToWorld. The availability test reads a piece's cell
 * from a world position and asks the FurnitureRoom; spawning repeats that test while it tries one
 * cell after another. A piece has to be a child of its plane when it is put on a cell, since only
 * its local position is written.
 */
#include "house/room_objects.h"

#include <algorithm>
#include <vector>

#include "house/furniture_object.h"
#include "house/room_view.h"

namespace qf::FurnitureRoomUtils {

namespace {

Vec3 ToLocal(Vec3 world, const Handle<Node>& parent) {
    // Without a parent the point is taken to be local already.
    if (!parent) {
        return world;
    }
    return parent->InverseTransformPoint(world);
}

Vec3 ToWorld(Vec3 local, const Handle<Node>& parent) {
    if (!parent) {
        return local;
    }
    return parent->TransformPoint(local);
}

}  // namespace

RoomPosition ConvertLocalPositionToRoomGroundPosition(Vec3 position, uint32_t sizeX, uint32_t sizeY,
                                                      float scaleX, float scaleY,
                                                      const Handle<Node>& parent) {
    return ConvertLocalPositionToRoomGroundPosition(ToLocal(position, parent), sizeX, sizeY, scaleX, scaleY);
}

RoomPosition ConvertLocalPositionToRoomWallPosition(Vec3 position, uint32_t sizeX, uint32_t sizeY,
                                                    float scaleX, float scaleY, const Handle<Node>& parent) {
    return ConvertLocalPositionToRoomWallPosition(ToLocal(position, parent), sizeX, sizeY, scaleX, scaleY);
}

void SetFurniturePositionAndDirection(const Handle<Node>& object, FurnitureType type, RoomPosition cell,
                                      FurnitureFace face, const std::vector<uint32_t>& size, float scaleX,
                                      float scaleY, float scaleZ) {
    // An object without the property is still positioned, by the face passed in; it just has
    // nothing to turn.
    if (const Handle<FurnitureProperty> property = object->GetComponent<FurnitureProperty>()) {
        property->SetFaceTo(face);
    }
    const auto [x, y, z] = GetSizeFromDirection(type, face, size);
    object->SetLocalPosition(ConvertRoomPositionToLocalPosition(type, cell, x, y, z, scaleX, scaleY, scaleZ));
}

Vec3 GetFurnitureSnapPosition(const FurnitureRoomModel& room, const FurnitureProperty& property, Vec3 world,
                              float scaleX, float scaleY, float scaleZ) {
    const FurnitureType type = property.GetFurnitureType();
    const Handle<Node> plane = room.GetParentPlane(type);
    const RoomSize footprint = GetSizeFromDirection(type, property.direction, property.GetSize());
    // The coordinate across the plane is dropped here, and the clamp sets it to 0 in the plane's
    // frame, so a dragged piece stays on its plane wherever the given point lies.
    const Vec3 flat =
        type == FurnitureType::WALL_DECORATE ? Vec3(world.x, world.y, 0) : Vec3(world.x, 0, world.z);
    const Vec3 local = ToLocal(flat, plane);
    return ToWorld(SnapLocalPosition(type, local, footprint, scaleX, scaleY, scaleZ), plane);
}

void SpawnFurnitureAtRoomCenter(const Handle<Node>& object, const Handle<Node>& parent,
                                const FurnitureRoom& room, float scaleX, float scaleY, float scaleZ) {
    const Handle<FurnitureProperty> property = object->GetComponent<FurnitureProperty>();
    object->SetParent(parent);
    // Without the property the object is attached but not positioned, as nothing tells its type or
    // size.
    if (!property) {
        return;
    }
    const std::vector<uint32_t>& size = property->GetSize();
    const auto at = [&](size_t i) { return i < size.size() ? size[i] : 0U; };
    const FurnitureType type = property->GetFurnitureType();
    object->SetLocalPosition(GetCenterPosition(type, at(0), at(1), at(2), scaleX, scaleY, scaleZ));
    const auto fits = [&] {
        // Tests where the object stands now, so each candidate cell has to be applied to the
        // object before this is called.
        return IsPositionAvailable(room, parent, *property, object->Position(), scaleX, scaleY, scaleZ);
    };
    if (fits()) {
        return;
    }
    // The middle is taken: the free cell nearest it, so that the new piece can be put down as it stands.
    const RoomPosition centre = GetCenterCell(type, at(2));
    const uint32_t rows = type == FurnitureType::WALL_DECORATE ? room.Height() : room.Depth();
    std::vector<RoomPosition> cells;
    // Filled row by row, so that the stable sort below settles equal distances by lower row, then
    // by lower column.
    for (uint32_t y = 0; y < rows; ++y) {
        for (uint32_t x = 0; x < room.Width(); ++x) {
            cells.push_back({x, y});
        }
    }
    const auto distance = [&](const RoomPosition& cell) {
        // Signed 64-bit, because column 3 minus centre column 10 would wrap in uint32_t.
        const int64_t dx = int64_t{cell[0]} - centre[0];
        const int64_t dy = int64_t{cell[1]} - centre[1];
        return dx * dx + dy * dy;
    };
    // Around [10, 6] the order starts with [10, 6], [10, 5], [9, 6], [11, 6], [10, 7].
    std::ranges::stable_sort(cells, {}, distance);
    for (const RoomPosition& cell : cells) {
        SetFurniturePositionAndDirection(object, type, cell, property->direction, size, scaleX, scaleY,
                                         scaleZ);
        if (fits()) {
            return;
        }
    }
    // Nowhere: it waits in the middle, shown as not placeable.
    object->SetLocalPosition(GetCenterPosition(type, at(0), at(1), at(2), scaleX, scaleY, scaleZ));
}

RoomPosition GetObjectCell(const FurnitureProperty& property, const Handle<Node>& plane, Vec3 world,
                           float scaleX, float scaleY, float scaleZ) {
    const FurnitureType type = property.GetFurnitureType();
    const auto [x, y, z] = GetSizeFromDirection(type, property.direction, property.GetSize());
    if (type == FurnitureType::WALL_DECORATE) {
        return ConvertLocalPositionToRoomWallPosition(world, x, y, scaleX, scaleY, plane);
    }
    // The ground form takes columns and floor rows, so z stands where the wall form has y.
    return ConvertLocalPositionToRoomGroundPosition(world, x, z, scaleX, scaleZ, plane);
}

bool IsPositionAvailable(const FurnitureRoom& room, const Handle<Node>& plane,
                         const FurnitureProperty& property, Vec3 world, float scaleX, float scaleY,
                         float scaleZ) {
    const RoomPosition cell = GetObjectCell(property, plane, world, scaleX, scaleY, scaleZ);
    return room.CanPlaceFurniture(property.GetFurnitureType(), cell[0], cell[1], property.direction,
                                  property.GetSize(), property.id);
}

void SetupHighlightPlane(const Handle<Node>& object, const Handle<Node>& plane, float scaleA, float scaleB) {
    const Handle<FurnitureProperty> property = object->GetComponent<FurnitureProperty>();
    plane->name = "highlight";
    plane->SetParent(object);
    const bool wall = property && property->GetFurnitureType() == FurnitureType::WALL_DECORATE;
    if (wall) {
        plane->SetLocalPosition({0, 0, -0.015F});
        // The quarter turn about x stands the plane up along the wall, which is why its z scale
        // below takes the height there but the depth on the floor.
        plane->SetLocalRotation(Quat(glm::radians(Vec3(-90, 0, 0))));
    } else {
        plane->SetLocalPosition({0, 0.015F, 0});
        plane->SetLocalRotation({});
    }
    const std::vector<uint32_t> size = property ? property->GetSize() : std::vector<uint32_t>{1, 1, 1};
    // An absent entry counts as 1 here, not 0, because 0 would flatten the highlight to nothing.
    const auto at = [&](size_t i) { return static_cast<float>(i < size.size() ? size[i] : 1U); };
    const Vec3 scale = plane->LocalScale();
    // Multiplies the scale the plane already has, so a second call on the same plane would apply
    // the factors again. On the floor, size (2, 3, 1) with both scales at 1 gives the factors 0.2
    // for x and 0.3 for z.
    plane->SetLocalScale({scale.x * at(0) * scaleA / 10, scale.y, scale.z * at(wall ? 2 : 1) * scaleB / 10});
    object->GetOrAddComponent<ObjectHighlight>()->Setup(plane);
}

}  // namespace qf::FurnitureRoomUtils
