/*
 * Checks the rules of a furniture room: which cells a piece may take, what it costs, how
 * decorations stand on tables, and how cats move among them. Pieces are known by their index in
 * the furniture list, so removals and swaps renumber them, and the parent links and floor cells
 * have to follow. The tests edit the fixture's room, then compare its state and the calls its
 * listener logged; Take empties that log, so each check sees only what came since the last.
 * Loading follows looser rules than editing, and the last test makes random edits to show that a
 * saved room reloads the same.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/base/random.h"
#include "tests/house/room/room_fixture.h"

namespace qf::test {
namespace {

using enum FurnitureFace;
using testing::ElementsAre;
using testing::IsEmpty;
using Parents = FurnitureRoom::Parents;

TEST_F(RoomTest, EmptyRoomHasEveryCellAndLoadedCatsTakeDifferentOnes) {
    // The floor is 20 by 12 cells, which makes 240.
    EXPECT_EQ(room.GetEmptyPosition().size(), 240U);
    FurnitureRoom loaded(Param());
    FurnitureRoomData data{3, {}, {}};
    for (uint64_t id = 1; id <= 7; ++id) {
        data.Cats.push_back({id, {}});
    }
    bool done = false;
    loaded.SetupRoom(data, [&] { done = true; });
    // The callback has run by the time SetupRoom returns.
    EXPECT_TRUE(done);
    std::set<RoomPosition> cells;
    for (const auto& [id, cat] : loaded.GetCats()) {
        cells.insert(cat.Position);
    }
    EXPECT_EQ(cells.size(), 7U);
    // Each cat takes a cell of its own: 240 - 7 = 233.
    EXPECT_EQ(loaded.GetEmptyPosition().size(), 233U);
    // Seven cats fill the room, however much floor is still free.
    EXPECT_TRUE(loaded.IsRoomFull());
    // The cells the cats were given are not part of the saved data, so it comes back exactly as it
    // went in.
    EXPECT_EQ(loaded.GetFurnitureRoomData(), data);
}

TEST_F(RoomTest, BudgetCostsByFootprintAndFlatPiecesCostOne) {
    // Uses a new room for each piece, so that costs do not add up between calls.
    const auto costOf = [](uint32_t piece, FurnitureFace face) {
        FurnitureRoom fresh(Param());
        fresh.AddFurniture(5, 5, face, Piece(piece));
        return fresh.GetGroundUsed();
    };
    EXPECT_EQ(costOf(1, FRONT), 0U);
    EXPECT_EQ(costOf(2, FRONT), 1U);
    EXPECT_EQ(costOf(3, FRONT), 2U);
    EXPECT_EQ(costOf(4, FRONT), 1U);
    EXPECT_EQ(costOf(4, LEFT), 1U);
    EXPECT_EQ(costOf(8, FRONT), 1U);
    EXPECT_EQ(costOf(14, FRONT), 1U);

    // The room would not report 99 here, so the 0 below shows that subscribing passes on the
    // current value at once.
    uint32_t heard = 99;
    Lifetime owner;
    room.SubscribeGroundAvailable(owner, [&](uint32_t used) { heard = used; });
    EXPECT_EQ(heard, 0U);
    // 20 columns by 2 rows at a cost of 1 each uses up the budget of 40. From then on only pieces
    // that cost nothing are let in.
    for (uint32_t x = 0; x < 20; ++x) {
        for (uint32_t row = 0; row < 2; ++row) {
            Place(14, x, row);
        }
    }
    EXPECT_EQ(heard, 40U);
    EXPECT_FALSE(room.IsGroundFurnitureFull(Piece(1)));
    EXPECT_TRUE(room.IsGroundFurnitureFull(Piece(8)));
    EXPECT_TRUE(room.IsGroundFurnitureFull(Piece(14)));
    EXPECT_TRUE(room.IsGroundFurnitureFull(Piece(2)));
    room.AddFurniture(0, 5, FRONT, Piece(8));
    room.AddFurniture(5, 5, FRONT, Piece(2));
    room.AddFurniture(9, 9, FRONT, Piece(1));
    // 40 + 1 = 41: AddFurniture drops the two pieces over the budget without an error, and the
    // free one takes index 40.
    EXPECT_EQ(room.GetFurnitures().size(), 41U);
    EXPECT_EQ(room.GetGroundFurnitureId({9, 9}), 40);
    EXPECT_EQ(room.GetGroundFurnitureId({5, 5}), FurnitureRoom::EMPTY_ID);

    room.RemoveFurniture(0);
    EXPECT_EQ(heard, 39U);
}

TEST_F(RoomTest, DecorationsStandOnATableByTheirCornerCell) {
    Place(5, 4, 4);                   // a 2 x 2 table: (4..5, 4..5)
    EXPECT_TRUE(CanPlace(7, 5, 4));   // corner on the table, the other cell over the floor
    EXPECT_FALSE(CanPlace(7, 3, 4));  // corner on the floor, the other cell on the table
    EXPECT_FALSE(CanPlace(1, 4, 4));  // not a decoration

    Place(6, 4, 4);
    EXPECT_THAT(log.Take(), ElementsAre("Add 0 5 4,4", "AddToParent 1 6 0"));
    // The map leads from a table's index to that of its decoration, and ParentId leads back.
    EXPECT_EQ(room.GetParents(), (Parents{{0, 1}}));
    EXPECT_EQ(room.GetFurniture(1)->ParentId, 0);
    // A decoration on a table takes no floor cells; the cell still belongs to the table.
    EXPECT_EQ(room.GetGroundFurnitureId({4, 4}), 0);

    EXPECT_FALSE(CanPlace(6, 5, 5));           // a second one
    // The last argument names the carried piece, which is left out of the test so that it does not
    // block itself.
    EXPECT_TRUE(CanPlace(6, 5, 5, FRONT, 1));  // the carried one, elsewhere on its table
    Move(1, 5, 5);
    EXPECT_EQ(room.GetParents(), (Parents{{0, 1}}));
    EXPECT_EQ(room.GetFurniture(1)->Position, (RoomPosition{5, 5}));

    Place(6, 10, 10);
    // On the floor a decoration is added like any other piece, with no parent.
    EXPECT_THAT(log.Take(), ElementsAre("Add 2 6 10,10"));
    EXPECT_EQ(room.GetGroundFurnitureId({10, 10}), 2);
}

TEST_F(RoomTest, DecorationOffATableTakesFloorCellsAndGivesThemBack) {
    Place(5, 4, 4);
    Place(6, 4, 4);
    Move(1, 9, 9);
    EXPECT_EQ(room.GetGroundFurnitureId({9, 9}), 1);
    EXPECT_THAT(room.GetParents(), IsEmpty());
    EXPECT_EQ(room.GetFurniture(1)->ParentId, FurnitureRoom::EMPTY_ID);
    // The second move has to free the floor cell that the first one took.
    Move(1, 12, 9);
    EXPECT_EQ(room.GetGroundFurnitureId({9, 9}), FurnitureRoom::EMPTY_ID);
    EXPECT_EQ(room.GetGroundFurnitureId({12, 9}), 1);
    EXPECT_EQ(room.GetGroundFurnitureId({4, 4}), 0);
}

// A table must come before its decoration in the list, because a saved room is rebuilt in list
// order. Here the decoration has index 1 and the table index 3, so dropping one onto the other
// exchanges them.
TEST_F(RoomTest, MovingADecorationOntoALaterTableSwapsTheirIndices) {
    Place(1, 0, 5);
    Place(6, 10, 10);
    Place(1, 0, 7);
    Place(5, 4, 4);
    log.Take();
    Move(1, 4, 4);
    EXPECT_THAT(log.Take(), ElementsAre("Swap 1 3"));
    EXPECT_EQ(room.GetFurniture(1)->Type, FurnitureType::TABLE);
    EXPECT_EQ(room.GetFurniture(3)->Type, FurnitureType::TABLE_DECORATE);
    EXPECT_EQ(room.GetFurniture(3)->ParentId, 1);
    EXPECT_EQ(room.GetParents(), (Parents{{1, 3}}));
    // The table's floor cells carry its new index, and the cell the decoration left is free.
    EXPECT_EQ(room.GetGroundFurnitureId({5, 5}), 1);
    EXPECT_EQ(room.GetGroundFurnitureId({10, 10}), FurnitureRoom::EMPTY_ID);
}

TEST_F(RoomTest, RemovingRenumbersAndTakesTheDecorationAlong) {
    Place(1, 0, 8);
    Place(5, 4, 4);
    Place(6, 4, 4);
    log.Take();
    // The pieces behind index 0 move down by one: the table from 1 to 0 and its decoration from 2
    // to 1. The parent map, ParentId and the floor cells all have to follow, yet only one removal
    // is announced.
    room.RemoveFurniture(0);
    EXPECT_THAT(log.Take(), ElementsAre("Remove 0"));
    EXPECT_EQ(room.GetParents(), (Parents{{0, 1}}));
    EXPECT_EQ(room.GetFurniture(1)->ParentId, 0);
    EXPECT_EQ(room.GetGroundFurnitureId({5, 5}), 0);
    EXPECT_EQ(room.GetGroundUsed(), 1U);

    room.RemoveFurniture(0);
    // The decoration goes first. It has the higher index, so its removal leaves the table's index
    // unchanged.
    EXPECT_THAT(log.Take(), ElementsAre("Remove 1", "Remove 0"));
    EXPECT_THAT(room.GetFurnitures(), IsEmpty());
    EXPECT_THAT(room.GetParents(), IsEmpty());
    EXPECT_EQ(room.GetEmptyPosition().size(), 240U);
    EXPECT_EQ(room.GetGroundUsed(), 0U);

    // An index outside the list, negative ones included, is ignored without an event.
    room.RemoveFurniture(0);
    room.RemoveFurniture(-1);
    EXPECT_THAT(log.Take(), IsEmpty());
}

TEST_F(RoomTest, ATableCarriesTheRecordedCellOfItsDecoration) {
    Place(13, 4, 4);  // 3 x 3
    Place(6, 4, 4);   // 1 x 1, on its corner
    // A moved table does not keep the decoration's old offset: it was on the corner, and is now
    // put at the centre, (10 + 1, 2 + 1).
    Move(0, 10, 2);
    EXPECT_EQ(room.GetFurniture(1)->Position, (RoomPosition{11, 3}));  // centred on the table
    Move(0, 0, 8, LEFT);
    EXPECT_EQ(room.GetFurniture(1)->Position, (RoomPosition{1, 9}));
    EXPECT_EQ(room.GetGroundFurnitureId(room.GetFurniture(1)->Position), 0);

    FurnitureRoom reloaded(Param());
    reloaded.SetupRoom(room.GetFurnitureRoomData());
    // Loading finds the table through the decoration's recorded cell, so that cell has to lie on
    // the table.
    EXPECT_EQ(reloaded.GetParents(), (Parents{{0, 1}}));
    EXPECT_EQ(reloaded.GetFurnitureRoomData(), room.GetFurnitureRoomData());
}

TEST_F(RoomTest, WallRowsAboveTallPiecesAlongTheWall) {
    EXPECT_FALSE(CanPlace(9, 0, 3));  // two rows from the lowest one
    EXPECT_TRUE(CanPlace(9, 0, 2));

    // A piece against the wall needs the lowest rows above it free, one fewer than its height: 3
    // high needs rows 2 and 3, 4 high needs rows 1 to 3, and 1 high needs none.
    Place(14, 4, 2);
    EXPECT_FALSE(CanPlace(5, 4, 0));  // a table three high needs rows 2 and 3 free
    EXPECT_TRUE(CanPlace(5, 4, 1));   // away from the wall
    EXPECT_TRUE(CanPlace(5, 5, 0));
    room.RemoveFurniture(0);

    Place(5, 4, 0);
    // The test for a wall piece is looser than the one for a floor piece: with the table already
    // there, row 2 is accepted and only row 3 is refused.
    EXPECT_TRUE(CanPlace(14, 4, 2));  // the other way round it fits
    EXPECT_FALSE(CanPlace(14, 4, 3));

    Place(14, 10, 3);
    EXPECT_TRUE(CanPlace(10, 10, 0, LEFT));  // (1, 2, 3) turned is one high
    EXPECT_FALSE(CanPlace(10, 10, 0, FRONT));
    Place(14, 16, 1);
    EXPECT_FALSE(CanPlace(15, 16, 0));  // four high needs three rows
    // Only the columns the piece covers count, and the wall piece hangs in column 16.
    EXPECT_TRUE(CanPlace(15, 17, 0));
}

TEST_F(RoomTest, OutOfRoomCellsAndNegativeCellsAreRefused) {
    // Becomes 4294967295, the largest unsigned value, as a negative cell would after conversion.
    const uint32_t negative = static_cast<uint32_t>(-1);
    for (const uint32_t piece : {1U, 2U, 8U, 9U}) {
        EXPECT_FALSE(CanPlace(piece, negative, 0)) << piece;
        EXPECT_FALSE(CanPlace(piece, 0, negative)) << piece;
        // Adding a width of 2 to this column wraps round to 0, so a plain check of the sum against
        // the floor's width would let it through.
        EXPECT_FALSE(CanPlace(piece, UINT32_MAX - 1, 3)) << piece;
    }
    EXPECT_FALSE(CanPlace(2, 19, 5));
    // The far edges may touch the limits: 18 + 2 = 20 and 10 + 2 = 12.
    EXPECT_TRUE(CanPlace(2, 18, 10));
    EXPECT_FALSE(CanPlace(2, 18, 11));
    EXPECT_TRUE(CanPlace(8, 16, 9));
    // Turning a piece to the side swaps its width and depth, so the same corner no longer fits.
    EXPECT_FALSE(CanPlace(8, 16, 9, LEFT));
}

TEST_F(RoomTest, ASavedDecorationStandsOnItsTableByItsCornerAlone) {
    Place(5, 4, 4);  // table (4..5, 4..5)
    Place(1, 6, 4);  // beside it
    FurnitureRoomData saved = room.GetFurnitureRoomData();
    saved.Furnitures.push_back({7, {5, 4}, FRONT});  // 2 x 1: its second cell is on the piece beside
    FurnitureRoom reloaded(Param());
    reloaded.SetupRoom(saved);
    EXPECT_EQ(reloaded.GetFurnitureRoomData(), saved);
    // The loaded decoration is third in the list, so the table at index 0 points to index 2.
    EXPECT_EQ(reloaded.GetParents(), (Parents{{0, 2}}));
    EXPECT_FALSE(CanPlace(7, 5, 4));  // edit mode still refuses it

    saved.Furnitures.push_back({6, {4, 5}, FRONT});  // a second one on the same table
    FurnitureRoom twice(Param());
    twice.SetupRoom(saved);
    // A table holds one decoration. The second is dropped while loading, and the other three
    // pieces stay.
    EXPECT_EQ(twice.GetFurnitures().size(), 3U);
}

TEST_F(RoomTest, ASavedRoomLoadsWholeEvenWhereTheWallRulesWouldRefuseIt) {
    Place(14, 0, 0);
    Place(5, 4, 0);
    // The wall piece keeps index 0, so a reload sets it up before the table. The table's own test
    // would then refuse rows 2 and 3, which is why loading must not apply it.
    Move(0, 4, 2);  // the wall piece's own test lets it above the table
    const FurnitureRoomData saved = room.GetFurnitureRoomData();

    FurnitureRoom reloaded(Param());
    reloaded.SetupRoom(saved);
    EXPECT_EQ(reloaded.GetFurnitureRoomData(), saved);

    // Each bad piece is dropped by itself; those before it load as usual.
    FurnitureRoomData broken = saved;
    broken.Furnitures.push_back({2, {4, 0}, FRONT});   // overlaps the table
    broken.Furnitures.push_back({2, {19, 3}, FRONT});  // off the floor
    broken.Furnitures.push_back({9, {0, 12}, FRONT});  // below the wall
    broken.Furnitures.push_back({1, {3, 3}, MAX});     // no such facing
    FurnitureRoom checked(Param());
    checked.SetupRoom(broken);
    EXPECT_EQ(checked.GetFurnitureRoomData(), saved);
}

TEST_F(RoomTest, LoadingRaisesOnlyTheThemeAndAttachingHandsOverTheContent) {
    FurnitureRoom loaded(Param());
    CallLog heard;
    loaded.SetListener(&heard);
    // The same cat appears twice, and the second is dropped, so the count below is 1.
    loaded.SetupRoom({7, {{1, {}}, {1, {}}}, {{5, {4, 4}, FRONT}, {6, {4, 4}, FRONT}}});
    EXPECT_THAT(heard.Take(), ElementsAre("Init 0 0 0", "Theme 7"));
    EXPECT_EQ(loaded.GetCatCount(), 1);
    CallLog late;
    // A listener attached late is given the content in a single Init call, not one call for each
    // piece.
    loaded.SetListener(&late);
    EXPECT_THAT(late.Take(), ElementsAre("Init 2 1 1"));
    // Raises one event for all pieces together. The budget is free again and the cat stays.
    loaded.ClearFurniture();
    EXPECT_THAT(late.Take(), ElementsAre("ResetFurniture"));
    EXPECT_EQ(loaded.GetGroundUsed(), 0U);
    EXPECT_EQ(loaded.GetCatCount(), 1);
}

TEST_F(RoomTest, CatsStepAroundFurnitureAndIntoPiecesThatFaceThem) {
    // Diagonals need both cells beside the step free of furniture; cats there do not matter.
    EXPECT_TRUE(room.CanMove({0, 0}, {1, 1}));
    // Staying in place does not count as a move.
    EXPECT_FALSE(room.CanMove({0, 0}, {0, 0}));
    // One piece at (1, 0) blocks the step to the right and also the diagonal that passes it.
    Place(1, 1, 0);
    EXPECT_FALSE(room.CanMove({0, 0}, {1, 1}));
    EXPECT_FALSE(room.CanMove({0, 0}, {1, 0}));
    EXPECT_TRUE(room.CanMove({0, 0}, {0, 1}));

    Place(11, 5, 5);  // interactable, facing the viewer
    // A piece facing front is entered from the next row down, (5, 6). The other sides and the
    // diagonal are refused.
    EXPECT_TRUE(room.CanMove({5, 6}, {5, 5}));
    EXPECT_FALSE(room.CanMove({5, 4}, {5, 5}));
    EXPECT_FALSE(room.CanMove({4, 5}, {5, 5}));
    EXPECT_FALSE(room.CanMove({6, 5}, {5, 5}));
    EXPECT_FALSE(room.CanMove({4, 6}, {5, 5}));
    // The open side turns with the facing: left is entered from the lower column, right from the
    // higher one, and back from the row above.
    Place(11, 8, 5, LEFT);
    EXPECT_TRUE(room.CanMove({7, 5}, {8, 5}));
    Place(11, 10, 5, RIGHT);
    EXPECT_TRUE(room.CanMove({11, 5}, {10, 5}));
    Place(11, 12, 5, BACK);
    EXPECT_TRUE(room.CanMove({12, 4}, {12, 5}));
}

TEST_F(RoomTest, ACatWalksOntoAPieceAndLeavesItTheWayItFaces) {
    // The two pieces box in the corner cell: (0, 1) is blocked, and so is the diagonal. The only
    // step left is into the piece at (1, 0), which makes the random move predictable.
    Place(1, 0, 1);
    Place(11, 1, 0, LEFT);
    ASSERT_TRUE(room.AddCat({5, {}}));
    room.SetCatPosition(5, {0, 0});
    log.Take();
    room.MoveCat(5);  // the one step left: into the piece beside it
    EXPECT_THAT(log.Take(), ElementsAre("MoveCat 5 1 1,0"));
    EXPECT_EQ(room.GetFurniture(1)->CatIdUse, 5U);
    // The next move takes the cat off through the side the piece faces, back to (0, 0), and frees
    // the piece.
    room.MoveCat(5);
    EXPECT_THAT(log.Take(), ElementsAre("PlayDone 5 0,0"));
    EXPECT_EQ(room.GetFurniture(1)->CatIdUse, FurnitureRoom::EMPTY_CAT_ID);

    room.MoveCat(99);
    EXPECT_THAT(log.Take(), IsEmpty());
}

TEST_F(RoomTest, ACatNeverStepsOntoAnotherCat) {
    // Steps are random, so a single round would prove little. On a floor of three cells in a row
    // the cats are soon in each other's way.
    for (int round = 0; round < 200; ++round) {
        FurnitureRoom small({3, 1, 4, [](uint32_t id) { return TestPieces().at(id); }});
        small.AddCat({1, {}});
        small.AddCat({2, {}});
        small.SetCatPosition(1, {0, 0});
        small.SetCatPosition(2, {1, 0});
        small.MoveCat(1);
        small.MoveCat(2);
        EXPECT_NE(small.GetCatPosition(1), small.GetCatPosition(2));
    }
}

TEST_F(RoomTest, DroppedCatsTakeFreeFacingPiecesByTheirCorner) {
    Place(12, 6, 6);  // 2 x 1, interactable, exit (6, 7)
    Place(1, 10, 10);
    ASSERT_TRUE(room.AddCat({1, {}}));
    ASSERT_TRUE(room.AddCat({2, {}}));
    // AddCat picks a cell by itself, so the cats are first put where the rest of the test expects
    // them.
    room.SetCatPosition(1, {0, 0});
    room.SetCatPosition(2, {0, 2});
    log.Take();

    room.SetCatPosition(1, {7, 6});
    EXPECT_THAT(log.Take(), ElementsAre("Enter 0"));
    // Dropped on the second cell of the piece, the cat is recorded at its corner.
    EXPECT_EQ(room.GetCatPosition(1), (RoomPosition{6, 6}));
    room.SetCatPosition(1, {7, 6});  // still on its piece
    EXPECT_THAT(log.Take(), IsEmpty());

    // A refused drop leaves the cat where it was and raises no event.
    room.SetCatPosition(2, {6, 6});    // busy
    room.SetCatPosition(2, {10, 10});  // not interactable
    room.SetCatPosition(2, {0, 0});
    EXPECT_THAT(log.Take(), IsEmpty());
    EXPECT_EQ(room.GetCatPosition(2), (RoomPosition{0, 0}));
    room.SetCatPosition(2, {0, 0});
    // Column 30 is beyond the floor, so the cat stays.
    room.SetCatPosition(2, {30, 0});
    EXPECT_EQ(room.GetCatPosition(2), (RoomPosition{0, 0}));

    room.SetCatPosition(1, {0, 0});  // another cat's cell: leaves the piece, keeps its cell
    EXPECT_THAT(log.Take(), ElementsAre("Exit 0"));
    EXPECT_EQ(room.GetCatPosition(1), (RoomPosition{6, 6}));
    room.SetCatToCurrentPosition(1);
    EXPECT_THAT(log.Take(), ElementsAre("SetCat 1 6,6 0"));

    // A piece can only be entered while its exit cell is free. The cat leaves for (3, 3) and then
    // cannot get back on.
    Place(1, 6, 7);  // blocks the exit
    room.SetCatPosition(1, {3, 3});
    room.SetCatPosition(1, {6, 6});
    EXPECT_EQ(room.GetCatPosition(1), (RoomPosition{3, 3}));
    // The exit would be in row 11 + 1 = 12, past the last row.
    Place(12, 0, 11);  // its exit would leave the floor
    room.SetCatPosition(1, {0, 11});
    EXPECT_EQ(room.GetCatPosition(1), (RoomPosition{3, 3}));
}

// The exit is as far from the corner as the piece is deep, in the direction it faces. With a depth
// of 3, front gives 5 + 3 = 8 and back 5 - 3 = 2. Sideways the depth runs along the columns, so
// left gives column 2 and right column 8. A result such as 9 + 3 = 12 or 2 - 3 is off the floor
// and yields no exit.
TEST_F(RoomTest, ExitsLieAFootprintBeforeTheCorner) {
    const auto exitOf = [&](FurnitureFace face, RoomPosition at) {
        FurnitureRoom::FurnitureEntity entity(at[0], at[1], face, Piece(4));  // 2 x 3
        return room.GetExitPosition(entity);
    };
    EXPECT_EQ(exitOf(FRONT, {5, 5}), (RoomPosition{5, 8}));
    EXPECT_EQ(exitOf(FRONT, {5, 9}), std::nullopt);
    EXPECT_EQ(exitOf(BACK, {5, 5}), (RoomPosition{5, 2}));
    EXPECT_EQ(exitOf(BACK, {5, 2}), std::nullopt);
    EXPECT_EQ(exitOf(LEFT, {5, 5}), (RoomPosition{2, 5}));
    EXPECT_EQ(exitOf(LEFT, {2, 5}), std::nullopt);
    EXPECT_EQ(exitOf(RIGHT, {5, 5}), (RoomPosition{8, 5}));
    EXPECT_EQ(exitOf(RIGHT, {17, 5}), std::nullopt);
}

TEST_F(RoomTest, CatsComeGoAndScatter) {
    // The piece is in before the cats come, as edit mode leaves it: a cat set down at random never stands
    // on it already, so the drop below always makes it the cat's own.
    Place(11, 5, 5);
    for (uint64_t id = 1; id <= 7; ++id) {
        EXPECT_TRUE(room.AddCat({id, {}}));
    }
    EXPECT_FALSE(room.AddCat({8, {}}));
    room.RemoveCat(7);
    // There is space for a seventh cat again, so this refusal is due to the repeated number.
    EXPECT_FALSE(room.AddCat({1, {}}));
    EXPECT_EQ(room.GetCatCount(), 6);
    room.SetCatPosition(1, {5, 5});
    // The checks after the scatter mean something only if the cat really holds the piece.
    ASSERT_EQ(room.GetFurniture(0)->CatIdUse, 1U);
    log.Take();

    room.RefreshCatPosition();
    // One event covers all six cats, and the piece is freed without an Exit of its own.
    EXPECT_THAT(log.Take(), ElementsAre("ResetCats 6"));
    EXPECT_EQ(room.GetFurniture(0)->CatIdUse, FurnitureRoom::EMPTY_CAT_ID);
    std::set<RoomPosition> cells;
    for (const auto& [id, cat] : room.GetCats()) {
        EXPECT_EQ(room.GetGroundFurnitureId(cat.Position), FurnitureRoom::EMPTY_ID);
        cells.insert(cat.Position);
    }
    EXPECT_EQ(cells.size(), 6U);

    room.RemoveCat(3);
    // Removing a cat that is already gone does nothing, so one event is logged.
    room.RemoveCat(3);
    EXPECT_THAT(log.Take(), ElementsAre("RemoveCat 3"));
    EXPECT_EQ(room.GetCatPosition(3), std::nullopt);
}

TEST_F(RoomTest, AFullFloorTakesNoMoreCats) {
    FurnitureRoom tiny({1, 1, 4, [](uint32_t id) { return TestPieces().at(id); }});
    EXPECT_TRUE(tiny.AddCat({1, {}}));
    // The cat stands on the only cell. Loading meets the same limit and drops the second cat.
    EXPECT_FALSE(tiny.HasEmptySpace());
    EXPECT_FALSE(tiny.AddCat({2, {}}));
    FurnitureRoom loaded({1, 1, 4, [](uint32_t id) { return TestPieces().at(id); }});
    loaded.SetupRoom({1, {{1, {}}, {2, {}}}, {}});
    EXPECT_EQ(loaded.GetCatCount(), 1);
}

// Whatever edit mode accepts survives a save and a reload, cell for cell.
TEST(RoomEdits, RandomAcceptedEditsSaveAndReloadAsTheSameRoom) {
    const std::map<uint32_t, FurnitureData> pieces = TestPieces();
    const FurnitureRoom::Param param{20, 12, 4, [&](uint32_t id) { return pieces.at(id); }};
    // A fixed seed makes a failing trial come back in the next run.
    Random::Seed(1234);
    for (int trial = 0; trial < 150; ++trial) {
        FurnitureRoom room(param);
        for (int edit = 0; edit < 60; ++edit) {
            // Of the ten values, 0 to 5 add a piece, 6 to 8 move one and 9 removes one. An empty
            // room always adds, since there is nothing to pick.
            const int what = Random::Range(0, 10);
            const auto face = static_cast<FurnitureFace>(Random::Range(0, 4));
            const auto x = static_cast<uint32_t>(Random::Range(0, 20));
            const auto y = static_cast<uint32_t>(Random::Range(0, 12));
            const auto count = static_cast<int32_t>(room.GetFurnitures().size());
            if (what < 6 || count == 0) {
                const FurnitureData& data = pieces.at(static_cast<uint32_t>(Random::Range(1, 16)));
                // Both questions are asked before adding, since the budget and the free cells are
                // separate rules.
                if (!room.IsGroundFurnitureFull(data) &&
                    room.CanPlaceFurniture(data.Type, x, y, face, data.Size, FurnitureRoom::EMPTY_ID)) {
                    room.AddFurniture(x, y, face, data);
                }
            } else if (what < 9) {
                const int32_t id = Random::Range(0, count);
                // A copy, because a move may swap entries of the list and a reference would then
                // show another piece.
                const FurnitureRoom::FurnitureEntity entity = *room.GetFurniture(id);
                if (room.CanPlaceFurniture(entity.Type, x, y, face, entity.Size, id)) {
                    room.MoveFurniture(id, entity.Type, x, y, face);
                }
            } else {
                room.RemoveFurniture(Random::Range(0, count));
            }
        }
        const FurnitureRoomData saved = room.GetFurnitureRoomData();
        FurnitureRoom reloaded(param);
        reloaded.SetupRoom(saved);
        ASSERT_EQ(reloaded.GetFurnitureRoomData(), saved) << "trial " << trial;
        // The saved data holds no parent links, so loading has to work them out again and reach
        // the same pairs.
        ASSERT_EQ(reloaded.GetParents(), room.GetParents()) << "trial " << trial;
        ASSERT_EQ(reloaded.GetGroundUsed(), room.GetGroundUsed()) << "trial " << trial;
        for (uint32_t x = 0; x < 20; ++x) {
            for (uint32_t y = 0; y < 12; ++y) {
                ASSERT_EQ(reloaded.GetGroundFurnitureId({x, y}), room.GetGroundFurnitureId({x, y}));
                // Every new piece fits where it did before the reload, carpets and wall pieces too, and
                // nowhere else.
                for (const auto& [id, piece] : pieces) {
                    // Equal data alone would not show a wrong wall row or carpet cell, so each
                    // piece is tried at each cell in both rooms.
                    ASSERT_EQ(reloaded.CanPlaceFurniture(piece.Type, x, y, FurnitureFace::FRONT, piece.Size,
                                                         FurnitureRoom::EMPTY_ID),
                              room.CanPlaceFurniture(piece.Type, x, y, FurnitureFace::FRONT, piece.Size,
                                                     FurnitureRoom::EMPTY_ID))
                        << "trial " << trial << ", piece " << id << " at " << x << ", " << y;
                }
            }
        }
        for (const FurnitureRoom::FurnitureEntity& entity : room.GetFurnitures()) {
            if (entity.ParentId != FurnitureRoom::EMPTY_ID) {
                // A decoration's recorded corner lies on its table.
                ASSERT_EQ(room.GetGroundFurnitureId(entity.Position), entity.ParentId) << "trial " << trial;
            }
        }
    }
}

}  // namespace
}  // namespace qf::test
