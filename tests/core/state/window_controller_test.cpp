/*
 * Opens windows through WindowController and checks which of them stay and whose close action
 * DoClose runs. Creation takes time, so each test waits for a window to appear before it goes on.
 */
#include <gtest/gtest.h>

#include "tests/support/game_stage/game_stage.h"

namespace qf {
namespace {

TEST(WindowControllerTest, ANewWindowReplacesTheOldOneAndOnlyItsCloseActionRuns) {
    GameStage stage;
    stage.AddAsset("Prefabs/First", "Canvas:");
    stage.AddAsset("Prefabs/Second", "Canvas:");
    std::string closed;

    WindowController::CreateUI<Node>("First", Owner::Forever(), {}, [&] { closed += "first"; });
    stage.WaitFor("First");
    WindowController::CreateUI<Node>("Second", Owner::Forever(), {}, [&] { closed += "second"; });
    stage.WaitFor("Second");
    stage.WaitUntilGone("First");

    // Being replaced did not run the first window's close action, so only the second one may be
    // heard.
    WindowController::DoClose();
    stage.WaitUntilGone("Second");
    EXPECT_EQ(closed, "second");
}

TEST(WindowControllerTest, ASceneLoadForgetsTheWindowButNotItsCloseAction) {
    GameStage stage;
    stage.AddAsset("Prefabs/First", "Canvas:");
    stage.AddAsset("Scenes/Next", "children: [{name: Next}]");
    int closed = 0;
    WindowController::CreateUI<Node>("First", Owner::Forever(), {}, [&] { ++closed; });
    stage.WaitFor("First");
    ASSERT_TRUE(WindowController::GetCurrentUI<Node>());

    // The additive load keeps the old scene, so the window's node survives although the controller
    // no longer returns it.
    World::Current().LoadScene("Scenes/Next", LoadSceneMode::Additive);
    stage.WaitFor("Next");
    EXPECT_FALSE(WindowController::GetCurrentUI<Node>());
    EXPECT_TRUE(stage.Find("First"));
    // The action is kept after it has run, so the second call runs it again and the count reaches
    // 2.
    WindowController::DoClose();
    WindowController::DoClose();
    EXPECT_EQ(closed, 2);
    EXPECT_TRUE(stage.Find("First"));
}

}  // namespace
}  // namespace qf
