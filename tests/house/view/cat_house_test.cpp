/*
 * Drives a whole house through the HouseStage fixture and checks what comes out on three sides:
 * the room data, the nodes in the view, and the reports and warnings that the fixture collects.
 * Most calls only start something, because loaders answer later, so the tests step the stage
 * before they look at the view. A spawned piece hangs on the dragging object until it is placed,
 * removed or cancelled, and it enters the room data only when placed. Pointer tests turn a world
 * position into a screen point and feed that to the input.
 */
#include <gmock/gmock.h>

#include "engine/input/input_feed.h"
#include "house/room_objects.h"
#include "tests/house/view/house_stage.h"

namespace qf::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum FurnitureFace;

TEST_F(HouseStage, TheDefaultCatStandsInForAnEmptyRoomOnly) {
    SetUpHouse();
    // The default cat is listed in the room data at once, while its node in the view is only
    // waited for on the next line.
    EXPECT_THAT(CatIds(), ElementsAre(DEFAULT_ROOM_CAT_ID));
    stage.StepUntil([&] { return house->GetController()->GetCats().size() == 1; });

    ASSERT_TRUE(house->SpawnCat({7, {}}));
    ASSERT_EQ(reports.size(), 1U);
    // The default cat gives way as soon as a real one comes, so the report holds cat 7 alone.
    EXPECT_THAT(reports.back().Cats, ElementsAre(RoomCatParam{7, {}}));

    house->RemoveCat(7);
    ASSERT_EQ(reports.size(), 2U);
    // The default cat is back in the room data but is kept out of the report, which lists no cats.
    EXPECT_THAT(reports.back().Cats, IsEmpty());
    EXPECT_THAT(CatIds(), ElementsAre(DEFAULT_ROOM_CAT_ID));
    stage.Step(3);
    EXPECT_EQ(house->GetController()->GetCats().size(), 1U);

    // Seven cats fit although the default cat stood in the room before the first of them, so it
    // takes up no place. Id 7 is free again after the removal above.
    for (uint64_t id = 1; id <= 7; ++id) {
        EXPECT_TRUE(house->SpawnCat({id, {}}));
    }
    EXPECT_FALSE(house->SpawnCat({8, {}}));
    EXPECT_THAT(warnings, ElementsAre("full_cat_in_room"));

    // A second set-up changes nothing.
    bool again = false;
    // The empty parameters would wipe the room and its callbacks if they were taken over. The
    // seven cats stay, and the callback has not run two frames later.
    house->Setup({}, [&] { again = true; });
    stage.Step(2);
    EXPECT_FALSE(again);
    EXPECT_EQ(house->GetFurnitureRoomData().Cats.size(), 7U);
}

TEST_F(HouseStage, AReloadRightAfterSetUpShowsOnlyTheNewRoomsCats) {
    // The fixture first sets up an empty room, which gets the default cat, and then loads this one
    // over it. If the default cat's node were still let in after the reload, the view would hold
    // two cats instead of one.
    SetUpHouse({1, {{5, {}}}, {{2, {4, 4}, FRONT}}});
    stage.Step(5);
    EXPECT_THAT(CatIds(), ElementsAre(5));
    ASSERT_EQ(house->GetController()->GetCats().size(), 1U);
    EXPECT_TRUE(house->GetController()->GetCats().contains(5));
    ASSERT_EQ(house->GetController()->GetFurnitures().size(), 1U);
    EXPECT_EQ(house->GetController()->GetFurniture(0)->GetComponent<FurnitureProperty>()->id, 0);
    // Reloaded cats run their own lives.
    EXPECT_TRUE(house->GetController()->GetCats().at(5)->GetComponent<CatModel>()->IsReady());
}

