/*
 * Follows components, routines, loads and scenes through their lives by comparing a written trace
 * with the expected one. A probe component notes each of its hooks under its node's name, and the
 * fixture steps frames and hands over the trace. Because taking the trace also empties it, each
 * check covers what happened since the one before. Several tests destroy or deactivate things in
 * the middle of the work, to show what still runs afterwards and what must not.
 */
#include "tests/engine/scene/scene_fixture.h"

namespace qf {
namespace {

class Probe : public Component {
public:
    // Notes one number per frame and has no end of its own. It ends through `counting` or with the
    // deactivation of its node.
    Routine Count() {
        for (int step = 0;; ++step) {
            SceneTest::Note(std::to_string(step));
            if (step == stopAt) {
                // Stopping from inside lets the body run on to its next wait, and the second call
                // must do no harm.
                counting.Stop();
                counting.Stop();
            }
            co_await NextFrame();
        }
    }

    Event<> clicked;
    RoutineHandle counting;
    // Steps count from 0, so -1 is never reached.
    int stopAt = -1;
    // Too long for the string's inner buffer in the usual libraries, so it lives on the heap, and
    // reading it from a freed component would not go unnoticed.
    std::string payload = std::string(64, 'x');

private:
    void Note(const char* hook) { SceneTest::Note(GetNode().name + "." + hook); }

    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void Start() override { Note("start"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
};

QF_COMPONENT(Probe);

/// Lies after another base, so that its component is not where the object begins.
struct Badge {
    virtual ~Badge() = default;
    int number = 0;
};

// Getting from its Component to the whole object means shifting the address; a search that skipped
// this would read a wrong `number`.
class Badged : public Badge, public Component {};

QF_COMPONENT(Badged);

class LifetimeTest : public SceneTest {
protected:
    // Steps once so that the start hook has run, then drops the trace, so a test sees only what
    // follows.
    Handle<Probe> StartedProbe() {
        Handle<Probe> probe = Node::Create("a")->AddComponent<Probe>();
        Step();
        TakeTrace();
        return probe;
    }
};

TEST_F(LifetimeTest, HooksWaitForActivationAndDestructionForTheEndOfTheFrame) {
    const Handle<Node> parent = Node::Create("p");
    parent->SetActive(false);
    parent->AddComponent<Probe>();
    const Handle<Probe> child = Node::Create("c", parent)->AddComponent<Probe>();
    EXPECT_EQ(TakeTrace(), "");

    parent->SetActive(true);
    // All created hooks come before the first enabled one, and the child's come before its
    // parent's.
    EXPECT_EQ(TakeTrace(), "c.created p.created c.enabled p.enabled ");
    parent->Destroy();
    // Destroying again, and destroying the child as well, must not run any hook twice.
    parent->Destroy();
    child->DestroyNode();
    EXPECT_TRUE(child);

    Step();
    // Both still start in the frame that ends them. Destruction then goes from parent to child,
    // the reverse of creation.
    EXPECT_EQ(TakeTrace(), "c.start p.start p.disabled c.disabled p.destroyed c.destroyed ");
    EXPECT_FALSE(child);
    EXPECT_THROW(child->SetActive(true), DeadHandleError);
}

TEST_F(LifetimeTest, AComponentEnabledAfterOthersWentAwayStartsOnceInItsFirstFrame) {
    const Handle<Probe> first = StartedProbe();
    Node::Create("b")->AddComponent<Probe>();
    Step();
    // One component leaves and another joins between two frames, so the record of who has started
    // cannot rest on positions or counts.
    first->SetActive(false);
    Node::Create("c")->AddComponent<Probe>();
    TakeTrace();

    Step();
    EXPECT_EQ(TakeTrace(), "c.start ");
    first->SetActive(true);
    Step();
    // Coming back enables it again but does not start it a second time.
    EXPECT_EQ(TakeTrace(), "a.enabled ");
}

TEST_F(LifetimeTest, ASearchFindsEachComponentOfATypeEveryTime) {
    const Handle<Node> root = Node::Create("root");
    for (int number = 1; number <= 2; ++number) {
        const Handle<Node> node = Node::Create("n", root);
        node->AddComponent<Probe>();
        node->AddComponent<Badged>()->number = number;
    }
    // The second pass asks the same again, in case the first search changed what later ones find.
    for (int search = 0; search < 2; ++search) {
        std::vector<int> numbers;
        for (const Handle<Badged>& badged : root->GetComponentsInChildren<Badged>()) {
            numbers.push_back(badged->number);
        }
        EXPECT_EQ(numbers, std::vector<int>({1, 2}));
        EXPECT_EQ(root->GetComponentInChildren<Badged>()->number, 1);
        EXPECT_EQ(root->GetComponentsInChildren<Probe>().size(), 2U);
    }
}

TEST_F(LifetimeTest, AHandlerMayDestroyItsOwnWindowAndCarryOn) {
    const Handle<Probe> probe = StartedProbe();
    // A plain pointer, since the handle is dead once the node is destroyed. The component's memory
    // has to last until the handler returns.
    Probe* self = probe.Get();
    probe->clicked.Add(probe, [self] {
        self->GetNode().DestroyNow();
        Note(self->payload.substr(0, 1));
    });
    // Its owner is gone by the time its turn comes, so it is skipped within the same Invoke.
    probe->clicked.Add(probe, [] { Note("too late"); });
    probe->clicked.Invoke();
    Step();
    EXPECT_EQ(TakeTrace(), "a.disabled a.destroyed x ");
}

TEST_F(LifetimeTest, ALoadAnswersInALaterFrameAndNeverToAnOwnerThatIsGone) {
    source->files["text"] = "hello";
    const Handle<Node> gone = Node::Create("gone");
    Assets::Load<TextAsset>("text", gone, [](const Ref<TextAsset>&) { Note("too late"); });
    Assets::Load<TextAsset>("text", this, [](const Ref<TextAsset>& asset) { Note(asset->text); });
    gone->DestroyNow();
    // Even the owner that is still alive gets nothing before the next step.
    EXPECT_EQ(TakeTrace(), "");
    Step();
    EXPECT_EQ(TakeTrace(), "hello ");
}

TEST_F(LifetimeTest, ARoutineEndsWhenItStopsItselfOrItsNodeIsDeactivated) {
    const Handle<Probe> probe = StartedProbe();
    // Has to be above 0: the routine runs to its first wait inside StartRoutine, before `counting`
    // is assigned.
    probe->stopAt = 2;
    probe->counting = probe->StartRoutine(probe->Count());
    Step(5);
    EXPECT_EQ(TakeTrace(), "0 1 2 ");

    probe->StartRoutine(probe->Count());
    probe->SetActive(false);
    // Activating the node again does not revive the routine, so no 1 follows.
    probe->SetActive(true);
    Step(2);
    EXPECT_EQ(TakeTrace(), "0 a.disabled a.enabled ");
}

Routine FailAfter(float seconds) {
    co_await Seconds(seconds);
    Fail("boom");
}

Routine AwaitFailure() {
    co_await EndOfFrame();
    SceneTest::Note("begin");
    co_await FailAfter(0.3F);
    SceneTest::Note("unreachable");
}

TEST_F(LifetimeTest, AnExceptionInAnAwaitedRoutineEndsTheWholeChain) {
    const RoutineHandle routine = StartRoutine(this, AwaitFailure());
    // The routine begins at the end of the first frame, at 0.1 seconds, and waits 0.3 more. Three
    // steps reach 0.3, and the fourth reaches 0.4, when it fails.
    Step(3);
    EXPECT_EQ(TakeTrace(), "begin ");
    Step();
    // The exception ends up in the log instead of leaving Step, and the outer routine does not go
    // on.
    EXPECT_EQ(TakeTrace(), "log:boom ");
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(LifetimeTest, ASingleLoadSparesOnlyPersistentNodesAndAnAdditiveOneStaysInactive) {
    source->files["Scenes/One"] = "children: [{name: one, Probe: }]";
    source->files["Scenes/Two"] = "children: [{name: two}]";
    const Handle<Node> old = Node::Create("old");
    const Handle<Node> kept = Node::Create("kept");
    kept->MakePersistent();
    world.sceneLoaded.Add(this, [](const Handle<Scene>& scene, LoadSceneMode) { Note(scene->Name()); });

    world.LoadBuiltInScene("One");
    world.LoadBuiltInScene("Two", LoadSceneMode::Additive);
    Step();
    // The nodes of a scene are created and enabled before sceneLoaded is raised, and start after
    // it.
    EXPECT_EQ(TakeTrace(), "one.created one.enabled One Two one.start ");
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    EXPECT_EQ(world.Find("two")->GetScene(), world.FindScene("Two"));
    // The additive scene came last, yet new nodes still go to the single one.
    EXPECT_EQ(Node::Create("new")->GetScene()->Name(), "One");
}

}  // namespace
}  // namespace qf
