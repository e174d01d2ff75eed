// A short lesson that the game shows by itself the first time the player comes to its screen.
#include <gtest/gtest.h>

#include <array>
#include <tuple>

#include "app/game.h"
#include "core/state/game_state.h"
#include "core/state/services.h"
#include "engine/io/prefs.h"
#include "house/cat_house.h"
#include "house/demo/cat_house_demo_helper.h"
#include "lobby/scene_lobby.h"
#include "match/play/match_controller.h"
#include "match/scene/scene_simulation.h"
#include "tests/journeys/lobby_journey.h"
#include "tests/journeys/tutorial_talk_check.h"
#include "tests/support/journey/journey.h"

namespace qf {
namespace {

constexpr auto BADGE_LESSON = "tutorial_badge";
constexpr auto FULL_ROOM_LESSON = "furniture_full_tutorial";
/// Game time in which a half surely ends, goal celebrations included.
constexpr float HALF_SECONDS = 300;

void OpenKickOff(Journey& journey) {
    journey->Click("MainMenu/SinglePlayer");
    journey->Click("KickOff");
}

/// Plays the next story stage from its team window to the stage list, won or lost.
void PlayStoryMatch(Journey& journey) {
    journey->WaitFor("SetupTeam");
    journey->Click("BtnStartMatch");
    for (int half = 0; half < 2; ++half) {
        journey->StepUntil([] {
            const auto match = World::Current().FindComponent<MatchController>();
            return match && match->GetState() == MatchController::GameState::PLAYING;
        });
        journey->WaitFor<SceneSimulation>()->Skip();
        if (half == 0) {
            journey->Click("MatchReport/Continue");
        }
    }
    journey->StepUntil([&] { return journey->Find("GetRewardTemplate") || journey->Find("MatchReport"); },
                       HALF_SECONDS);
    // Only a win shows its reward before the report.
    journey->StepSeconds(1);
    if (journey->Find("GetRewardTemplate")) {
        journey->Click("Collect");
    }
    journey->Click("MatchReport/Continue");
    journey->StepUntil([&] { return journey->Find("MatchSuggest") || journey->Find("Singleplayer"); });
    if (journey->Find("MatchSuggest")) {
        journey->Click("MatchSuggest/Continue");
    }
    journey->WaitFor("Singleplayer");
}

/// Every match tires the cats that play it, until the team goes into the next one tired.
void TireTheTeam(Journey& journey) {
    OpenKickOff(journey);
    const auto tired = [] {
        for (uint32_t slot = 0; slot < Qen::Const::MAX_PLAYER; ++slot) {
            if (Utility::GetEnergy(Utility::CurrentUserData().GetCatSlotEnergy(slot)) <=
                Qen::Const::CAT_ENERGY_PENALTY_THRESHOLD) {
                return true;
            }
        }
        return false;
    };
    for (int match = 0; !tired(); ++match) {
        ASSERT_LT(match, 10) << "the cats never tire";
        if (match > 0) {
            journey->Click("KickOff");
        }
        PlayStoryMatch(journey);
    }
    journey->Click("HeaderBackBtn");
    journey->WaitFor("MainMenu");
}

class Lesson : public testing::Test {
protected:
    /// Waits for the story to show the whole line of `key`, and taps on.
    void ReadAndTap(const std::string& key, std::string_view picture = {}) {
        Read(key, picture);
        journey->Click("NovelRunner/NextNovel");
    }

    /// Waits until the story shows the whole line of `key`, and checks that it stands clear of what it
    /// speaks of.
    void Read(const std::string& key, std::string_view picture = {}) {
        const std::string whole = TalkCheck::Squeezed(Utility::CurrentDatabase().GetText(key));
        journey->StepUntil([&] {
            return journey->Find("NovelRunner/Box/NextMarker") &&
                   TalkCheck::Squeezed(journey->TextOf("NovelRunner/Box/Message")) == whole;
        });
        if (!picture.empty()) {
            journey->Picture(picture);
        }
        talks.ExpectClearOfItsSubject(key);
    }

    void GoToHouseDemo() {
        journey.GetGame().GoToHouseDemo();
        journey->StepUntil([] { return World::Current().ActiveScene()->Name() == "HouseDemo"; });
        journey->WaitFor("MainMenu/EditRoom");
    }

    /// A new guest, past the road of the tutorial, with none of the screens' lessons seen yet.
    void ToTheLobbyPastTheRoad(std::string_view language = "English") {
        journey.Start();
        journey.PassFirstDialogs(language);
        journey->Click("LoginSelection/OtherWay");
        journey->Click("OtherWayLogin/CreateGuestId");
        journey->Click("CreateGuestId/StartGame");
        journey->WaitFor<SceneSimulation>();
        journey.Command("tutorial");
        journey.Start();
        journey.WaitForLobby();
    }

