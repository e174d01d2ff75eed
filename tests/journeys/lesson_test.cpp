// A short lesson that the game shows by itself the first time the player comes to its screen.
#include <gtest/gtest.h>

#include "core/state/game_state.h"
#include "core/state/services.h"
#include "lobby/scene_lobby.h"
#include "match/scene/scene_simulation.h"
#include "tests/support/journey/journey.h"

namespace qf {
namespace {

constexpr auto BADGE_LESSON = "tutorial_badge";

class Lesson : public testing::Test {
protected:
    /// Waits for the story to show the whole line of `key`, and taps on.
    void ReadAndTap(const std::string& key, std::string_view picture = {}) {
        const std::string whole = Squeezed(Utility::CurrentDatabase().GetText(key));
        journey->StepUntil([&] {
            return journey->Find("NovelRunner/Box/NextMarker") &&
                   Squeezed(journey->TextOf("NovelRunner/Box/Message")) == whole;
        });
        if (!picture.empty()) {
            journey->Picture(picture);
        }
        journey->Click("NovelRunner/NextNovel");
    }

    /// A new guest, past the road of the tutorial, with none of the screens' lessons seen yet.
    void ToTheLobbyPastTheRoad() {
        journey.Start();
        journey.PassFirstDialogs();
        journey->Click("LoginSelection/OtherWay");
        journey->Click("OtherWayLogin/CreateGuestId");
        journey->Click("CreateGuestId/StartGame");
        journey->WaitFor<SceneSimulation>();
        journey.Command("tutorial");
        journey.Start();
        journey.WaitForLobby();
    }

    static std::string Squeezed(std::string text) {
        std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
        return text;
    }

    Journey journey{Journey::Options{.tutorial = true}};
};

TEST_F(Lesson, TheBadgeLessonIsShownOnceAndTheServerRemembersIt) {
    ToTheLobbyPastTheRoad();
    ASSERT_TRUE(Utility::CurrentGameState().IsClientTutorialActive(BADGE_LESSON));

    journey->Click("MainMenu/Badge");
    journey->WaitFor("BadgeEditor");
    ReadAndTap("tutorial_badge_1", "lesson");
    ReadAndTap("tutorial_badge_2");
    journey->StepUntil([] { return !Utility::CurrentGameState().IsClientTutorialActive(BADGE_LESSON); });
    journey->StepSeconds(1);
    EXPECT_FALSE(journey->CanTouch("NovelRunner/NextNovel"));
    EXPECT_TRUE(journey->CanTouch("HeaderBackBtn"));

    // After a restart the server names it among the lessons seen, and the editor opens without it.
    journey.Start();
    journey.WaitForLobby();
    EXPECT_FALSE(Utility::CurrentGameState().IsClientTutorialActive(BADGE_LESSON));
    EXPECT_TRUE(Utility::CurrentGameState().IsClientTutorialActive("tutorial_mission"));
    journey->Click("MainMenu/Badge");
    journey->WaitFor("BadgeEditor");
    journey->StepSeconds(2);
    EXPECT_FALSE(journey->CanTouch("NovelRunner/NextNovel"));
}

/// A screen's lesson: how the player comes to the screen, and whether a picture comes before the lines.
struct ScreenLesson {
    const char* lesson;
    const char* screen;
    bool picture;
    void (*open)(Journey&);
};

class ScreenLessons : public Lesson, public testing::WithParamInterface<ScreenLesson> {};

TEST_P(ScreenLessons, AreShownOnceAndTheServerRemembersThem) {
    const ScreenLesson& lesson = GetParam();
    ToTheLobbyPastTheRoad();
    ASSERT_TRUE(Utility::CurrentGameState().IsClientTutorialActive(lesson.lesson));

    lesson.open(journey);
    journey->WaitFor(lesson.screen);
    if (lesson.picture) {
        journey->StepUntil([&] { return journey->CanTouch("Image(Clone)/Close"); });
        journey->Picture(std::string(lesson.lesson) + "_picture");
        journey->Click("Image(Clone)/Close");
        journey->WaitUntilGone("Image(Clone)");
    }
    ReadAndTap(std::string(lesson.lesson) + "_1", lesson.lesson);
    ReadAndTap(std::string(lesson.lesson) + "_2");
    journey->StepUntil([&] { return !Utility::CurrentGameState().IsClientTutorialActive(lesson.lesson); });
    journey->StepSeconds(1);
    EXPECT_FALSE(journey->CanTouch("NovelRunner/NextNovel"));

    journey.Start();
    journey.WaitForLobby();
    EXPECT_FALSE(Utility::CurrentGameState().IsClientTutorialActive(lesson.lesson));
    lesson.open(journey);
    journey->WaitFor(lesson.screen);
    journey->StepSeconds(2);
    EXPECT_FALSE(journey->CanTouch("NovelRunner/NextNovel"));
    EXPECT_FALSE(journey->Find("Image(Clone)"));
}

INSTANTIATE_TEST_SUITE_P(
    In, ScreenLessons,
    testing::Values(ScreenLesson{"tutorial_mission", "Mission", false,
                                 [](Journey& journey) { journey->Click("MainMenu/Mission"); }},
                    ScreenLesson{"tutorial_equipment_fusion", "FuseButton", false,
                                 [](Journey& journey) {
                                     journey->Click("MainMenu/Upgrade");
                                     journey->Click("Cards/EquipmentFusion/Go");
                                 }},
                    ScreenLesson{"tutorial_up_rank", "CatUpRank", false,
                                 [](Journey& journey) {
                                     journey->Click("MainMenu/Cat");
                                     journey->WaitFor("CatInventory");
                                     journey->Click("CatInventory/=Mochi");
                                     journey->Click("UpRankButton");
                                 }},
                    // The room selector opens from the house's menu; the journey opens it directly.
                    ScreenLesson{"tutorial_select_cat_room", "SelectRoom", true,
                                 [](Journey&) {
                                     World::Current().FindComponent<SceneLobby>()->CreateSelectRoomView();
                                 }}),
    [](const testing::TestParamInfo<ScreenLesson>& info) { return std::string(info.param.lesson); });

}  // namespace
}  // namespace qf
