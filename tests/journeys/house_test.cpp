#include <gtest/gtest.h>

#include "data/store/current_data.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "house/cat_house.h"
#include "house/cat_model.h"
#include "house/dragging.h"
#include "house/furniture_object.h"
#include "lobby/scene_lobby.h"
#include "tests/journeys/lobby_journey.h"

namespace qf {
namespace {

constexpr uint32_t COFFEE_TABLE = 7;
constexpr uint32_t FLOWER_VASE = 9;
constexpr uint32_t CAT_BED = 1;

class HouseJourney : public testing::Test {
protected:
    Handle<CatHouse> WaitForHouse() {
        journey.WaitForLobby();
        return WaitForTheHouse(journey);
    }

    static Vec2 OnScreen(Vec3 world) {
        const Vec3 pixel = Camera::Main()->WorldToScreenPoint(world);
        return {pixel.x, pixel.y};
    }

    /// Where to let go of a piece of `width` by `depth` cells so that it lands with its corner on `cell`: the
    /// middle of its footprint across, and half a row further back, as the grid cuts rows toward the wall.
    static Vec3 CellCentre(const CatHouse& house, RoomPosition cell, uint32_t width, uint32_t depth) {
        return house.GetRoomModel()->groundParent->TransformPoint(
            {static_cast<float>(cell[0]) + static_cast<float>(width) / 2, 0,
             -static_cast<float>(cell[1]) - static_cast<float>(depth) / 2 - 0.5F});
    }

    /// Spawns a piece, drags it to a cell and accepts it.
    void PlaceNew(CatHouse& house, uint32_t id, RoomPosition cell, uint32_t width, uint32_t depth) {
        ASSERT_TRUE(house.SpawnFurniture(id));
        journey->StepUntil([&] { return static_cast<bool>(house.GetDragging()->draggingObject); });
        const Handle<Node> piece = house.GetDragging()->draggingObject;
        journey->DragBetween(OnScreen(piece->Position()), OnScreen(CellCentre(house, cell, width, depth)));
        house.PlaceObject();
        journey->Step(2);
    }

    static std::vector<FurnitureParam> Pieces(const CatHouse& house) {
        return house.GetFurnitureRoomData().Furnitures;
    }