    /// Places cat beds from the room's inventory, as the player would, until the next one no longer fits.
    void FillTheFloor() {
        journey->StepUntil([] {
            const Handle<CatHouse> house = World::Current().FindComponent<CatHouse>();
            return house && house->IsReady();
        });
        const Handle<CatHouse> house = World::Current().FindComponent<CatHouse>();
        journey->Click("MainMenu/EditRoom");
        journey->WaitFor("FurnitureInventory/item_10001");
        const FurnitureData& bed = *Utility::CurrentDatabase().GetFurnitureDataByItemId(10001);
        for (int placed = 0; !house->GetRoom()->IsGroundFurnitureFull(bed); ++placed) {
            ASSERT_LT(placed, 40) << "the floor never fills";
            const size_t pieces = house->GetFurnitureRoomData().Furnitures.size();
            journey->Click("FurnitureInventory/item_10001");
            journey->Click("FurnitureOverlay/Overlay/Accept");
            journey->StepUntil([&] { return house->GetFurnitureRoomData().Furnitures.size() > pieces; });
            journey->WaitFor("FurnitureInventory/item_10001");
        }
        journey->StepSeconds(1);
        journey->Picture("full floor");
    }

    /// The full floor's lesson, from the tap on one more bed.
    void PlayTheFullFloorLesson() {
        journey->Click("FurnitureInventory/item_10001");
        ReadAndTap("furniture_full_tutorial_1", "lesson");
        ReadAndTap("furniture_full_tutorial_2");
        journey->StepSeconds(1);
        EXPECT_FALSE(journey->CanTouch("NovelRunner/NextNovel"));
        EXPECT_FALSE(journey->Find("FurnitureOverlay/Overlay/Accept"));
    }

    /// One more bed on the full floor is only noticed.
    void SeeTheFullFloorNoticed(std::string_view picture = {}) {
        journey->Click("FurnitureInventory/item_10001");
        journey->WaitFor("NoticeDialog");
        journey->StepSeconds(1);
        if (!picture.empty()) {
            journey->Picture(picture);
        }
        EXPECT_FALSE(journey->CanTouch("NovelRunner/NextNovel"));
        journey->Click("NoticeDialog/CloseButton");
        journey->WaitUntilGone("NoticeDialog");
    }

