/*
 * Plays a timeline whose clip moves its own node and raises events, and whose rig poses another
 * node that is bound to it by name. A diary on the timeline's node collects the event names, so
 * tests can compare their order after running frames of 1/30 of a second.
 */
#include "engine/animation/timeline.h"

#include <gmock/gmock.h>

#include "engine/animation/animation_event.h"
#include "engine/audio/audio_source.h"
#include "tests/support/stage.h"

namespace qf {
namespace {

using testing::ElementsAre;

struct SignalDiary : Component, AnimationEventReceiver {
    std::vector<std::string> names;
    Action onEnd;

    void OnAnimationEvent(std::string_view name) override {
        names.emplace_back(name);
        if (name == "end") {
            // Taken out before it is called, so it runs once; otherwise a callback that plays the
            // timeline again would do so at each end.
            CallIfSet(std::exchange(onEnd, {}));
        }
    }
};

class TimelineTest : public testing::Test {
protected:
    Stage stage;
    // The members initialise in the order in which they stand: the node needs the stage, and the
    // last two need the node. The events are listed out of order on purpose, and "jump" has no
    // clip until a test supplies one.
    Handle<Node> node = stage.Build(R"(
        Timeline:
          clip:
            tracks: {.: {position.x: {0: 1, 2: 5}}}
            events: [{time: 2, name: end}, {time: 0, name: begin}, {time: 1, name: half, sound: sounds/sfx/pop}]
          rigs:
            cat:
              clips:
                - {name: idle, clip: {tracks: {Tail: {position.y: {0: 10}}}}}
                - {name: jump, start: 1, fade: 1}
    )");
    Handle<Timeline> timeline = node->GetComponent<Timeline>();
    Handle<SignalDiary> diary = node->AddComponent<SignalDiary>();
};

TEST_F(TimelineTest, SignalsInOrderStopsAtItsEndAndCanBePlayedAgainFromThere) {
    diary->onEnd = [&] { timeline->Play(); };
    timeline->Play();
    // Play poses the node at once, before a frame has run.
    EXPECT_EQ(node->LocalPosition().x, 1);
    stage.WaitFor<AudioSource>();
    // Two runs of 2 seconds fit into this, the second being started by the "end" of the first.
    stage.StepSeconds(5);

    EXPECT_THAT(diary->names, ElementsAre("begin", "half", "end", "begin", "half", "end"));
    EXPECT_FALSE(timeline->IsPlaying());
    EXPECT_EQ(node->LocalPosition().x, 5);
}

TEST_F(TimelineTest, SeekingPosesWithoutSignalling) {
    timeline->SetTime(1.5F);
    timeline->Evaluate();
    EXPECT_EQ(node->LocalPosition().x, 4);
    // Goes on from 1.5, so "begin" and "half" are left out and only "end" at 2 is passed.
    timeline->Play();
    stage.StepSeconds(1);
    EXPECT_THAT(diary->names, ElementsAre("end"));

    timeline->Play();
    timeline->Stop();
    stage.StepSeconds(3);
    EXPECT_THAT(diary->names, ElementsAre("end"));
}

TEST_F(TimelineTest, ARigPlaysReplacedClipsInPlaceOfTheBoundNodesAnimator) {
    const Handle<Node> cat = stage.Build(R"(
        Animator: {clip: {tracks: {Tail: {position.y: {0: -1}}}}}
        children: [{name: Tail}]
    )");
    stage.Step();
    timeline->Bind("cat", cat);
    timeline->ReplaceClip("cat", "jump",
                          AnimationClip::From(DataTree::Parse("tracks: {Tail: {position.y: {0: 20}}}")));
    timeline->Play();

    stage.Step(15);
    EXPECT_FLOAT_EQ(cat->Child(0)->LocalPosition().y, 10);
    stage.Step(30);
    // After 45 frames the time is 1.5, halfway through the fade that starts at 1, so y is midway
    // between 10 and 20.
    EXPECT_NEAR(cat->Child(0)->LocalPosition().y, 15, 0.01);
}

}  // namespace
}  // namespace qf