    Journey journey;
};

TEST_F(HouseJourney, TheRoomIsBuiltAgainOnTheWayBackFromTheCatScreens) {
    journey.StartAsNewGuest();
    const size_t pieces = Pieces(*WaitForHouse()).size();
    journey->Click("MainMenu/Cat");
    journey->WaitFor("CatInventory");
    journey->Click("HeaderBackBtn");
    EXPECT_EQ(Pieces(*WaitForHouse()).size(), pieces);
    journey->WaitFor("MainMenu");
}

TEST_F(HouseJourney, TheLobbyRoomIsFurnishedDraggedAndKeptAcrossARestart) {
    journey.StartAsNewGuest();
    journey.Command("furniture 10007 1");
    journey.Command("furniture 10009 1");
    Handle<CatHouse> house = WaitForHouse();
    journey->Picture("lobby room");
    const size_t starter = Pieces(*house).size();
    EXPECT_GE(starter, 10U);
    EXPECT_FALSE(house->GetController()->GetCats().empty());

    // The cats walk about by themselves, and sooner or later one plays on a piece. A cat steps onto a piece
    // only from the cell in front of it, so with four cats that takes some minutes of the room's time.
    bool walked = false;
    bool played = false;
    journey->StepUntil(
        [&] {
            for (const auto& [id, cat] : house->GetController()->GetCats()) {
                const CatModel::State state = cat->GetComponent<CatModel>()->GetState();
                walked = walked || state == CatModel::State::MOVE;
                played = played || state == CatModel::State::PLAY_FURNITURE;
            }
            return walked && played;
        },
        3600);
    journey->Picture("cats walk and play");

    // The cats greet the player with a heart each; in edit mode cats and hearts are out of sight together.
    house->SetCatWelcome();
    journey->StepSeconds(0.5F);
    house->OpenEditMode(true);
    EXPECT_EQ(Camera::Main()->cullingMask, -129);
    size_t hidden = 0;
    for (const auto& [id, cat] : house->GetController()->GetCats()) {
        std::vector<Handle<Node>> below{cat};
        while (!below.empty()) {
            const Handle<Node> node = below.back();
            below.pop_back();
            EXPECT_EQ(node->layer, CatHouse::CAT_LAYER) << node->name;
            ++hidden;
            for (const Handle<Node>& child : node->Children()) {
                below.push_back(child);
            }
        }
    }
    EXPECT_GT(hidden, 2 * house->GetController()->GetCats().size());
    // The camera draws back, so that the whole floor shows above the drawer.
    journey->StepSeconds(0.5F);
    EXPECT_NEAR(Camera::Main()->GetNode().Position().z, -20, 0.01);
    journey->Picture("edit mode");
    PlaceNew(*house, COFFEE_TABLE, {3, 9}, 4, 2);
    ASSERT_EQ(Pieces(*house).size(), starter + 1);
    EXPECT_EQ(Pieces(*house).back(), (FurnitureParam{COFFEE_TABLE, {3, 9}, FurnitureFace::FRONT}));
    journey->Picture("table placed");

    // Stacked: a vase dragged onto the table stands on it.
    PlaceNew(*house, FLOWER_VASE, {3, 9}, 2, 2);
    const FurnitureRoom& room = *house->GetRoom();
    ASSERT_EQ(room.GetFurnitures().size(), starter + 2);
    EXPECT_EQ(room.GetParents().at(static_cast<int32_t>(starter)), static_cast<int32_t>(starter + 1));
    journey->Picture("vase on the table");

    // Dragged: pressing the table picks it up, the vase comes along, and it turns before it is accepted.
    const Handle<Node> table = house->GetController()->GetFurniture(static_cast<int32_t>(starter));
    journey->HoldAt(OnScreen(table->Position() + Vec3(0, 0.3F, 0)), 0.2F);
    ASSERT_EQ(house->GetDragging()->draggingObject, table);
    journey->DragBetween(OnScreen(table->Position()), OnScreen(CellCentre(*house, {13, 6}, 4, 2)));
    house->RotateObject();
    journey->Picture("table dragged and turned");
    house->PlaceObject();
    journey->Step(2);
    const FurnitureParam turned = Pieces(*house)[starter];
    EXPECT_EQ(turned.Id, COFFEE_TABLE);
    EXPECT_EQ(turned.Direction, FurnitureFace::LEFT);
    EXPECT_NEAR(turned.Position[0], 14, 1);
    EXPECT_NEAR(turned.Position[1], 5, 1);
    EXPECT_EQ(room.GetGroundFurnitureId(Pieces(*house)[starter + 1].Position), static_cast<int32_t>(starter));
    EXPECT_GT(table->GetComponent<FurnitureProperty>()->furnitureParent->ChildCount(), 0);

    // A bed spawned and then removed leaves the room as it was; removing the starter's first piece renumbers.
    const std::vector<FurnitureParam> before = Pieces(*house);
    ASSERT_TRUE(house->SpawnFurniture(CAT_BED));
    journey->StepUntil([&] { return static_cast<bool>(house->GetDragging()->draggingObject); });
    house->RemoveObject();
    journey->Step(2);
    EXPECT_EQ(Pieces(*house), before);
    const Handle<Node> first = house->GetController()->GetFurniture(0);
    journey->HoldAt(OnScreen(first->Position() + Vec3(0, 0.2F, 0)), 0.2F);
    ASSERT_EQ(house->GetDragging()->draggingObject, first);
    house->RemoveObject();
    journey->Step(2);
    std::vector<FurnitureParam> expected(before.begin() + 1, before.end());
    EXPECT_EQ(Pieces(*house), expected);
    for (int32_t id = 0; id < static_cast<int32_t>(expected.size()); ++id) {
        EXPECT_EQ(house->GetController()->GetFurniture(id)->GetComponent<FurnitureProperty>()->id, id);
    }
    house->OpenEditMode(false);
    EXPECT_EQ(Camera::Main()->cullingMask, -1);
    journey->StepSeconds(1);
    EXPECT_NEAR(Camera::Main()->GetNode().Position().z, -16, 0.01);
    journey->Picture("edited room");
    const FurnitureRoomData edited = house->GetFurnitureRoomData();

    journey.Start();
    house = WaitForHouse();
    EXPECT_EQ(house->GetFurnitureRoomData().Furnitures, edited.Furnitures);
    EXPECT_EQ(house->GetFurnitureRoomData().Theme, edited.Theme);
    journey->StepSeconds(1);
    journey->Picture("after a restart");
}

}  // namespace
}  // namespace qf