TEST_F(HouseStage, TheBudgetDecidesWhatMaySpawn) {
    // Two rows of 20 pieces give 40 pieces and a ground use of 40, so each piece 14 counts as one.
    FurnitureRoomData room{1, {}, {}};
    for (uint32_t x = 0; x < 20; ++x) {
        room.Furnitures.push_back({14, {x, 0}, FRONT});
        room.Furnitures.push_back({14, {x, 1}, FRONT});
    }
    SetUpHouse(room);
    ASSERT_EQ(house->GetRoom()->GetGroundUsed(), 40U);
    EXPECT_FALSE(house->SpawnFurniture(8));
    EXPECT_EQ(full, 1);
    // A full ground does not stop every piece: number 11 still spawns, and the count of full
    // notices stays at 1.
    EXPECT_TRUE(house->SpawnFurniture(11));
    EXPECT_EQ(full, 1);
}

TEST_F(HouseStage, ASpawnedPieceTurnsAndIsPlacedOrRemoved) {
    SetUpHouse();
    house->OpenEditMode(true);
    // -129 has every bit set except bit 7 (128), so edit mode hides exactly one layer from the
    // main camera. Leaving it brings the mask back to -1, which is all layers.
    EXPECT_EQ(Camera::Main()->cullingMask, -129);
    const Handle<Node> piece = Spawn(4);  // 2 x 3
    const Handle<FurnitureProperty> property = piece->GetComponent<FurnitureProperty>();
    // A piece that is not yet in the room has id -1. It gets a real id, its index in the room's
    // list, once it is placed.
    EXPECT_EQ(property->id, -1);
    EXPECT_TRUE(piece->Find("highlight")->IsActive());
    // A new piece faces FRONT, so four turns bring it round to where it began. The fifth turn
    // below leaves it at LEFT, which is the direction the report must carry.
    for (const FurnitureFace face : {LEFT, BACK, RIGHT, FRONT}) {
        house->RotateObject();
        EXPECT_EQ(property->direction, face);
    }
    // Turning changes the dragged node only, and the room's own list stays empty until the piece
    // is placed.
    EXPECT_THAT(house->GetRoom()->GetFurnitures(), IsEmpty());
    house->RotateObject();
    stage.Picture("spawned and turned");

    house->PlaceObject();
    stage.Step(3);
    ASSERT_EQ(reports.size(), 1U);
    ASSERT_EQ(reports.back().Furnitures.size(), 1U);
    EXPECT_EQ(reports.back().Furnitures[0].Id, 4U);
    EXPECT_EQ(reports.back().Furnitures[0].Direction, LEFT);
    // The dragged node does not become the placed one. It is destroyed, and the view holds another
    // node for the piece, with id 0.
    EXPECT_FALSE(piece);
    EXPECT_EQ(house->GetController()->GetFurniture(0)->GetComponent<FurnitureProperty>()->id, 0);

    // One that was never placed goes without a trace, and the room is reported all the same.
    const Handle<Node> spare = Spawn(1);
    house->RemoveObject();
    stage.Step(2);
    EXPECT_FALSE(spare);
    ASSERT_EQ(reports.size(), 2U);
    // Removing the spare piece sends a second report, equal to the first because the room itself
    // did not change.
    EXPECT_EQ(reports[1], reports[0]);

    house->OpenEditMode(false);
    EXPECT_EQ(Camera::Main()->cullingMask, -1);
}

TEST_F(HouseStage, ANewPieceComesDownBesideOneInTheMiddleAndCanBeAccepted) {
    SetUpHouse({1, {}, {{2, {9, 5}, FRONT}, {1, {0, 0}, FRONT}}});
    house->OpenEditMode(true);
    const Handle<Node> piece = Spawn(2);  // the middle, (10, 6), is under the first one
    const Handle<FurnitureProperty> property = piece->GetComponent<FurnitureProperty>();
    const Handle<Node> ground = house->GetRoomModel()->groundParent;
    // The room is asked about the spot where the piece really hangs, by the same check that the
    // next test expects to fail on a taken cell.
    EXPECT_TRUE(FurnitureRoomUtils::IsPositionAvailable(*house->GetRoom(), ground, *property,
                                                        piece->Position(), 1, 0.8333333F, 1));
    EXPECT_NE(FurnitureRoomUtils::GetObjectCell(*property, ground, piece->Position(), 1, 0.8333333F, 1),
              (RoomPosition{9, 5}));
    stage.Picture("spawned beside the middle piece");
    house->PlaceObject();
    stage.Step(2);
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(house->GetRoom()->GetFurnitures().size(), 3U);

    // A second one finds the next free cell in turn.
    const Handle<Node> another = Spawn(2);
    // The room now holds three pieces, so a spot that only avoided the first two would fail here.
    EXPECT_TRUE(FurnitureRoomUtils::IsPositionAvailable(*house->GetRoom(), ground,
                                                        *another->GetComponent<FurnitureProperty>(),
                                                        another->Position(), 1, 0.8333333F, 1));
}

