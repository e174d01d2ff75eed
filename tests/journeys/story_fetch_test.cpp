// A story talk whose pictures cannot be downloaded is told without them: its lines come one after the other,
// the missing pictures are named once for the talk, and the layer steps aside at its end.
#include <gtest/gtest.h>

#include "core/state/services.h"
#include "engine/canvas/image.h"
#include "story/novel_runner.h"
#include "tests/journeys/story_journey.h"
#include "tests/support/journey/journey.h"

namespace qf {
namespace {

constexpr auto TALK_WARNING = "The talk goes on without";

class StoryFetch : public testing::Test {
protected:
    StoryFetch() {
        journey.StartAsNewGuest();
        journey->log.Allow("could not be downloaded");
        runner = NewStoryLayer([this] { ++completed; });
    }

    ~StoryFetch() override {
        if (runner) {
            runner->GetNode().Destroy();
        }
    }

    /// Hands over the lines, each spoken by Eve over the clubhouse, and reads them through, seeing Eve or
    /// not.
    void Tell(const std::vector<std::string>& lines, bool withPictures) {
        for (const std::string& line : lines) {
            runner->AddNovelCommand({.message = line, .character = "eve", .bg = "clubhouse"});
        }
        const int told = completed;
        runner->StartNovel();
        for (const std::string& line : lines) {
            const std::string whole = Squeezed(Utility::CurrentDatabase().GetText(line));
            journey->StepUntil([&] {
                return journey->Find("NovelRunner(Clone)/Box/NextMarker") &&
                       Squeezed(journey->TextOf("NovelRunner(Clone)/Box/Message")) == whole;
            });
            journey->Picture(line);
            const Handle<Node> speaker = journey->Find("NovelRunner(Clone)/Picture");
            EXPECT_EQ(speaker && speaker->GetComponent<Image>()->sprite != nullptr, withPictures) << line;
            journey->Click("NovelRunner(Clone)/NextNovel");
        }
        journey->StepUntil([&] { return completed == told + 1; });
        journey->StepSeconds(0.5F);
        EXPECT_FALSE(journey->CanTouch("NovelRunner(Clone)/NextNovel"));
    }

    static std::string Squeezed(std::string text) {
        std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
        return text;
    }

    Journey journey{{.ownBundles = true}};
    Handle<NovelRunner> runner;
    int completed = 0;
};

TEST_F(StoryFetch, ATalkWithoutItsPicturesWarnsOnceAndTheNextTalkHasThemAgain) {
    journey.WithdrawBundle("bg");
    journey.WithdrawBundle("model");
    Tell({"story_start_hello", "story_start_team", "story_start_match"}, false);
    EXPECT_EQ(journey->log.Count(TALK_WARNING), 1);
    EXPECT_TRUE(journey->log.Saw("bg/clubhouse"));
    EXPECT_TRUE(journey->log.Saw("model/eve"));

    // Once the bundles can be downloaded again, the next talk shows its speaker and says nothing.
    journey.RestoreBundles();
    Tell({"story_start_after", "story_start_home"}, true);
    EXPECT_EQ(journey->log.Count(TALK_WARNING), 1);
}

}  // namespace
}  // namespace qf
