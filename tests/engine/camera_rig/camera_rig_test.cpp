/*
 * Steps a small scene and checks where the eye ends up as virtual cameras compete for it. The
 * director gives the eye to the camera with the highest priority and blends over one second unless
 * that camera sets its own time. Tests raise a priority to 100 to switch shots, then step the
 * stage so that the change takes effect.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/camera_rig/camera_director.h"
#include "engine/camera_rig/dolly.h"
#include "engine/render/camera.h"
#include "tests/support/stage.h"

namespace qf {
namespace {

constexpr float CLOSE = 0.01F;

/// Moves the dolly to where the followed node is along z, from -10 to 10.
struct DollyAlongZ : Component, CameraExtension {
    void AfterStage(VirtualCamera& camera, CameraStage, float) override {
        // Maps z to a share of the path: 5 gives 0.75, and -99 gives -4.45, which lies before the
        // path's start.
        GetComponent<TrackedDolly>()->pathPosition = (camera.follow->Position().z + 10) / 20;
    }
};

class CameraRigTest : public testing::Test {
protected:
    Handle<VirtualCamera> Shot(std::string_view name) {
        return root->FindDeep(name)->GetComponent<VirtualCamera>();
    }
    float DistanceTo(Vec3 point) { return glm::distance(eye->Position(), point); }

    Stage stage;
    // Members are initialized in order, so the stage must come before the tree built on it, and
    // the tree before the nodes looked up in it. Chase wins at first with priority 10; the 99 on
    // Wide counts for nothing outside its rig.
    Handle<Node> root = stage.Build(R"(
        children:
          - {name: Eye, Camera: {}, CameraDirector: {blendTime: 1}}
          - {name: Ball}
          - name: Chase
            VirtualCamera: {priority: 10, fieldOfView: 30, follow: Ball, offset: [10, 10, 0], damping: [0, 0, 1],
                            lookAt: Ball}
          - {name: Fixed, position: [-10, 10, 0], rotation: [45, 90, 0], VirtualCamera: {priority: 1, fieldOfView: 50}}
          - {name: Rail, position: [0, 5, 0], DollyPath: {waypoints: [[8, 0, -10], [8, 0, 10]]}}
          - {name: OnRail, VirtualCamera: {priority: 1, blendTime: 0, follow: Ball}, TrackedDolly: {path: Rail}}
          - name: Rig
            StateDrivenCamera: {priority: 1, blendTime: 0}
            Animator:
              graph:
                parameters: {camera: 0}
                states: {Wide: {}, Near: {}}
                any: [{to: Wide, when: camera == 0}, {to: Near, when: camera == 1}]
            children:
              - {name: Wide, position: [0, 20, 0], VirtualCamera: {priority: 99}}
              - {name: Near, position: [0, 2, 0], VirtualCamera: {}}
    )");
    Handle<Node> eye = root->FindDeep("Eye");
    Handle<Node> ball = root->FindDeep("Ball");
};

TEST_F(CameraRigTest, StartsInPlaceThenCatchesUpWhileLookingAtItsTarget) {
    stage.Step();
    EXPECT_LT(DistanceTo({10, 10, 0}), CLOSE);

    ball->SetPosition({2, 0, 10});
    stage.Step(15);
    // The goal is the ball plus the offset, (12, 10, 10). Only z is damped, so x and y arrive at
    // once while z has covered 9 of its 10 units.
    EXPECT_LT(DistanceTo({12, 10, 9}), CLOSE);
    EXPECT_NEAR(glm::dot(eye->Forward(), Normalized(ball->Position() - eye->Position())), 1, 1e-4);

    Shot("Chase")->ForcePose({12, 10, -50}, Quat());
    stage.Step();
    // Damping goes on from the forced place; a camera that snapped to its goal would be at z 10
    // already.
    EXPECT_LT(eye->Position().z, -35);
}

TEST_F(CameraRigTest, BlendsToTheHighestPriorityWithALevelHorizonAndNoJump) {
    stage.Step();
    Shot("Fixed")->priority = 100;
    stage.Step(15);
    // Fifteen steps are half of the one-second blend: halfway between x 10 and -10, and between a
    // field of view of 30 and 50.
    EXPECT_LT(DistanceTo({0, 10, 0}), CLOSE);
    EXPECT_NEAR(eye->GetComponent<Camera>()->fieldOfView, 40, CLOSE);
    // The two cameras face the ball from opposite sides, so the eye makes a half turn and must not
    // roll on the way.
    EXPECT_NEAR((eye->Rotation() * RIGHT_AXIS).y, 0, CLOSE);

    Shot("Fixed")->DestroyNode();
    stage.Step(2);
    // The blend back starts from the mixed pose of the moment, although the camera it came from is
    // gone.
    EXPECT_LT(DistanceTo({0, 10, 0}), 1.5F);
    stage.Step(30);
    EXPECT_LT(DistanceTo({10, 10, 0}), CLOSE);
}

TEST_F(CameraRigTest, AnExtensionMovesADolly) {
    Shot("OnRail")->GetNode().AddComponent<DollyAlongZ>();
    Shot("OnRail")->priority = 100;
    // The rail lies at x 8 and height 5. A ball at z 5 puts the eye at z 5; one at -99 leaves it
    // at the rail's first end, -10.
    for (const auto& [ballZ, eyeZ] : {std::pair(5.0F, 5.0F), {-99.0F, -10.0F}}) {
        ball->SetPosition({0, 0, ballZ});
        stage.Step(2);
        EXPECT_LT(DistanceTo({8, 5, eyeZ}), CLOSE);
    }
}

TEST_F(CameraRigTest, ARigShowsTheChildThatItsAnimatorChooses) {
    stage.Step();
    Shot("Rig")->priority = 100;
    stage.Step();
    // The rig's blend time of 0 makes this a cut, so one step is enough.
    EXPECT_LT(DistanceTo({0, 20, 0}), CLOSE);

    Shot("Rig")->GetComponent<Animator>()->SetInteger("camera", 1);
    stage.Step(15);
    // Changes between the rig's children do blend: halfway from height 20 to 2 is 11.
    EXPECT_LT(DistanceTo({0, 11, 0}), CLOSE);
}

}  // namespace
}  // namespace qf
