// A lesson's background whose bundle cannot be downloaded, such as while the bundle server is away: the
// lesson goes on without it instead of waiting for good.
#include <gtest/gtest.h>

#include "engine/canvas/image.h"
#include "tests/support/journey/journey.h"
#include "tutorial/steps/controller.h"
#include "tutorial/steps/message_steps.h"

namespace qf::TutorialStep {
namespace {

TEST(BackgroundFetch, ALessonsBackgroundThatCannotBeDownloadedLetsItsStepEnd) {
    Journey journey{{.ownBundles = true}};
    journey.StartAsNewGuest();
    journey->log.Allow("could not be downloaded");
    journey->log.Allow("is unavailable until its bundle can be downloaded");
    journey.WithdrawBundle("bg");

    Controller controller;
    int completed = 0;
    controller.OnCompleteCallback.Add(Owner::Forever(), [&completed] { ++completed; });
    TutorialAction action;
    action.Type = "background";
    action.Bg = "clubhouse";
    controller.RunStep(action, {StepShowBg::New()});
    journey->StepUntil([&completed] { return completed == 1; }, 30);
    const Handle<Node> shown = journey->Find("BackgroundTutorial");
    ASSERT_TRUE(shown);
    EXPECT_FALSE(shown->Find("Background")->GetComponent<Image>()->sprite);
    journey->StepSeconds(1);
    journey->Picture("without-background");

    // Once the bundle is back, the next background shows.
    TutorialAction removal;
    removal.Bg = "empty";
    controller.RunStep(removal, {StepShowBg::New()});
    journey->Step();
    journey.RestoreBundles();
    controller.RunStep(action, {StepShowBg::New()});
    journey->StepUntil([&completed] { return completed == 3; }, 30);
    const Handle<Image> picture = journey->Find("BackgroundTutorial/Background")->GetComponent<Image>();
    ASSERT_TRUE(picture->sprite);
    EXPECT_EQ(picture->sprite->name, "bg/clubhouse");
    controller.Cleanup();
}

}  // namespace
}  // namespace qf::TutorialStep
