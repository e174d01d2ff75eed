// The match as a player sees it; any missing or faulty asset is logged and fails these.

#include <gtest/gtest.h>

#include "match/cameras/camera_switch.h"
#include "tests/match/demo_half/demo_half.h"

namespace qf {
namespace {

void GiveThePictureTo(const DemoHalf& half, std::string_view camera, const Handle<Node>& target) {
    const Handle<VirtualCamera> shot = half.root->FindDeep(camera)->GetComponent<VirtualCamera>();
    for (const Handle<VirtualCamera>& other : RunningVirtualCameras()) {
        other->priority = other == shot ? CameraSwitch::ACTIVE_PRIORITY : CameraSwitch::UNACTIVE_PRIORITY;
    }
    Retarget(*shot, target);
}

TEST(MatchPictures, EveryStadium) {
    GameStage stage;
    for (int stadium = 1; stadium <= 4; ++stadium) {
        DemoHalf half(stage, {.stadium = stadium});
        stage.Step(5);
        stage.Picture("kick-off");
        half.PlayUntil(500 * stadium);
        stage.Picture("play");
        GiveThePictureTo(half, "GameEndCamera", {});
        stage.StepSeconds(2.5F);
        stage.Picture("whole");
    }
}

TEST(MatchPictures, EveryCameraAndAGoal) {
    GameStage stage;
    DemoHalf half(stage, {});
    half.controller->StartGame();
    for (const char* camera : {"RailCamera", "ChaseCamera", "HighCamera", "AutoCamera"}) {
        GiveThePictureTo(half, camera, half.controller->GetBall());
        stage.StepSeconds(1);
        stage.Picture(camera);
    }
    while (!half.scorer && half.results.empty()) {
        stage.Step();
    }
    stage.Picture("goal");
    GiveThePictureTo(half, "CelebrateCamera", half.scorer);
    stage.StepSeconds(1.5F);
    stage.Picture("celebration");
}

TEST(MatchPictures, ARunOfFramesAroundAPass) {
    GameStage stage;
    DemoHalf half(stage, {});
    half.PlayUntil(300);
    stage.StepUntil([&] { return half.ticks.back().ballData.isWithPlayer; });
    stage.StepUntil([&] { return !half.ticks.back().ballData.isWithPlayer; });
    for (int frame = 0; frame < 6; ++frame) {
        stage.Picture("frame");
        stage.Step(2);
    }
}

TEST(MatchPictures, EveryItem) {
    GameStage stage;
    for (int item = 1; item <= 16; ++item) {
        // The other team kicks off the second half, and some items need it to have the ball.
        DemoHalf half(stage, {.half = 2, .items = {item}});
        half.PlayUntil(1);
        half.UseItem(0);
        stage.Step(9);
        stage.Picture(fmt::format("item-{}", item));
    }
}

}  // namespace
}  // namespace qf
