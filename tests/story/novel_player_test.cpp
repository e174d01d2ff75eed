/*
 * Plays novel scripts frame by frame with a host that records each callback as a line of text.
 * Scripts given to AddDialogCommand are decoded into a queue, and once started on a component the
 * player takes commands from it as the stage steps. Some commands hold the queue until Next is
 * called, a time has passed or a callback is answered, and the tests check which do and which do
 * not.
 */
#include <gtest/gtest.h>

#include "engine/canvas/graphic.h"
#include "story/novel_player.h"
#include "tests/support/stage.h"

namespace qf {
namespace {

/// A player whose host writes down what it is asked to do.
class NovelPlayerTest : public testing::Test {
protected:
    // Builds a player whose callbacks write into the fixture, so the fixture must outlive it. With
    // withSkipQuery off the skip query is an empty function, which the player has to accept.
    NovelPlayer NewPlayer(bool skipping = false, bool withSkipQuery = true) {
        NovelPlayer::Function function{
            .LogMessage = {},
            .ExcuteFunctionInMessageFunc = [](const std::string& text) { return text; },
            .PreloadResourceFunc = [](const RoomCommand::Commands&, Action done) { done(); },
            .IsSkipFunc = withSkipQuery ? std::function<bool()>([skipping] { return skipping; }) : nullptr,
            .StopSkip = [this] { calls.push_back("stop skip"); },
        };
        NovelPlayer::Callback callback;
        callback.BufferEmpty = [this] { ++emptyFrames; };
        callback.SetBGCallback = [this](const std::string& key, const std::string& name) {
            calls.push_back(key + " " + name);
        };
        callback.ShowMessageCallback = [this](const std::string& name, const std::string& message) {
            calls.push_back(name + ": " + message);
        };
        callback.ShowChoiceCallback = [this](const std::string&, const std::vector<std::string>& choice) {
            calls.push_back("choice " + choice.at(0));
        };
        // Keeps the completion instead of calling it, so the test decides when the fade is over.
        callback.RemoveImageCallback = [this](Action done) {
            calls.push_back("remove image");
            imageDone = std::move(done);
        };
        callback.PauseCallback = [this] { calls.push_back("pause"); };
        callback.EndCallback = [this] { calls.push_back("end"); };
        return NovelPlayer(std::move(function), std::move(callback));
    }

    Stage stage;
    // Any component on the stage will do as the host on which the player runs.
    Handle<Component> runner = stage.CanvasNode()->AddComponent<Graphic>();
    std::vector<std::string> calls;
    int emptyFrames = 0;
    Action imageDone;
};

TEST_F(NovelPlayerTest, AMessageWaitsForNextAndOneCommandPlaysAFrame) {
    NovelPlayer player = NewPlayer();
    player.AddDialogCommand(
        {"- {type: novel_msg, msg: one, character: eve}\n"
         "- {type: novel_msg, msg: two, character: eve}",
         "- {type: pause}"});
    player.Start(runner);
    EXPECT_THROW(player.Start(runner), std::logic_error);
    // Three frames pass but only one message is played, because the second waits for Next.
    stage.Step(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"eve: one"}));
    player.Next();
    stage.Step();
    EXPECT_EQ(calls.back(), "eve: two");
    player.Next();
    stage.Step();
    EXPECT_EQ(calls.back(), "pause");
    // No frame so far found the queue empty after it was served: waiting for Next does not count
    // as empty.
    EXPECT_EQ(emptyFrames, 0);
    stage.Step(2);
    // From here on each frame without a command reports once.
    EXPECT_EQ(emptyFrames, 2);
}

TEST_F(NovelPlayerTest, AChoiceDoesNotWaitAndStopsTheSkipMode) {
    NovelPlayer player = NewPlayer();
    // Started with nothing queued; the player must keep running and pick up what is added later.
    player.Start(runner);
    player.AddDialogCommand(
        {"- {type: novel_choice, choice: [yes], character: eve, state: }\n"
         "- {type: novel_msg, msg: fine, character: eve}"});
    stage.StepUntil([this] { return !calls.empty(); });
    // The skip mode is stopped before the choice is shown, so that it cannot run past the
    // question.
    EXPECT_EQ(calls, (std::vector<std::string>{"stop skip", "choice yes"}));
    // One frame and no Next: the choice itself does not hold the queue.
    stage.Step();
    EXPECT_EQ(calls.back(), "eve: fine");
}

TEST_F(NovelPlayerTest, ADelayWaitsOnlyOutsideSkipMode) {
    // The delay of 2 seconds counts only when a query exists and answers false. In skip mode, or
    // with no query at all, nothing is waited for.
    for (const auto& [skipping, query, seconds] :
         {std::tuple{false, true, 2.0F}, std::tuple{true, true, 0.0F}, std::tuple{false, false, 0.0F}}) {
        calls.clear();
        NovelPlayer player = NewPlayer(skipping, query);
        player.AddDialogCommand({"- {type: delay, delay: 2}\n- {type: background, background: park}"});
        player.Start(runner);
        stage.Step(2);
        // For the waiting case this is 1.8 seconds, short of the delay; the later step adds 0.2
        // and a margin of 0.1 to pass it.
        stage.StepSeconds(seconds * 0.9F);
        // The cases without a wait may already have played the background here, so they are
        // exempt.
        EXPECT_TRUE(calls.empty() || seconds == 0) << seconds;
        stage.StepSeconds(seconds * 0.1F + 0.1F);
        EXPECT_EQ(calls, (std::vector<std::string>{"BG park"})) << seconds;
    }
}

TEST_F(NovelPlayerTest, AnImageHoldsThePlayUntilItsFadeEndsAndTheEndGoesOn) {
    NovelPlayer player = NewPlayer();
    player.Start(runner);
    player.AddDialogCommand({"- {type: image, image: empty}\n- {type: end_room}\n- {type: pause}"});
    // Four frames would be enough for all three commands if the image did not hold the queue.
    stage.Step(4);
    EXPECT_EQ(calls, (std::vector<std::string>{"remove image"}));
    imageDone();
    stage.Step(2);
    // The commands queued behind the end of the room still play, so the pause follows the end.
    EXPECT_EQ(calls, (std::vector<std::string>{"remove image", "stop skip", "end", "pause"}));
    EXPECT_TRUE(player.IsEnd());
}

TEST_F(NovelPlayerTest, AScriptThatFailsQueuesNothingOfItsCall) {
    NovelPlayer player = NewPlayer();
    player.Start(runner);
    // The first script is valid and the second lacks its background. All must be decoded before
    // any is queued, or the park would be played below.
    EXPECT_THROW(player.AddDialogCommand({"- {type: background, background: park}", "- {type: background}"}),
                 std::exception);
    stage.Step(3);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace qf
