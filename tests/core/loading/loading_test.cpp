/*
 * Runs the scene loader, the parallel loader, the load queue and a few interface helpers through
 * small hand-made cases. The loaders are tested by holding back the callbacks they wait for: a
 * test keeps a callback, checks that nothing has moved on, and then calls it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/loading/format.h"
#include "core/loading/load_queue.h"
#include "core/loading/main_canvas.h"
#include "core/loading/parallel_loader.h"
#include "core/loading/scene_loader.h"
#include "tests/support/stage.h"

namespace qf {
namespace {

// Stores the clean-up callback instead of calling it, so the scene loader stays blocked until a
// test calls release.
struct HeldState : ISceneState {
    void OnCleanup(Action callback) override { release = std::move(callback); }

    bool received = false;
    Action release;
};

class HeldScene : public Component, public ISceneStateReceiver<HeldState> {
public:
    void OnRecvState(std::shared_ptr<HeldState> state) override { state->received = true; }
};

QF_COMPONENT(HeldScene);

TEST(SceneLoaderTest, LoadsWaitForTheCleanUpAndPassOverABrokenScene) {
    Stage stage;
    stage.log.Expect("Broken");
    stage.AddAsset("Scenes/Held", "children: [{name: Driver, HeldScene: }]");
    const auto first = std::make_shared<HeldState>();
    const auto last = std::make_shared<HeldState>();
    SceneLoader::LoadScene("Held", first);
    stage.StepUntil([&] { return first->received; });

    // No asset is added under this name, so the load fails with the log line expected above, and
    // the loader must still go on to the one queued after it.
    SceneLoader::LoadScene("Broken", std::make_shared<HeldState>());
    SceneLoader::LoadScene("Held", last);
    stage.Step(5);
    EXPECT_FALSE(last->received);

    first->release();
    stage.StepUntil([&] { return last->received; });
    EXPECT_EQ(SceneLoader::GetState(), SceneLoader::State::Idle);
}

TEST(ParallelLoaderTest, TheJoinFollowsTheLastCallbackEvenOneThatCameBeforeTheWait) {
    std::vector<int> heard;
    std::function<void(int)> late;
    {
        ParallelLoader loader;
        // Called before Wait, this callback must already count as done.
        loader.NewCallbackEmpty()();
        late = loader.NewCallbackProxy([&](int value) { heard.push_back(value); });
        loader.Wait([&] { heard.push_back(0); });
    }
    // The loader has left its scope by now, so the callback itself must keep what the join needs.
    late(7);
    EXPECT_THAT(heard, testing::ElementsAre(7, 0));
}

TEST(LoadQueueTest, EachStepWaitsForTheOneBeforeAndTheCompletionComesLast) {
    std::string heard;
    LoadQueue({}, [&] { heard += "done"; }).StartLoad();
    EXPECT_EQ(heard, "done");

    heard.clear();
    std::vector<Action> pending;
    const auto step = [&](char name) {
        return [&, name](Action next) {
            heard += name;
            pending.push_back(std::move(next));
        };
    };
    LoadQueue({step('1'), step('2'), step('3')}, [&] { heard += "!"; }).StartLoad();
    for (const char* expected : {"1", "12", "123"}) {
        EXPECT_EQ(heard, expected);
        ASSERT_EQ(pending.size(), 1U);
        // pending is emptied before the callback runs, because the callback starts the next step,
        // which pushes its own continuation into pending.
        std::exchange(pending, {}).back()();
    }
    EXPECT_EQ(heard, "123!");
}

TEST(MainCanvasTest, AWrappedWindowIsUnwrappedOntoANewCanvas) {
    Stage stage;
    const Handle<Node> wrapper = stage.Build("{Canvas: , children: [{name: Root}]}");
    // Copied now, since the wrapper is gone when the names are compared.
    const std::string name = wrapper->name;
    const Handle<Node> window = Utility::MoveUIToMainCanvas(wrapper);
    stage.Step();

    EXPECT_FALSE(wrapper);
    EXPECT_EQ(window->name, name);
    EXPECT_TRUE(window->GetComponentInParent<UIMainCanvas>());
}

TEST(FormatTest, NumbersAndColours) {
    EXPECT_EQ(Utility::NumberFormat(4000000000U), "4,000,000,000");
    // Six digits give full alpha, eight carry it in the last two (80 is 128), and unreadable text
    // gives black.
    EXPECT_EQ(Utility::HtmlColorToColor("FF0000"), Color::From({255, 0, 0, 255}));
    EXPECT_EQ(Utility::HtmlColorToColor("FF000080"), Color::From({255, 0, 0, 128}));
    EXPECT_EQ(Utility::HtmlColorToColor("oops"), Color::BLACK);
}

}  // namespace
}  // namespace qf
