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

    WindowController::DoClose();
    stage.WaitUntilGone("Second");
    EXPECT_EQ(closed, "second");
}

}  // namespace
}  // namespace qf
