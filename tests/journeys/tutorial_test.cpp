// The tutorial as a new player meets it: from a first start to the arena, pressing only what it leaves open.
#include <gtest/gtest.h>

#include "story/novel_runner.h"
#include "tests/journeys/tutorial_journey.h"
#include "ui/kit/transitions/background_manager.h"

namespace qf {
namespace {

class WholeTutorial : public TutorialJourney, public testing::WithParamInterface<Language> {};

TEST_P(WholeTutorial, FromANewInstallToTheArena) {
    StartAsNewGuest(GetParam());
    EXPECT_EQ(CurrentStep().Id, "start");
    PlayUntil([this] { return TutorialDone(); });
    if (HasFatalFailure()) {
        return;
    }
    EXPECT_EQ(CurrentStep().Id, "after_1_5");
    // The rewards of the first story match are shown while the match is still on screen.
    EXPECT_TRUE(presses.contains("beginning_1_2_1-1-click")) << testing::PrintToString(trace);
    EXPECT_EQ(talks.checked, RoadTalksThatSpeakOfSomething());
    journey->StepSeconds(1);
    journey->Picture("arena");
}

// At each screen shape, each talk of the road that points at a control, or speaks of something on the
// screen, stands clear of it: Eve's own talks and the lines that the story layer tells, from the set-up
// lesson through the room, the cat's sheet and the arena's opponents.
class TalkOnScreen : public TutorialJourney, public testing::WithParamInterface<Vec2i> {};

TEST_P(TalkOnScreen, StandsClearOfWhatItSpeaksOf) {
    StartAsNewGuest(Language::en);
    journey->Resize(GetParam());
    PlayUntil([this] { return TutorialDone(); });
    if (HasFatalFailure()) {
        return;
    }
    for (const int talk : {4, 5, 6, 7, 12}) {
        EXPECT_TRUE(presses.contains(fmt::format("beginning_1_2_2-{}-talk", talk))) << talk;
    }
    for (const int talk : {3, 11}) {
        EXPECT_TRUE(presses.contains(fmt::format("tutorial_cat_room-{}-talk", talk))) << talk;
    }
    EXPECT_EQ(talks.checked, RoadTalksThatSpeakOfSomething());
}

INSTANTIATE_TEST_SUITE_P(On, TalkOnScreen,
                         testing::Values(Vec2i{1280, 720}, Vec2i{1920, 1080}, Vec2i{2520, 1080},
                                         Vec2i{1024, 768}, Vec2i{800, 600}),
                         [](const auto& run) { return fmt::format("{}x{}", run.param.x, run.param.y); });

// The ten cats of the lesson's free draw stay on screen until the player leaves them, though the lesson's
// gacha closes as soon as they are shown.
TEST_F(TutorialJourney, TheCatsOfTheFreeDrawStayOnScreenUntilThePlayerLeaves) {
    StartAsNewGuest(Language::en);
    // The lesson ends when the result window opens, and the next one begins over it.
    PlayUntil([this] { return CurrentStep().Id == "beginning_1_2_2"; });
    if (HasFatalFailure()) {
        return;
    }
    journey->StepUntil([this] {
        if (journey->CanTouch("Cutin(Clone)")) {
            journey->Click("Cutin(Clone)");
        }
        return journey->FindAll("GachaResult/Slot(Clone)").size() == 10 || !journey->Find("GachaResult");
    });
    journey->StepSeconds(3);
    journey->Picture("the ten cats");
    EXPECT_EQ(journey->FindAll("GachaResult/Slot(Clone)").size(), 10U);
}

// The room lesson's tap on the first cat of the list invites it into the room, as Eve says, instead of
// sending away a cat that lives there already.
TEST_F(TutorialJourney, TheRoomLessonInvitesACatIn) {
    const auto catsInTheRoom = [] {
        const UserData& player = Utility::CurrentUserData();
        return player.GetHomeData().at(static_cast<size_t>(player.GetCurrentHomeIndex())).cats_slot.size();
    };
    constexpr uint32_t INVITE = 18;
    StartAsNewGuest(Language::en);
    PlayUntil(
        [this] { return CurrentStep().Id == "tutorial_cat_room" && CurrentStep().CurrentStep >= INVITE; });
    if (HasFatalFailure()) {
        return;
    }
    const size_t before = catsInTheRoom();
    PlayUntil(
        [this] { return CurrentStep().Id != "tutorial_cat_room" || CurrentStep().CurrentStep > INVITE; });
    if (HasFatalFailure()) {
        return;
    }
    EXPECT_EQ(catsInTheRoom(), before + 1);
}

// The game closes once the bed is placed in the room lesson; when it opens again the lesson plays on from
// where it resumes to its end.
TEST_F(TutorialJourney, TheRoomLessonPlaysOnAfterARestartInItsMiddle) {
    StartAsNewGuest(Language::en);
    PlayUntil([this] { return CurrentStep().Id == "tutorial_cat_room" && CurrentStep().CurrentStep >= 5; });
    if (HasFatalFailure()) {
        return;
    }
    journey->Picture("before the restart");
    journey.Start();
    trace.push_back("restart");
    PlayUntil([this] {
        const std::string id = CurrentStep().Id;
        return !id.empty() && id != TutorialRunner::Step{}.Id && id != "tutorial_cat_room";
    });
    if (HasFatalFailure()) {
        return;
    }
    const auto restart = std::ranges::find(trace, "restart");
    EXPECT_TRUE(std::any_of(restart, trace.end(), [](const std::string& step) {
        return step.ends_with("tutorial_capture");
    })) << testing::PrintToString(trace);
    journey->Picture("after the room lesson");
}

// The photo of the room hides the menu for a moment; the next lesson, which the photo's press starts at
// once, points at the story button only once the player sees it again.
TEST_F(TutorialJourney, TheLessonAfterThePhotoWaitsForTheMenuToComeBack) {
    StartAsNewGuest(Language::en);
    const auto armed = [] { return World::Current().FindComponent<TutorialStep::ForceClickEventHandle>(); };
    PlayUntil([&] {
        return CurrentStep().Id == "tutorial_cat_room" && CurrentStep().CurrentStep == 21 && armed();
    });
    if (HasFatalFailure()) {
        return;
    }
    journey->Click(armed()->GetNode());
    journey->StepUntil([&] { return CurrentStep().Id == "beginning_1_3_2" && armed(); });
    journey->Picture("the story lesson points");
    EXPECT_TRUE(journey->CanTouch("MainMenu/SinglePlayer"));
    EXPECT_EQ(armed()->GetNode().name, "SinglePlayer");
}

// The clubhouse behind Eve's welcome home is gone when she goes on to speak of the team screen, the story
// map and the set-up screen: the player sees what she talks about.
TEST_F(TutorialJourney, ATalkWithoutAPictureOfItsOwnIsToldOverTheScreenItSpeaksOf) {
    const auto picture = [] {
        const Handle<NovelRunner> story = World::Current().FindComponent<NovelRunner>();
        const Handle<BackgroundManager> layer =
            story ? story->GetNode().GetComponentInChildren<BackgroundManager>(Inactive::Include) : nullptr;
        return layer && layer->Background() ? layer->Background()->sprite : nullptr;
    };
    const auto talkAt = [this](uint32_t first, uint32_t last) {
        return [this, first, last] {
            const TutorialRunner::Step step = CurrentStep();
            return step.Id == "beginning_1_1" && step.CurrentStep >= first && step.CurrentStep <= last &&
                   std::ranges::any_of(NEXT_LINE,
                                       [this](const std::string& next) { return journey->CanTouch(next); });
        };
    };
    StartAsNewGuest(Language::en);
    // Welcome home, in the clubhouse.
    PlayUntil(talkAt(1, 3));
    if (HasFatalFailure()) {
        return;
    }
    journey->StepSeconds(1);
    EXPECT_TRUE(picture());
    // The line-up and the bench, the story button, the stages, and the power and the tickets of the set-up.
    for (const auto& [first, last] : {std::pair{5U, 6U}, std::pair{9U, 9U}, std::pair{11U, 12U},
                                      std::pair{14U, 14U}, std::pair{16U, 19U}}) {
        PlayUntil(talkAt(first, last));
        if (HasFatalFailure()) {
            return;
        }
        journey->StepSeconds(1);
        journey->Picture(fmt::format("talk at {}", first));
        EXPECT_FALSE(picture()) << "at step " << CurrentStep().CurrentStep;
    }
}

INSTANTIATE_TEST_SUITE_P(In, WholeTutorial, testing::Values(Language::en, Language::th, Language::ja),
                         [](const auto& run) { return std::string(LanguageButton(run.param)); });

}  // namespace
}  // namespace qf