    Journey journey{Journey::Options{.tutorial = true}};
    TalkCheck talks{journey};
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

class FullRoomLesson : public Lesson, public testing::WithParamInterface<const char*> {};

TEST_P(FullRoomLesson, IsShownOnceAndThenTheFullFloorIsOnlyNoticed) {
    ToTheLobbyPastTheRoad(GetParam());
    ASSERT_TRUE(Utility::CurrentGameState().IsClientTutorialActive(FULL_ROOM_LESSON));
    // The player has come by more cat beds than the room's floor holds.
    journey.Command("furniture 10001 40");
    FillTheFloor();
    PlayTheFullFloorLesson();
    journey->StepUntil([] { return !Utility::CurrentGameState().IsClientTutorialActive(FULL_ROOM_LESSON); });

    // Later the full floor is only noticed, also after a restart.
    SeeTheFullFloorNoticed();
    journey.Start();
    journey.WaitForLobby();
    EXPECT_FALSE(Utility::CurrentGameState().IsClientTutorialActive(FULL_ROOM_LESSON));
    journey->Click("MainMenu/EditRoom");
    SeeTheFullFloorNoticed("notice");
}

// The demo house keeps the lesson on the device, apart from the account's.
TEST_P(FullRoomLesson, IsShownOnceInTheDemoHouseToo) {
    ToTheLobbyPastTheRoad(GetParam());
    // Its own room lesson is behind the player.
    Prefs::SetString(CatHouseDemoHelper::TUTORIAL_KEY, CatHouseDemoHelper::TUTORIAL_COMPLETE);
    GoToHouseDemo();
    FillTheFloor();
    PlayTheFullFloorLesson();
    EXPECT_EQ(Prefs::GetInt(FULL_ROOM_LESSON), 1);
    SeeTheFullFloorNoticed();

    journey.Start();
    journey.WaitForLobby();
    GoToHouseDemo();
    journey->Click("MainMenu/EditRoom");
    SeeTheFullFloorNoticed("notice");
}

INSTANTIATE_TEST_SUITE_P(In, FullRoomLesson, testing::Values("English", "Japanese"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

/// A screen's lesson: how the player comes to the screen, and whether a picture comes before the lines.
struct ScreenLesson {
    const char* lesson;
    const char* screen;
    bool picture;
    void (*open)(Journey&);
    /// The keys of its two lines, when they are not the lesson's own with "_1" and "_2".
    std::array<const char*, 2> lines{};
    /// What the player does before the screen first shows the lesson's reason.
    void (*prepare)(Journey&) = nullptr;

    std::string Line(size_t index) const {
        return lines[index] != nullptr ? lines[index] : fmt::format("{}_{}", lesson, index + 1);
    }
};

/// The lesson's picture, when it has one, until the player closes it.
void PastThePicture(Journey& journey, const ScreenLesson& lesson) {
    if (!lesson.picture) {
        return;
    }
    journey->StepUntil([&] {
        const Handle<Node> shown = journey->Find("Image(Clone)/Shown");
        return shown && shown->GetComponent<Image>()->sprite && journey->CanTouch("Image(Clone)/Close");
    });
    journey->Picture(std::string(lesson.lesson) + "_picture");
    journey->Click("Image(Clone)/Close");
    journey->WaitUntilGone("Image(Clone)");
}

const ScreenLesson MISSION_LESSON{"tutorial_mission", "Mission", false,
                                  [](Journey& journey) { journey->Click("MainMenu/Mission"); }};
const ScreenLesson FUSION_LESSON{"tutorial_equipment_fusion", "FuseButton", false, [](Journey& journey) {
                                     journey->Click("MainMenu/Upgrade");
                                     journey->Click("Cards/EquipmentFusion/Go");
                                 }};
const ScreenLesson UP_RANK_LESSON{"tutorial_up_rank", "CatUpRank", false, [](Journey& journey) {
                                      journey->Click("MainMenu/Cat");
                                      journey->WaitFor("CatInventory");
                                      journey->Click("CatInventory/=Mochi");
                                      journey->Click("UpRankButton");
                                  }};
const ScreenLesson BADGE_EDITOR_LESSON{"tutorial_badge", "BadgeEditor", false,
                                       [](Journey& journey) { journey->Click("MainMenu/Badge"); }};
// The room selector opens from the house's menu; the journey opens it directly.
const ScreenLesson ROOM_SELECTOR_LESSON{
    "tutorial_select_cat_room", "SelectRoom", true,
    [](Journey&) { World::Current().FindComponent<SceneLobby>()->CreateSelectRoomView(); }};

class ScreenLessons : public Lesson,
                      public testing::WithParamInterface<std::tuple<ScreenLesson, const char*>> {};

TEST_P(ScreenLessons, AreShownOnceAndTheServerRemembersThem) {
    const auto& [lesson, language] = GetParam();
    ToTheLobbyPastTheRoad(language);
    ASSERT_TRUE(Utility::CurrentGameState().IsClientTutorialActive(lesson.lesson));
    if (lesson.prepare != nullptr) {
        lesson.prepare(journey);
    }

    lesson.open(journey);
    journey->WaitFor(lesson.screen);
    PastThePicture(journey, lesson);
    ReadAndTap(lesson.Line(0), lesson.lesson);
    ReadAndTap(lesson.Line(1));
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
    testing::Combine(
        testing::Values(MISSION_LESSON, FUSION_LESSON, UP_RANK_LESSON,
                        // Past the fifth stage, the arena asks for a defence team first while it is locked,
                        // and the lesson says why.
                        ScreenLesson{"tutorial_arena",
                                     "SetupTeam",
                                     false,
                                     [](Journey& journey) { journey->Click("MainMenu/MultiPlayer"); },
                                     {"tutorial_arena_locked", "tutorial_arena_defence"},
                                     ClearTheStagesBeforeTheArena},
                        // A team that goes into a match tired is told of it at the team window.
                        ScreenLesson{"tutorial_energy", "SetupTeam", true, OpenKickOff, {}, TireTheTeam},
                        ROOM_SELECTOR_LESSON),
        testing::Values("English", "Thai")),
    [](const auto& info) {
        return fmt::format("{}_{}", std::get<0>(info.param).lesson, std::get<1>(info.param));
    });

// At each screen shape, Eve and her box stand clear of the missions' track and first mission, of the
// fusion's pieces, preview, cost and button, of the rank-up sheet, of the badge, its tabs and shapes, and of
// the rooms to choose from while she speaks of them, and of the header with its back button and title.
class LessonTalkOnScreen : public Lesson,
                           public testing::WithParamInterface<std::tuple<ScreenLesson, Vec2i>> {};

TEST_P(LessonTalkOnScreen, StandsClearOfWhatItSpeaksOf) {
    const auto& [lesson, size] = GetParam();
    ToTheLobbyPastTheRoad();
    journey->Resize(size);
    lesson.open(journey);
    journey->WaitFor(lesson.screen);
    PastThePicture(journey, lesson);
    for (size_t line = 0; line < 2; ++line) {
        Read(lesson.Line(line), fmt::format("{} {}", lesson.lesson, line + 1));
        EXPECT_TRUE(talks.checked.contains(lesson.Line(line))) << lesson.Line(line);
        journey->Click("NovelRunner/NextNovel");
    }
}

INSTANTIATE_TEST_SUITE_P(On, LessonTalkOnScreen,
                         testing::Combine(testing::Values(MISSION_LESSON, FUSION_LESSON, UP_RANK_LESSON,
                                                          BADGE_EDITOR_LESSON, ROOM_SELECTOR_LESSON),
                                          testing::Values(Vec2i{1280, 720}, Vec2i{1920, 1080},
                                                          Vec2i{2520, 1080}, Vec2i{1024, 768},
                                                          Vec2i{800, 600})),
                         [](const auto& info) {
                             const Vec2i size = std::get<1>(info.param);
                             return fmt::format("{}_{}x{}", std::get<0>(info.param).lesson, size.x, size.y);
                         });

}  // namespace
}  // namespace qf
