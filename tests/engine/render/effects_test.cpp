/*
 * Plays particle systems and a trail on a Stage built from short scene texts and checks them after
 * set amounts of time. Stepping the stage is what makes particles age and trails grow or fade, so
 * the expected counts and lengths follow from rates and lifetimes.
 */
#include <gtest/gtest.h>

#include "engine/render/band_renderer.h"
#include "engine/render/particle_system.h"
#include "tests/support/stage.h"

namespace qf {
namespace {

TEST(Particles, ReportTheirEndOnceTheSystemsBelowAreDoneAndCanPlayAgain) {
    Stage stage;
    const Handle<ParticleSystem> sparks = stage
                                              .Build(R"(
ParticleSystem: {burst: 5, duration: 0, lifetime: 0.2, stopAction: callback}
children: [{ParticleSystem: {burst: 1, duration: 0, delay: 0.5, lifetime: 0.5}}])")
                                              ->GetComponent<ParticleSystem>();
    int ends = 0;
    sparks->stopped.Add(sparks, [&ends] { ++ends; });

    for (const int round : {0, 1}) {
        stage.Step();
        EXPECT_EQ(sparks->Particles().size(), 5U);
        // The system's own particles are gone after 0.2 seconds, but the child runs until 0.5 +
        // 0.5 = 1 second, so the end is not reported yet.
        stage.StepSeconds(0.8F);
        EXPECT_EQ(ends, round);
        stage.StepSeconds(1);
        EXPECT_EQ(ends, round + 1);
        sparks->Play();
    }
}

TEST(Particles, StreamAtTheirRateUntilStoppedAndMayTakeTheirNodeAlong) {
    Stage stage;
    const Handle<Node> node = stage.Build(
        "ParticleSystem: {rate: 10, loop: true, duration: 0.7, lifetime: 3, prewarm: true, stopAction: "
        "destroy}");
    const Handle<ParticleSystem> stream = node->GetComponent<ParticleSystem>();
    // Ten particles a second that live three seconds make 30. Prewarming gives that number from
    // the first frame, and the loop keeps it there.
    for (const int frames : {1, 100}) {
        stage.Step(frames);
        EXPECT_NEAR(stream->Particles().size(), 30, 1);
    }
    stream->Stop();
    // The last particles live up to 3 seconds after the stop: the node is still there at 2.5 and
    // gone at 3.5.
    stage.StepSeconds(2.5F);
    EXPECT_TRUE(node);
    stage.StepSeconds(1);
    EXPECT_FALSE(node);
}

TEST(Trail, FollowsItsNodeFadesAwayAndForgetsWhenDisabled) {
    Stage stage;
    const Handle<Node> ball = stage.Build("TrailRenderer: {time: 0.5}");
    const Handle<TrailRenderer> trail = ball->GetComponent<TrailRenderer>();
    // Measures from the newest point to the oldest along x, or gives 0 when nothing is drawn.
    const auto length = [&trail] {
        DrawList list;
        trail->Submit(list);
        const auto& patches = list.patches;
        return patches.empty()
                   ? 0
                   : patches[0].vertices.front().position.x - patches[0].vertices.back().position.x;
    };
    const auto roll = [&] {
        for (int frame = 0; frame < 30; ++frame) {
            ball->SetPosition(ball->Position() + RIGHT_AXIS);
            stage.Step();
        }
    };

    roll();
    // The ball rolls one unit a frame, and half a second of its path is kept, about 15 of the 30
    // units.
    EXPECT_NEAR(length(), 15, 1.5);
    stage.StepSeconds(1);
    EXPECT_EQ(length(), 0);

    roll();
    trail->SetEnabled(false);
    // There is no step between the two calls, so the old path has to be dropped at once and not
    // fade out.
    trail->SetEnabled(true);
    EXPECT_EQ(length(), 0);
}

}  // namespace
}  // namespace qf
