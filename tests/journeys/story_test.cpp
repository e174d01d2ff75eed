#include <gtest/gtest.h>

#include "app/game.h"
#include "engine/canvas/image.h"
#include "match/scene/scene_simulation.h"
#include "tests/support/journey/journey.h"
#include "ui/kit/transitions/background_manager.h"
#include "ui/kit/transitions/show_hide_ui.h"

namespace qf {
namespace {

TEST(StoryJourney, TheDemoMatchOpensOnItsStadiumPictureAndKicksOffBehindIt) {
    Journey journey;
    journey.StartAsNewGuest();

    journey.GetGame().GoToDemoFirstHalf(SimulationMode::Demo, 0, 0, 0, "");
    const auto match = journey->WaitFor<SceneSimulation>();
    const Handle<Node> backdrop = journey->WaitFor("Background(Clone)");
    journey->StepSeconds(1);
    const Handle<Image> picture = backdrop->GetComponent<BackgroundManager>()->Background();
    ASSERT_TRUE(picture->sprite);
    EXPECT_FLOAT_EQ(picture->color.a, 1);
    EXPECT_TRUE(journey->CanTouch("Background(Clone)/Background"));
    journey->Picture("stadium-picture");

    // What the tutorial does at the kick-off.
    backdrop->GetComponent<ShowHideUI>()->Hide();
    match->Kickoff(0);
    journey->StepSeconds(4);
    EXPECT_FALSE(journey->CanTouch("Background(Clone)/Background"));
    journey->Picture("kick-off");
}

}  // namespace
}  // namespace qf
