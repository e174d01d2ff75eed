/*
 * Checks how clips are read from text and what they do to nodes, from single easing curves up to
 * the bones of a model. Easing names are parsed and sampled by themselves; clips run through an
 * animator on a stage, with each pose worked out by hand from its keys. The last test feeds in
 * faulty graphs and looks for the offending word in the error.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/canvas/graphic.h"
#include "tests/support/stage.h"

namespace qf {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// A curve's name works with or without the "ease" prefix, and time is held within 0 to 1, so
// outExpo at 7 gives 1. A curve other than linear and step needs a direction, which is why "Sine"
// is refused, and linear takes none.
TEST(Ease, KeepsTheMeaningOfItsNames) {
    const struct {
        const char* name;
        float t;
        float expected;
    } cases[] = {
        {"linear", 0.25F, 0.25F},
        {"step", 0.99F, 0},
        {"inQuad", 0.5F, 0.25F},
        {"easeOutCubic", 0.5F, 0.875F},
        {"easeInOutSine", 0.25F, 0.1464F},
        {"easeOutExpo", 0.5F, 0.9688F},
        {"easeOutBack", 0.5F, 1.0877F},
        {"outBounce", 0.5F, 0.7656F},
        {"outBounce", 0.9F, 0.9881F},
        {"outElastic", 0.15F, 1.3536F},
        {"outExpo", 7, 1},
    };
    for (const auto& [name, t, expected] : cases) {
        EXPECT_NEAR(Ease::Parse(name).value()(t), expected, 0.001) << name;
    }
    for (const char* name : {"", "out", "Sine", "outLinear", "inWobble"}) {
        EXPECT_FALSE(Ease::Parse(name)) << name;
    }
}

TEST(AnimationClip, DrivesNodesAndFieldsAndLeavesOtherPartsAlone) {
    Stage stage;
    const Handle<Node> root = stage.Build(R"(
        Animator:
          clip:
            tracks:
              Card:
                at.x: {0: 0, 1 inQuad: 100}
                rotation: {0: 0, 1: 540}
                scale: {0: [1, 1], 1: [3, 5]}
                Graphic.color: {0: "#000000", 1: "#FF0000"}
                active: {0: true, 0.75: false}
              Absent:
                scale: {0: 2}
        children:
          - children: [{name: Card, at: [7, 9], Graphic: {}}]
    )");
    const Handle<Node> card = root->FindDeep("Card");
    const Handle<Animator> animator = root->GetComponent<Animator>();

    animator->Evaluate(0.25F);
    // Sets x as well as y. The next Evaluate must write x again, inQuad at 0.5 being 0.25 * 100 =
    // 25, and leave y at 40, since no track drives it.
    card->SetAnchoredPosition({0, 40});
    animator->Evaluate(0.25F);
    EXPECT_EQ(card->AnchoredPosition(), Vec2(25, 40));
    // Halfway to 540 is 270 degrees, which turns the right axis to point down. Had 540 first been
    // reduced to 180, halfway would be 90 and y would be 1.
    EXPECT_NEAR((card->LocalRotation() * RIGHT_AXIS).y, -1, 1e-4);
    EXPECT_EQ(card->LocalScale(), Vec3(2, 3, 1));
    EXPECT_EQ(card->GetComponent<Graphic>()->color, (Color{0.5F, 0, 0, 1}));
    // Flags do not blend: the value of the last key passed holds until the next one at 0.75.
    EXPECT_TRUE(card->ActiveSelf());

    animator->Evaluate(0.25F);
    EXPECT_FALSE(card->ActiveSelf());

    // The clip still has tracks for Card. The frames that follow pass if the animator gets by
    // without it.
    card->DestroyNow();
    stage.Step(2);
}

TEST(AnimationClip, OfAModelMovesItsBonesByNameAndLetsGoOfThem) {
    Stage stage;
    const Handle<Node> cat = stage.Build(R"(
        use: cats/characters/models/0
        Animator:
          graph:
            model: cats/characters/share/clips
            states: {Rest: {}, Dance: {clip: "#happy"}}
    )");
    const Handle<Animator> animator = cat->GetComponent<Animator>();
    const Handle<Node> head = cat->FindDeep("head");
    // A point away from the bone's origin also moves when the bone merely turns.
    const Vec3 atRest = head->TransformPoint(Vec3(1));

    animator->Play("Dance", 0.3F);
    animator->Evaluate();
    EXPECT_GT(glm::distance(head->TransformPoint(Vec3(1)), atRest), 0.05);

    animator->CrossFade("Rest", 0.5F);
    // One second outlasts the fade of 0.5, and as Rest has no clip, the head must be back in its
    // first pose.
    stage.StepSeconds(1);
    EXPECT_LT(glm::distance(head->TransformPoint(Vec3(1)), atRest), 1e-4);
}

TEST(AnimationClip, MistakesInClipsAndGraphsAreNamed) {
    Stage stage;
    const std::pair<const char*, const char*> cases[] = {
        {"states: {A: {clip: {tracks: {.: {height: {0: 1}}}}}}", "height"},
        {"states: {A: {clip: {tracks: {.: {Graphic.colour: {0: 1}}}}}}", "Graphic.colour"},
        {"states: {A: {clip: {tracks: {.: {scale: {0 wobbly: 1}}}}}}", "wobbly"},
        {"states: {A: {clip: {tracks: {.: {scale: {}}}}}}", "needs a key"},
        {"states: {A: {clip: {events: [{sound: sounds/none}]}}}", "sounds/none"},
        {"states: {A: {transitions: [{to: B}]}}", "unknown state"},
        {"states: {A: {transitions: [{to: A, when: Speed > 1}]}}", "Speed"},
        {"parameters: {Go: trigger}", "needs a state"},
    };
    for (const auto& [yaml, complaint] : cases) {
        // Parsed outside the lambda, so that only an error from building the graph can meet the
        // expectation.
        const DataTree graph = DataTree::Parse(yaml);
        EXPECT_THAT([&] { AnimatorGraph::From(graph); }, ThrowsMessage<std::exception>(HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace qf
