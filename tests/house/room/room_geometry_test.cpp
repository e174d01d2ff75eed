/*
 * Pins down the arithmetic between grid cells and local positions, where a position is the centre
 * of a piece, x grows to the right, and rows run toward negative z on the floor and negative y on
 * the wall. Footprints come from the facing, conversions add or remove half a footprint, and
 * snapping combines rounding with clamping to a room 20 wide, 12 deep and 4 high.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "house/room/room_geometry.h"

namespace qf::test {
namespace {

using namespace FurnitureRoomUtils;
using enum FurnitureFace;
using enum FurnitureType;

TEST(RoomGeometry, FootprintsTurnWithTheFacing) {
    // Sizes go in as width, depth, height. On the floor the first and last results count: a 3 by 2
    // piece facing RIGHT covers 2 by 3.
    EXPECT_EQ(GetSizeFromDirection(GROUND, RIGHT, {3, 2, 1}), (RoomSize{2, 3, 3}));
    EXPECT_EQ(GetSizeFromDirection(GROUND, FRONT, {3, 2, 1}), (RoomSize{3, 1, 2}));
    EXPECT_EQ(GetSizeFromDirection(GROUND, BACK, {3, 2, 1}), (RoomSize{3, 1, 2}));
    // A wall piece turned sideways swaps width and height: 2 wide and 3 high becomes 3 wide and 2
    // high.
    EXPECT_EQ(GetSizeFromDirection(WALL_DECORATE, LEFT, {2, 1, 3}), (RoomSize{3, 2, 2}));
    EXPECT_EQ(GetSizeFromDirection(TABLE, LEFT, {2, 1, 3}), (RoomSize{1, 2, 2}));
}

TEST(RoomGeometry, CellsAndCentresConvertBothWays) {
    // Half the footprint is taken off the centre: 5 - 1 = 4 and 6.5 - 1.5 = 5.
    EXPECT_EQ(ConvertLocalPositionToRoomGroundPosition({5, 0, -6.5F}, 2, 3, 1, 1), (RoomPosition{4, 5}));
    EXPECT_EQ(ConvertRoomGroundPositionToLocalPosition({4, 5}, 2, 3, 1, 1), Vec3(5, 0, -6.5F));
    // Cells are scaled after adding half the size: (4 + 1) * 0.5 = 2.5 across and (1 + 1) * 0.5 =
    // 1 down.
    EXPECT_EQ(ConvertRoomWallPositionToLocalPosition({4, 1}, 2, 2, 0.5F, 0.5F), Vec3(2.5F, -1, 0));
    EXPECT_EQ(ConvertLocalPositionToRoomWallPosition({2.5F, -1, 0}, 2, 2, 0.5F, 0.5F), (RoomPosition{4, 1}));
    // The odd values 7 and 3 are depth and its grid step, which a wall piece ignores; the carpet
    // below ignores height 7 and step 9 instead.
    EXPECT_EQ(ConvertRoomPositionToLocalPosition(WALL_DECORATE, {4, 1}, 2, 2, 7, 0.5F, 0.5F, 3),
              Vec3(2.5F, -1, 0));
    EXPECT_EQ(ConvertRoomPositionToLocalPosition(CARPET, {4, 5}, 2, 7, 3, 1, 9, 1), Vec3(5, 0, -6.5F));

    // Half a cell between two columns goes to the even one.
    EXPECT_EQ(ConvertLocalPositionToRoomGroundPosition({5, 0, -0.5F}, 1, 1, 1, 1)[0], 4U);
    // 7 - 0.5 = 6.5 goes to 6, just as 4.5 above goes to 4.
    EXPECT_EQ(ConvertLocalPositionToRoomGroundPosition({7, 0, -0.5F}, 1, 1, 1, 1)[0], 6U);
    // Left of the room: a huge column.
    EXPECT_EQ(ConvertLocalPositionToRoomGroundPosition({-2.5F, 0, -0.5F}, 1, 1, 1, 1)[0],
              static_cast<uint32_t>(-3));
}

// Positive values round to the nearest step, but -5.6 gives -5, not -6.
TEST(RoomGeometry, GridRoundingCutsNegativeValuesTowardZero) {
    const std::vector<std::pair<float, float>> cases{{4.3F, 4},   {4.6F, 5}, {4.5F, 4}, {-5.4F, -5},
                                                     {-5.6F, -5}, {0, 0},    {2, 2}};
    for (const auto& [value, expected] : cases) {
        EXPECT_FLOAT_EQ(RoundToNearestPosition(value, 1), expected) << value;
    }
    // A value this close to a grid line is returned unchanged, hence the exact comparison.
    EXPECT_EQ(RoundToNearestPosition(1.0000001F, 1), 1.0000001F);
    EXPECT_EQ(RoundToNearestPosition(-1.0000001F, 1), -1.0000001F);
    // 5.1 / 2 = 2.55 rounds to 3 steps, which is 6.
    EXPECT_FLOAT_EQ(RoundToNearestPosition(5.1F, 2), 6);
    EXPECT_EQ(RoundToNearestGrid({4.6F, -5.6F, 1.2F}, 1, 1, 0.5F), Vec3(5, -5, 1));
}

TEST(RoomGeometry, SnappingKeepsAPieceOnTheGridAndInsideTheRoom) {
    const RoomSize wide = GetSizeFromDirection(GROUND, FRONT, {3, 1, 1});
    // Starts left of the room, ends right of it, and the uneven step lands between grid lines.
    // Half of width 3 keeps the centre within 1.5 to 18.5, and an odd width puts it at the middle
    // of a cell.
    for (float x = -5; x < 30; x += 0.37F) {
        const Vec3 snapped = SnapLocalPosition(GROUND, {x, 0.7F, -3.3F}, wide, 1, 1, 1);
        EXPECT_LE(snapped.x, 18.5F);
        EXPECT_GE(snapped.x, 1.5F);
        EXPECT_FLOAT_EQ(snapped.x - std::floor(snapped.x), 0.5F) << x;
        EXPECT_EQ(snapped.y, 0);
    }
    EXPECT_EQ(SnapLocalPosition(GROUND, {7.2F, 0, -4.1F}, {2, 1, 2}, 1, 1, 1), Vec3(7, 0, -4));
    // The far edge clamps the centre to half a depth inside: -(12 - 1) = -11.
    EXPECT_EQ(SnapLocalPosition(GROUND, {7.2F, 0, -40}, {2, 1, 2}, 1, 1, 1), Vec3(7, 0, -11));
    // On the wall y is clamped to -(4 - 1) = -3 and z is dropped.
    EXPECT_EQ(SnapLocalPosition(WALL_DECORATE, {3.9F, -3.9F, 2}, {2, 2, 1}, 1, 1, 1), Vec3(4, -3, 0));
    EXPECT_EQ(SnapLocalPosition(WALL_DECORATE, {3.9F, 5, 2}, {2, 2, 1}, 1, 1, 1), Vec3(4, -1, 0));
}

TEST(RoomGeometry, NewPiecesAppearInTheMiddle) {
    EXPECT_EQ(GetCenterCell(GROUND, 1), (RoomPosition{10, 6}));
    EXPECT_EQ(GetCenterCell(WALL_DECORATE, 2), (RoomPosition{10, 2}));
    // Sizes are width, depth, height here, unlike the conversion above, which takes height second.
    // Half of each size is added to the centre cell {10, 6}: 10 + 1 = 11 and 6 + 1 = 7.
    EXPECT_EQ(GetCenterPosition(TABLE, 2, 2, 3, 1, 1, 1), Vec3(11, 0, -7));
    EXPECT_EQ(GetCenterPosition(WALL_DECORATE, 2, 1, 2, 1, 1, 1), Vec3(11, -3, 0));
}

}  // namespace
}  // namespace qf::test
