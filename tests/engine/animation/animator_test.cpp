/*
 * Drives an animator through a small graph written as text and checks its states, poses, events
 * and behaviour calls. The fixture builds one node at (2, 2, 2) that holds both the animator and a
 * diary. Events reach the diary directly, while DiaryBehaviour adds entries and exits to the same
 * list, so their order among each other can be checked. Tests set parameters, advance time through
 * Evaluate or stage frames, then compare what Heard() hands over. A stage frame lasts 1/30 of a
 * second, and the frame counts rest on that.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "engine/animation/animation_event.h"
#include "tests/support/stage.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down what the animator on its node reports.
struct AnimatorDiary : Component, AnimationEventReceiver {
    std::vector<std::string> lines;
    /// Kept apart, since they come every frame.
    std::vector<std::string> updates;
    Action onEvent;

    void OnAnimationEvent(std::string_view name) override {
        lines.emplace_back(name);
        CallIfSet(onEvent);
    }
};

struct DiaryBehaviour : StateBehaviour {
    std::string suffix;

    void Describe(Fields& fields) override { fields("suffix", suffix); }

    // The diary is looked up on the animator's node without a check, so it must be there before a
    // state with this behaviour is entered.
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override {
        animator.GetComponent<AnimatorDiary>()->lines.push_back("enter " + state.name + suffix);
    }

    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) override {
        animator.GetComponent<AnimatorDiary>()->updates.push_back(state.name + suffix);
    }

    void OnStateExit(Animator& animator, const AnimatorStateInfo& state) override {
        animator.GetComponent<AnimatorDiary>()->lines.push_back("exit " + state.name + suffix);
    }
};
QF_STATE_BEHAVIOUR(DiaryBehaviour);

// Only Stand and Kick carry the behaviour, so Walk never shows up as an entry or exit. Stand has
// no clip and leaves the node where it was built. The transition under "any" also applies within
// Kick itself, because of restart.
constexpr const char* GRAPH = R"(
    parameters: {Walk: false, Mood: 0, Pace: 0, Kick: trigger, Wave: trigger}
    states:
      Stand:
        behaviours: [DiaryBehaviour]
        transitions:
          - {to: Walk, when: "Walk, Mood > -1", fade: 1}
      Walk:
        blend:
          by: Pace
          clips:
            0: {loop: true, length: 1, tracks: {.: {position.x: {0: 10}}}, events: [{time: 0, name: step}]}
            2: {loop: true, length: 3, tracks: {.: {position.x: {0: 30}}}}
        transitions:
          - {to: Stand, when: "!Walk", exit: 0.5}
          - {to: Stand, when: Wave}
      Kick:
        clip: {length: 1, tracks: {.: {position.y: {0: 0, 1: 8}}}, events: [{time: 1, name: landed}]}
        tags: [busy]
        behaviours: [{DiaryBehaviour: {suffix: "!"}}]
        transitions: [{to: Stand, exit: 1}]
    any:
      - {to: Kick, when: Kick, restart: true}
)";

class AnimatorTest : public testing::Test {
protected:
    // The diary has to be added before the first Evaluate, because that call enters Stand, whose
    // behaviour writes to it. Heard() then throws that line away, so each test begins in Stand
    // with an empty list.
    AnimatorTest() {
        stage.AddAsset("graph", GRAPH);
        node = stage.Build("{position: [2, 2, 2], Animator: {graph: graph}}");
        animator = node->GetComponent<Animator>();
        diary = node->AddComponent<AnimatorDiary>();
        animator->Evaluate();
        Heard();
    }

    // Empties the list as it reads it, so each expectation covers only what came since the last
    // call.
    std::vector<std::string> Heard() { return std::exchange(diary->lines, {}); }

    std::string StateAfter(float seconds) {
        animator->Evaluate(seconds);
        return animator->CurrentState().name;
    }

    Stage stage;
    Handle<Node> node;
    Handle<Animator> animator;
    Handle<AnimatorDiary> diary;
};

TEST_F(AnimatorTest, FadesWhenAllConditionsHoldAndBlendsByAParameter) {
    animator->SetBool("Walk", true);
    animator->SetInteger("Mood", -1);
    // GRAPH declares no such parameter; setting one must do no harm.
    animator->SetBool("Unknown", true);
    EXPECT_EQ(StateAfter(1), "Stand");

    animator->SetInteger("Mood", 0);
    EXPECT_EQ(StateAfter(0), "Walk");
    animator->Evaluate(0.5F);
    // Half of the one-second fade leads from the node's own 2 to the clip's 10, which gives 6.
    EXPECT_FLOAT_EQ(node->LocalPosition().x, 6);

    animator->SetFloat("Pace", 1);
    animator->Evaluate(0.5F);
    EXPECT_FALSE(animator->IsInTransition());
    // Pace 1 lies midway between the clips at 0 and 2, so position (10 and 30) and length (1 and
    // 3) both come out as their means.
    EXPECT_EQ(node->LocalPosition(), Vec3(20, 2, 2));
    EXPECT_FLOAT_EQ(animator->CurrentState().length, 2);

    // The value is damped: after one time constant it has covered 1 - 1/e of the way, so 1 + 10 *
    // 0.632 = 7.32.
    animator->SetFloat("Pace", 11, 0.2F, 0.2F);
    EXPECT_NEAR(animator->GetFloat("Pace"), 7.32, 0.01);
}

TEST_F(AnimatorTest, ATriggerWaitsUntilItIsUsedOnce) {
    // Stand has no transition on Wave, so the trigger stays set until Walk uses it one step later.
    // The last two steps both give Walk, since it is spent by then.
    animator->SetTrigger("Wave");
    animator->SetBool("Walk", true);
    EXPECT_EQ(StateAfter(1), "Walk");
    EXPECT_EQ(StateAfter(1), "Stand");
    EXPECT_EQ(StateAfter(1), "Walk");
    EXPECT_EQ(StateAfter(1), "Walk");
}

TEST_F(AnimatorTest, ALoopRaisesItsEventsAndOffersItsExitOnceATurn) {
    animator->SetBool("Walk", true);
    animator->Play("Walk");
    animator->Evaluate(0.3F);
    animator->Evaluate(0.3F);
    EXPECT_THAT(Heard(), ElementsAre("exit Stand", "step"));

    // Walk is 0.6 into its turn, already past its exit at 0.5. Another 0.6 leads to 1.2, which
    // passes the step at 1 but no exit; 0.4 more leads to 1.6 and passes the exit at 1.5.
    animator->SetBool("Walk", false);
    EXPECT_EQ(StateAfter(0.6F), "Walk");
    EXPECT_EQ(StateAfter(0.4F), "Stand");
    EXPECT_THAT(Heard(), ElementsAre("step", "enter Stand"));
    EXPECT_EQ(node->LocalPosition(), Vec3(2));
}

TEST_F(AnimatorTest, BehavioursHearOfEveryWayOutOfAState) {
    animator->SetTrigger("Kick");
    animator->Evaluate();
    EXPECT_TRUE(animator->CurrentState().IsTag("busy"));
    animator->SetTrigger("Kick");
    animator->Evaluate(0.5F);
    animator->Evaluate(1.5F);
    EXPECT_THAT(Heard(), ElementsAre("exit Stand", "enter Kick!", "exit Kick!", "enter Kick!", "landed",
                                     "exit Kick!", "enter Stand"));

    node->SetActive(false);
    node->SetActive(true);
    stage.Step();
    animator->SetGraph(animator->Graph());
    EXPECT_THAT(Heard(), ElementsAre("exit Stand", "enter Stand"));

    // The new graph takes its states from the asset and only starts elsewhere. Half of Kick's
    // second lifts y to 4, half of 8.
    animator->SetGraph(AnimatorGraph::From(DataTree::Parse("{base: graph, start: Kick}")));
    animator->Evaluate(0.5F);
    EXPECT_FLOAT_EQ(node->LocalPosition().y, 4);

    animator->SetBool("Walk", true);
    animator->Rebind();
    EXPECT_THAT(Heard(), ElementsAre("exit Stand", "enter Kick!", "exit Kick!"));
    EXPECT_FALSE(animator->GetBool("Walk"));
    EXPECT_EQ(node->LocalPosition(), Vec3(2));
}

TEST_F(AnimatorTest, AStateIsUpdatedEveryFrameAfterTheOneThatEnteredIt) {
    // The fixture's first frame entered Stand.
    EXPECT_THAT(diary->updates, IsEmpty());
    stage.Step(2);
    EXPECT_THAT(std::exchange(diary->updates, {}), ElementsAre("Stand", "Stand"));

    animator->SetTrigger("Kick");
    // The frame that enters a state makes no update call for it; updates begin with the next
    // frame.
    stage.Step();
    EXPECT_THAT(Heard(), ElementsAre("exit Stand", "enter Kick!"));
    EXPECT_THAT(diary->updates, IsEmpty());
    stage.Step(3);
    EXPECT_THAT(diary->updates, ElementsAre("Kick!", "Kick!", "Kick!"));
}

TEST_F(AnimatorTest, SpeedScalesTheFrame) {
    animator->Play("Kick");
    animator->speed = 0;
    stage.StepSeconds(2);
    EXPECT_FLOAT_EQ(node->LocalPosition().y, 0);
    animator->speed = 0.5F;
    // 30 frames make one second, halved by the speed, so Kick stands at 0.5 and y at 4.
    stage.Step(30);
    EXPECT_NEAR(node->LocalPosition().y, 4, 0.01);
}

TEST_F(AnimatorTest, AnEventMayReplaceTheGraphOrDestroyTheAnimator) {
    // The callback runs at "landed", while the animator is still in the middle of its frame. It
    // must cope with losing its graph there and, further down, its whole node.
    diary->onEvent = [&] { animator->SetGraph(nullptr); };
    animator->Play("Kick");
    stage.StepSeconds(2);
    EXPECT_THAT(animator->CurrentState().name, IsEmpty());

    animator->SetGraph(Assets::Get<AnimatorGraph>("graph"));
    diary->onEvent = [&] { node->DestroyNow(); };
    animator->Play("Kick");
    stage.StepSeconds(2);
    EXPECT_FALSE(node);
}

}  // namespace
}  // namespace qf