TEST_F(HouseStage, APieceThatCannotStandThereGoesBackWhenAccepted) {
    SetUpHouse({1, {}, {{2, {9, 5}, FRONT}, {1, {0, 0}, FRONT}}});
    house->OpenEditMode(true);
    const Handle<Node> piece = Spawn(2);
    const Handle<FurnitureProperty> property = piece->GetComponent<FurnitureProperty>();
    // Spawn picks a free cell by itself, so the piece is moved by hand onto {9, 5}, where the
    // other piece 2 already stands.
    FurnitureRoomUtils::SetFurniturePositionAndDirection(piece, property->GetFurnitureType(), {9, 5}, FRONT,
                                                         property->GetSize(), 1, 0.8333333F, 1);
    EXPECT_FALSE(FurnitureRoomUtils::IsPositionAvailable(*house->GetRoom(),
                                                         house->GetRoomModel()->groundParent, *property,
                                                         piece->Position(), 1, 0.8333333F, 1));
    house->PlaceObject();
    stage.Step(2);
    // Accepting a piece on a taken cell destroys it. Nothing is reported, and the room keeps the
    // two pieces it had.
    EXPECT_FALSE(piece);
    EXPECT_THAT(reports, IsEmpty());
    EXPECT_EQ(house->GetRoom()->GetFurnitures().size(), 2U);
}

TEST_F(HouseStage, RemovingAPieceRenumbersTheLaterObjects) {
    FurnitureRoomData room{1, {}, {}};
    for (uint32_t i = 0; i < 5; ++i) {
        room.Furnitures.push_back({1, {2 * i, 8}, FRONT});
    }
    SetUpHouse(room);
    // Ids are positions in the list, 0 to 4. When number 2 goes, this node must move from 3 to 2,
    // and the comparison below shows that it is the same node renumbered and not one built anew.
    const Handle<Node> third = house->GetController()->GetFurniture(3);
    house->GetRoom()->RemoveFurniture(2);
    stage.Step(1);
    ASSERT_EQ(house->GetController()->GetFurnitures().size(), 4U);
    EXPECT_EQ(house->GetController()->GetFurniture(2), third);
    for (int32_t id = 0; id < 4; ++id) {
        EXPECT_EQ(house->GetController()->GetFurniture(id)->GetComponent<FurnitureProperty>()->id, id);
    }
}

TEST_F(HouseStage, CatsAskedForTwiceComeOnceAndRemovedOnesNeverArrive) {
    SetUpHouse({1, {{3, {}}}, {}});
    // Set-up has already asked for cats of its own, so only the difference from here on counts.
    const int asked = catsAsked;
    FurnitureRoomController& view = *house->GetController();
    view.OnAddCat({9, {}}, {1, 1});
    // The loader answers a frame later, so the second call comes while the first cat 9 is still on
    // its way. It must not lead to a second request.
    view.OnAddCat({9, {}}, {1, 1});
    EXPECT_EQ(catsAsked, asked + 1);
    view.OnAddCat({10, {}}, {2, 2});
    // Cat 10 is taken back before its node has arrived. The loader still delivers it during the
    // steps below, and the view has to turn it away.
    view.OnRemoveCat(10);
    stage.Step(3);
    EXPECT_TRUE(view.GetCats().contains(9));
    EXPECT_FALSE(view.GetCats().contains(10));
    EXPECT_TRUE(view.GetCats().at(9)->GetComponent<CatModel>()->IsReady());
}

