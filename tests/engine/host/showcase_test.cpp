/*
 * Runs the showcase scene on a stage without a window, to check that widgets, text, a moving model
 * and a camera view work together. Both tests open the same YAML and let it run for a second
 * before they look.
 */
#include <gtest/gtest.h>

#include "engine/canvas_3d/camera_view.h"
#include "engine/io/files.h"
#include "tests/support/stage.h"

namespace qf {
namespace {

void OpenShowcase(Stage& stage) {
    stage.Build(Files::Read("tests/engine/host/showcase.yaml").value());
    stage.StepSeconds(1);
}

TEST(Showcase, DrawsWidgetsTextAndAMovingModelInFewCalls) {
    Stage stage;
    OpenShowcase(stage);
    stage.Type("Name", "Mochi โมจิ もち");
    EXPECT_TRUE(stage.Shows("Mochi โมจิ もち"));

    const Quat stride = stage.Find("Cat/leg_R")->LocalRotation();
    stage.Picture("wide");
    // The limit covers the whole scene, widgets and model together.
    EXPECT_LE(stage.DrawCalls(), 40);

    stage.Resize({1024, 768});
    stage.Picture("narrow");
    // The leg was measured before the pictures, so a different rotation shows that the animation
    // runs on.
    EXPECT_NE(stage.Find("Cat/leg_R")->LocalRotation(), stride);
}

TEST(Showcase, CameraViewFollowsTheScreenAndTakesItsSceneAlong) {
    Stage stage({.size = {1920, 1080}});
    OpenShowcase(stage);
    const Handle<Node> view = stage.Find("Portrait/View");
    const Handle<Node> content = view->GetComponent<CameraView>()->Content();
    const Handle<Camera> camera = content->GetComponentInChildren<Camera>();
    EXPECT_NE(Camera::Main(), camera);
    EXPECT_EQ(camera->target->Size(), Vec2i(244));

    // Half the screen size halves the camera's target, from 244 to 122 pixels.
    stage.Resize({960, 540});
    EXPECT_EQ(camera->target->Size(), Vec2i(122));

    view->SetActive(false);
    EXPECT_FALSE(content->IsActive());
    view->Destroy();
    stage.Step(2);
    EXPECT_FALSE(content);
}

}  // namespace
}  // namespace qf
