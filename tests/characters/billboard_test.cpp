/*
 * Places sprites in front of one fixed camera and compares the direction they face after a frame
 * with a direction worked out by hand.
 */
#include "characters/billboard.h"

#include <gtest/gtest.h>

#include "tests/support/stage.h"

namespace qf {
namespace {

TEST(Billboard, TurnsToTheCameraOnTheAxesThatAreFreeAndFacesAwayOnlyWhereAllowed) {
    Stage stage;
    stage.Build("{tag: MainCamera, position: [0, 10, -10], Camera: {}}");
    // The camera sits at (0, 10, -10). With the Y axis locked its height is ignored, leaving (0,
    // 0, -1); unlocked, the sprite tilts up to about (0, 0.71, -0.71).
    const Vec3 level{0, 0, -1};
    const Vec3 full = glm::normalize(Vec3(0, 10, -10));
    struct Case {
        const char* yaml;
        bool isFlipped;
        Vec3 forward;
    };
    for (const Case& each : {
             Case{"{Billboard: {}}", false, level},
             Case{"{Billboard: {lockYAxis: false}}", false, full},
             Case{"{Billboard: {canFlipAxis: true}}", true, -level},
             Case{"{Billboard: {}}", true, level},
         }) {
        const Handle<Node> sprite = stage.Build(each.yaml);
        sprite->GetComponent<Billboard>()->FlipAxis(each.isFlipped);
        stage.Step();
        const Vec3 forward = sprite->Forward();
        EXPECT_NEAR(glm::distance(forward, each.forward), 0, 1e-4F) << each.yaml << " " << each.isFlipped;
        sprite->DestroyNow();
    }
}

}  // namespace
}  // namespace qf