TEST_F(HouseStage, TouchesOverTwoFingersOrATapSelectNothing) {
    SetUpHouse({1, {}, {{2, {9, 5}, FRONT}}});
    house->OpenEditMode(true);
    const Handle<Node> piece = house->GetController()->GetFurniture(0);
    // The point lies 0.4 above the piece's foot, which is the middle of the test piece's collider.
    const Vec3 screen = Camera::Main()->WorldToScreenPoint(piece->Position() + Vec3(0, 0.4F, 0));
    const Vec2 at{screen.x, screen.y};

    InputFeed::PointerDown(1, at);
    InputFeed::PointerDown(2, at + Vec2(40, 0));
    stage.Step(3);
    InputFeed::PointerUp(1, at);
    InputFeed::PointerUp(2, at + Vec2(40, 0));
    stage.Step(2);
    EXPECT_STREQ(house->GetDragging()->StateName(), "Idle");

    InputFeed::PointerDown(1, at);
    // Down and up arrive without a frame between them, so the press is over before the stage
    // steps.
    InputFeed::PointerUp(1, at);
    stage.Step(3);
    EXPECT_STREQ(house->GetDragging()->StateName(), "Idle");
    EXPECT_FALSE(house->GetDragging()->draggingObject);

    // Held for a frame it is picked up; a cancel after a drag puts it back as it was.
    const Vec3 before = piece->LocalPosition();
    const Handle<Node> parent = piece->Parent();
    stage.HoldAt(at, 0.2F);
    ASSERT_EQ(house->GetDragging()->draggingObject, piece);
    stage.DragBetween(at, at + Vec2(200, -60));
    // The piece is both moved and turned before the cancel, so the cancel has to restore position,
    // parent and direction alike.
    house->RotateObject();
    EXPECT_NE(piece->LocalPosition(), before);
    house->CancelObject();
    EXPECT_EQ(piece->LocalPosition(), before);
    EXPECT_EQ(piece->Parent(), parent);
    EXPECT_EQ(piece->GetComponent<FurnitureProperty>()->direction, FRONT);
    EXPECT_FALSE(piece->Find("highlight")->IsActive());
    // The room data was never touched by the drag, so there is nothing to undo in it.
    EXPECT_EQ(house->GetRoom()->GetFurnitures()[0].Position, (RoomPosition{9, 5}));
}

TEST_F(HouseStage, ACatIsCarriedAndDroppedOnACell) {
    SetUpHouse({1, {{3, {}}}, {}});
    const Handle<Node> cat = house->GetController()->GetCats().at(3);
    const Vec3 screen = Camera::Main()->WorldToScreenPoint(cat->Position() + Vec3(0, 0.4F, 0));
    // A carried cat counts as two cells wide: let go at the far corner of the cell it is to land on.
    const Vec3 target = house->GetRoomModel()->CatCellWorldPosition({4, 3});
    const Vec3 goal = Camera::Main()->WorldToScreenPoint(target + Vec3(0.45F, 0, -0.45F));
    stage.DragBetween({screen.x, screen.y}, {goal.x, goal.y});
    stage.StepSeconds(0.5F);
    EXPECT_EQ(house->GetRoom()->GetCatPosition(3), (RoomPosition{4, 3}));
    // The cat settles on the cell's own position and not at the point of release, which was 0.45
    // away on both axes.
    EXPECT_LT(glm::distance(cat->Position(), target), 0.01F);

    // In edit mode cats are out of reach.
    house->OpenEditMode(true);
    const Vec3 now = Camera::Main()->WorldToScreenPoint(cat->Position() + Vec3(0, 0.4F, 0));
    stage.HoldAt({now.x, now.y}, 0.2F);
    EXPECT_FALSE(house->GetDragging()->draggingObject);
}

}  // namespace
}  // namespace qf::test
