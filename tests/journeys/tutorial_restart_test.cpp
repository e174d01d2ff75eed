// The game closed and opened again in the middle of each lesson of the tutorial: it picks the lesson up again
// and the player still reaches the arena.
#include <gtest/gtest.h>

#include "tests/journeys/tutorial_journey.h"

namespace qf {
namespace {

/// The lessons of the road, in the order a new player meets them.
const std::vector<std::string> ROAD{
    "start",           "beginning_1_1",     "beginning_1_2_1", "tutorial_gacha", "beginning_1_2_2",
    "beginning_1_3_1", "tutorial_cat_room", "beginning_1_3_2", "beginning_1_5",  "after_1_5"};

constexpr std::string_view RESTART_IN = "restart in ";

class TutorialRestart : public TutorialJourney {
protected:
    /// Closes the game and starts it again once in each lesson, when its middle step is reached.
    void RestartInTheMiddle() {
        const TutorialRunner::Step step = CurrentStep();
        if (step.Id == TutorialRunner::Step{}.Id || restarted.contains(step.Id)) {
            return;
        }
        const table::Tutorial* tutorial = Utility::CurrentDatabase().GetTutorialEntries().Find(step.Id);
        if (tutorial == nullptr || step.CurrentStep < tutorial->Action.size() / 2) {
            return;
        }
        journey->Picture(fmt::format("{}-{}-before the restart", step.Id, step.CurrentStep));
        restarted.insert(step.Id);
        journey.Start();
        trace.push_back(std::string(RESTART_IN) + step.Id);
    }

    std::set<std::string> restarted;
};

TEST_F(TutorialRestart, EveryLessonPicksUpAgainAfterARestartInItsMiddle) {
    StartAsNewGuest(Language::en);
    PlayUntil([this] {
        RestartInTheMiddle();
        return TutorialDone();
    });
    if (HasFatalFailure()) {
        return;
    }
    EXPECT_EQ(restarted, std::set<std::string>(ROAD.begin(), ROAD.end())) << testing::PrintToString(trace);
    // Each lesson goes on where it was, neither left out nor begun again from an earlier one.
    for (auto at = trace.begin(); at != trace.end(); ++at) {
        if (!at->starts_with(RESTART_IN)) {
            continue;
        }
        const std::string lesson = at->substr(RESTART_IN.size());
        const auto resumed = std::find_if(at + 1, trace.end(), [](const std::string& step) {
            return !step.starts_with(TutorialRunner::Step{}.Id + " ");
        });
        ASSERT_NE(resumed, trace.end()) << lesson;
        EXPECT_TRUE(resumed->starts_with(lesson + " ")) << lesson << " went on at " << *resumed;
    }
    journey->StepSeconds(1);
    journey->Picture("arena");
}

// A talk that the player has heard to its end is not said again when the game starts again after it: not
// Eve's talk after the friendly, nor the talk over the team set-up before stage 1-2.
TEST_F(TutorialRestart, AHeardTalkIsNotSaidAgainAfterARestart) {
    const std::map<std::string, uint32_t> afterTheTalk{{"beginning_1_1", 4}, {"beginning_1_2_2", 16}};
    StartAsNewGuest(Language::en);
    PlayUntil([&] {
        const TutorialRunner::Step step = CurrentStep();
        const auto talk = afterTheTalk.find(step.Id);
        if (talk != afterTheTalk.end() && step.CurrentStep == talk->second && !restarted.contains(step.Id)) {
            restarted.insert(step.Id);
            journey.Start();
            trace.push_back(std::string(RESTART_IN) + step.Id);
        }
        return step.Id == "beginning_1_3_1";
    });
    if (HasFatalFailure()) {
        return;
    }
    ASSERT_EQ(restarted.size(), afterTheTalk.size()) << testing::PrintToString(trace);
    for (auto at = trace.begin(); at != trace.end(); ++at) {
        if (!at->starts_with(RESTART_IN)) {
            continue;
        }
        const std::string lesson = at->substr(RESTART_IN.size());
        auto later = std::find_if(at + 1, trace.end(), [](const std::string& step) {
            return !step.starts_with(TutorialRunner::Step{}.Id + " ");
        });
        for (; later != trace.end() && later->starts_with(lesson + " "); ++later) {
            const uint32_t step = std::stoul(later->substr(lesson.size() + 1));
            EXPECT_FALSE(step < afterTheTalk.at(lesson) && later->find(" message") != std::string::npos)
                << "said again after the restart: " << *later;
        }
    }
}

}  // namespace
}  // namespace qf
