// A house on the stage, built from the real house template, with plain test pieces and box cats whose
// loaders answer a frame later.
#pragma once

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "house/cat_house.h"
#include "house/cat_model.h"
#include "house/dragging.h"
#include "house/furniture_object.h"
#include "tests/house/room/room_fixture.h"
#include "tests/support/stage.h"

namespace qf::test {

// The collider has the size of the cube drawn and reaches from 0 to 0.8 in height, so tests aim at
// 0.4 above the foot to hit its middle. The named children are there for the house code to find.
constexpr char TEST_PIECE[] = R"(
tag: Furniture
BoxCollider: {center: [0, 0.4, 0], size: [1.6, 0.8, 1.6]}
children:
  - {name: Furniture, position: [0, 0.4, 0], scale: [1.6, 0.8, 1.6], MeshRenderer: {mesh: cube, materials: [{color: "#A86A35"}]}}
  - {name: Pivot, position: [0, 0.8, 0]}
  - {name: CatPivot, position: [0, 0.8, 0]}
  - {name: Popup, active: false}
)";

// The collider is as high as that of the test piece, so the same offset of 0.4 works for cats.
constexpr char TEST_CAT[] = R"(
BoxCollider: {center: [0, 0.4, 0], size: [0.6, 0.8, 0.6]}
children:
  - {name: Body, position: [0, 0.3, 0], scale: [0.5, 0.6, 0.7], MeshRenderer: {mesh: cube, materials: [{color: "#F0A040"}]}}
  - {name: Shadow}
)";

// Sets a test up with a house that is built but not yet set up. Each test calls SetUpHouse first
// and then acts on the house, while the callbacks fill the lists and counters at the end of the
// class.
class HouseStage : public testing::Test {
protected:
    HouseStage() {
        // The stage has no sound.
        stage.log.Allow("mixer not have");
        stage.log.Allow("Resource not ready");
        stage.AddAsset("test/piece", TEST_PIECE);
        scene = stage.Build(R"(
children:
  - {name: Main Camera, tag: MainCamera, position: [0, 10, -16], rotation: [30, 0, 0], Camera: {fieldOfView: 40}}
  - {name: House, use: Prefabs/House/CatHouse}
)");
        house = scene->Find("House")->GetComponent<CatHouse>();
    }

    CatHouse::Loader Loader() {
        return {.OnCreateCat =
                    [this](const wire::CatAppearance&, CatHouse::OnObject done) {
                        // Counted when the cat is asked for and not when it arrives, so a test can
                        // tell one request from two before any answer.
                        ++catsAsked;
                        // Posted instead of called at once, so a cat can be removed or asked for
                        // again while it is on its way.
                        Dispatcher::Post(Owner::Forever(), [this, done] { done(stage.Build(TEST_CAT)); });
                    },
                .OnLoadFurniture =
                    [](uint32_t, CatHouse::OnTemplate done) {
                        // Every id gets the same template. Pieces differ only by the data that
                        // TestPieces gives for them.
                        Assets::Load<TemplateAsset>("test/piece", Owner::Forever(), done);
                    },
                .OnLoadFurnitureHighlight =
                    [](CatHouse::OnTemplate done) {
                        Assets::Load<TemplateAsset>("furnitures/share/Highlight", Owner::Forever(), done);
                    }};
    }

    void SetUpHouse(FurnitureRoomData room = {1, {}, {}}, bool autoPlay = true) {
        bool done = false;
        // Set-up always takes an empty room of the wanted theme. A room with pieces or cats
        // follows as an update, so such tests also pass through the reload.
        house->Setup({.InitData = {.RoomData = {room.Theme, {}, {}}},
                      .RoomData = {room.Theme, {}, {}},
                      .Loader = Loader(),
                      .IsCatAutoPlay = autoPlay,
                      .OnUpdateHome = [this](const FurnitureRoomData& data) { reports.push_back(data); },
                      .OnWarning = [this](const std::string& key) { warnings.push_back(key); },
                      .OnGroundFurnitureFull = [this] { ++full; },
                      .OnGetCatDefault =
                          [] {
                              return std::optional(RoomCatParam{DEFAULT_ROOM_CAT_ID, {}});
                          },
                      .OnGetFurnitureData = [](uint32_t id) { return TestPieces().at(id); }},
                     [&] { done = true; });
        stage.StepUntil([&] { return done; });
        if (!room.Furnitures.empty() || !room.Cats.empty()) {
            house->UpdateCurrentHomeData(room);
            stage.StepUntil([&] { return house->IsReady(); });
        }
        // Two more frames let answers arrive that were posted during the last step.
        stage.Step(2);
    }

    Handle<Node> Spawn(uint32_t id) {
        // EXPECT is used here because ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(house->SpawnFurniture(id));
        stage.StepUntil([&] { return static_cast<bool>(house->GetDragging()->draggingObject); });
        return house->GetDragging()->draggingObject;
    }

    // Reads the room data and not the view, so a cat is listed even before its node has arrived.
    std::vector<uint64_t> CatIds() const {
        std::vector<uint64_t> ids;
        for (const RoomCatParam& cat : house->GetFurnitureRoomData().Cats) {
            ids.push_back(cat.CatId);
        }
        return ids;
    }

    // Declared first and so destroyed last, after the handles to nodes that live on it.
    Stage stage;
    Handle<Node> scene;
    Handle<CatHouse> house;
    // One copy of the room for each report, oldest first.
    std::vector<FurnitureRoomData> reports;
    std::vector<std::string> warnings;
    int full = 0;
    int catsAsked = 0;
};

}  // namespace qf::test
