// The lobby's main menu around the player's room, on every shape of screen, and the photos it takes.
#include <gmock/gmock.h>

#include <fstream>
#include <regex>

#include "app/game.h"
#include "core/state/game_state.h"
#include "core/state/services.h"
#include "data/store/user_data.h"
#include "devtools/log/log_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/hit_test.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "engine/io/prefs.h"
#include "engine/scene/world.h"
#include "house/cat_house.h"
#include "house/cat_model.h"
#include "house/codec/home_codec.h"
#include "house/demo/cat_house_demo_helper.h"
#include "lobby/scene_lobby.h"
#include "match/play/match_controller.h"
#include "match/scene/scene_simulation.h"
#include "tests/journeys/lobby_journey.h"
#include "tests/support/journey/journey.h"
#include "ui/kit/buttons/button_manager.h"

namespace qf {
namespace {

namespace fs = std::filesystem;

// A screen size for the layout test. The name becomes part of a test's name, so it may hold only
// letters, digits and underscores, as in "16x9".
struct Screen {
    std::string_view name;
    Vec2i size;
};

// The last two share the 4:3 shape, 960 by 720 and 800 by 600, so the second shows what the same
// shape does with fewer pixels.
const Screen SCREENS[] = {
    {"16x9", {1280, 720}}, {"21x9", {1680, 720}}, {"4x3", {960, 720}}, {"800x600", {800, 600}}};

// Looks for the house in the current world rather than through the lobby's scene, so it serves the
// demo house as well. While a scene has no house yet the handle is empty and the wait goes on.
void WaitForHouse(Journey& journey) {
    journey->StepUntil([] {
        const Handle<CatHouse> house = World::Current().FindComponent<CatHouse>();
        return house && house->IsReady();
    });
}

// Rectangles that merely share an edge don't overlap: one from x 0 to 10 beside one from 10 to 20
// has a common width of 0. Both directions must have something in common.
bool Overlap(const Rect& a, const Rect& b) {
    const Vec2 common = a.Intersect(b).size;
    return common.x > 0 && common.y > 0;
}

std::string NameOf(const Handle<Node>& node) {
    return node->Parent() ? node->Parent()->name + "/" + node->name : node->name;
}

/// The controls that a player sees on the menu and its header.
std::vector<Handle<Node>> VisibleControls(Journey& journey) {
    // A button inside another button gets an entry of its own, so whoever compares the controls
    // with each other has to allow for nesting.
    std::vector<Handle<Node>> controls;
    for (const std::string_view root : {"MainMenu", "Header"}) {
        for (const Handle<ButtonManager>& button :
             journey->WaitFor(root)->GetComponentsInChildren<ButtonManager>()) {
            controls.push_back(button->GetNode());
        }
    }
    return controls;
}

// The smallest rectangle around both. A Rect is a corner and a size, so the low corner is taken
// off the high one: (0,0) sized 10x10 with (20,5) sized 10x10 gives (0,0) sized 30x15.
Rect Union(const Rect& a, const Rect& b) {
    const Vec2 low = glm::min(a.min, b.min);
    return {low, glm::max(a.Max(), b.Max()) - low};
}

/// A control with what it draws: its icons, marks and labels may reach past its edges.
struct Drawn {
    Handle<Node> control;
    // Starts as the control's own rectangle and only grows, so it never lies inside the control's
    // edges.
    Rect extent;
    std::vector<Rect> icons;
    std::vector<Rect> labels;
};

// Goes through all images and labels under the control. The icons and labels are also kept one by
// one, because the union can't tell whether they cover each other.
Drawn DrawnOf(const Handle<Node>& control) {
    Drawn drawn{control, control->WorldRect(), {}, {}};
    for (const Handle<Image>& image : control->GetComponentsInChildren<Image>()) {
        if (image->GetNode().name == "Icon") {
            drawn.icons.push_back(image->GetNode().WorldRect());
        }
        // Images of any name widen the extent, not just the icons.
        drawn.extent = Union(drawn.extent, image->GetNode().WorldRect());
    }
    for (const Handle<Text>& label : control->GetComponentsInChildren<Text>()) {
        // An empty label draws nothing, so its rectangle must not count as taken space.
        if (!label->GetText().empty() && label->GetNode().name == "Label") {
            drawn.labels.push_back(label->GetNode().WorldRect());
            drawn.extent = Union(drawn.extent, label->GetNode().WorldRect());
        }
    }
    return drawn;
}

// The name is given without its folder: "sfx/save_screen" matches a clip whose key is
// "sounds/sfx/save_screen". A source may have no clip, so that is checked before the key is read.
bool IsPlaying(std::string_view sound) {
    for (const Handle<AudioSource>& source : World::Current().FindComponents<AudioSource>()) {
        if (source->IsPlaying() && source->clip && source->clip->Key() == "sounds/" + std::string(sound)) {
            return true;
        }
    }
    return false;
}

/// -1 when there is no such node.
float Alpha(Journey& journey, std::string_view path) {
    const Handle<Node> node = journey->Find(path);
    if (!node) {
        return -1;
    }
    // Reads the node's own group and not those of its parents; a node without a group counts as
    // fully shown. As a missing node gives -1, a check for 0 proves that the node is there but
    // faded out.
    const Handle<CanvasGroup> group = node->GetComponent<CanvasGroup>();
    return group ? group->alpha : 1;
}

/// The photos in a folder, by name.
std::vector<std::string> Photos(const fs::path& folder) {
    std::vector<std::string> names;
    // With an error code the iterator of a folder that doesn't exist is simply at its end, so the
    // result is an empty list instead of an exception.
    std::error_code absent;
    for (const auto& entry : fs::directory_iterator(folder, absent)) {
        names.push_back(entry.path().filename().string());
    }
    // A directory is listed in no particular order, so the names are sorted to give the same
    // result on each run.
    std::ranges::sort(names);
    return names;
}

/// "yyyyMMdd-HH-mm-ss" of a local time.
std::string Stamp(const DateTime& time) {
    // Each part is padded with zeros to a fixed width, so comparing two stamps as text compares
    // their times. The length is always 17 for a four-digit year: 8 digits for the day, then three
    // times a dash and 2 digits.
    return fmt::format("{:04}{:02}{:02}-{:02}-{:02}-{:02}", time.year, time.month, time.day, time.hour,
                       time.minute, time.second);
}

// Runs once for each pair of language and screen: 3 languages by 4 screens make 12 tests.
class MainMenuLayout : public testing::TestWithParam<std::tuple<std::string_view, Screen>> {
protected:
    Journey journey;
};

TEST_P(MainMenuLayout, EveryButtonShowsItsWholeLabelAroundAClearRoom) {
    const auto& [language, screen] = GetParam();
    journey.StartAsNewGuest(language);
    WaitForHouse(journey);
    // The list of buttons below includes MultiPlayer, which a new guest's menu doesn't have until
    // these stages are cleared.
    ClearTheStagesBeforeTheArena(journey);
    journey->Resize(screen.size);
    journey->WaitFor("MainMenu/Capture");
    // Gives the menu time to settle in its new size before anything is measured.
    journey->StepSeconds(1);
    journey->Picture("menu");

    const std::vector<Handle<Node>> controls = VisibleControls(journey);
    for (const std::string_view name :
         {"TeamPreset", "Cat", "Inventory", "Upgrade", "Mission", "Badge", "EditRoom", "SelectCatBtn",
          "Capture", "Gacha", "Shop", "BindAccount", "SinglePlayer", "MultiPlayer"}) {
        EXPECT_TRUE(journey->CanTouch(fmt::format("MainMenu/{}", name))) << name;
    }
    // The world rectangles of the controls are compared with pixels directly. At 1280 by 720 the
    // middle below spans 384 to 896 across and 252 to 504 upwards.
    const Vec2 pixels(static_cast<float>(screen.size.x), static_cast<float>(screen.size.y));
    // What the room shows in its middle: the floor before the back wall.
    const Rect middle{pixels * Vec2(0.3F, 0.35F), pixels * Vec2(0.4F, 0.35F)};
    const Rect whole{Vec2(0), pixels};
    std::vector<Drawn> drawn;
    std::ranges::transform(controls, std::back_inserter(drawn), DrawnOf);
    for (size_t i = 0; i < drawn.size(); ++i) {
        const Rect rect = drawn[i].extent;
        SCOPED_TRACE(NameOf(drawn[i].control));
        // A rectangle that reaches past the screen is cut by the intersection and no longer equals
        // itself.
        EXPECT_EQ(rect.Intersect(whole), rect) << "off the screen";
        EXPECT_FALSE(Overlap(rect, middle)) << "over the middle of the room";
        for (const Rect& icon : drawn[i].icons) {
            for (const Rect& label : drawn[i].labels) {
                EXPECT_FALSE(Overlap(icon, label)) << "its icon covers its label";
            }
        }
        // Starting after i compares each pair once and never a control with itself.
        for (size_t j = i + 1; j < drawn.size(); ++j) {
            const Handle<Node>& other = drawn[j].control;
            // A control that sits inside another lies over it by design, so such pairs are left
            // out in both directions.
            if (!other->IsWithin(*drawn[i].control) && !drawn[i].control->IsWithin(*other)) {
                EXPECT_FALSE(Overlap(rect, drawn[j].extent)) << NameOf(other);
            }
        }
    }
    // What a collector holds reads under its circle: white on the circle's face would be lost.
    for (const Handle<Text>& figure :
         journey->Find("MainMenu/Left/GenItems")->GetComponentsInChildren<Text>()) {
        const Node& node = figure->GetNode();
        // The collectors hold other texts too; just the filled amounts are measured.
        if (node.name != "Amount" || figure->GetText().empty()) {
            continue;
        }
        // The caret before the first character stands for the height of the line itself, where the
        // node's rectangle may be taller than its text. It is in the text's own space and has to
        // be transformed to the world.
        const Rect line = figure->CaretAt(0);
        const float top =
            std::max(node.TransformPoint(Vec3(line.min, 0)).y, node.TransformPoint(Vec3(line.Max(), 0)).y);
        // Upwards is positive here, so the lowest edge of the face is its smallest y, and the
        // figure's top must not rise above it.
        const float bottom = node.Parent()->Find("Face")->WorldRect().min.y;
        EXPECT_LE(top, bottom) << figure->GetText() << " overlaps its circle";
    }
    // Covers all texts of the menu, also those that are not named "Label" and so took no part in
    // the extents above.
    for (const Handle<Text>& label : journey->Find("MainMenu")->GetComponentsInChildren<Text>()) {
        if (!label->GetText().empty()) {
            EXPECT_LE(label->PreferredWidth(), label->GetNode().Size().x) << label->GetText() << " is shrunk";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(In, MainMenuLayout,
                         testing::Combine(testing::Values("English", "Thai", "Japanese"),
                                          testing::ValuesIn(SCREENS)),
                         [](const auto& info) {
                             // Gives names such as "Thai_21x9", by which a single run can be
                             // picked.
                             return fmt::format("{}_{}", std::get<0>(info.param),
                                                std::get<1>(info.param).name);
                         });

// A tap on a generator opens its panel over the room's buttons beside the column, where all of it reads
// and a touch on it reaches it.
TEST(Generators, TheirPanelsLieOverTheRoomsButtons) {
    Journey journey;
    journey.StartAsNewGuest("English");
    WaitForHouse(journey);
    for (const std::string_view generator : {"MainMenu/GenItem_1", "MainMenu/GenItem_2"}) {
        SCOPED_TRACE(generator);
        journey->Click(fmt::format("{}/Bubble", generator));
        const Handle<Node> panel = journey->WaitFor(fmt::format("{}/Info", generator));
        journey->StepSeconds(1);
        // The first 9 characters are "MainMenu/", which leaves "GenItem_1-panel" as the picture's
        // name.
        journey->Picture(fmt::format("{}-panel", generator.substr(9)));
        // Its middle lies over the column of the room's buttons.
        const Handle<Node> hit = HitTest(ScreenBounds(*panel).Center());
        EXPECT_TRUE(hit && hit->IsWithin(*panel)) << (hit ? hit->Path() : "nothing");
        // A tap beside it, on the floor of the room, folds it away.
        journey->ClickAt(Vec2(640, 200));
        journey->WaitUntilGone(fmt::format("{}/Info", generator));
    }
}

class ArenaEntry : public testing::TestWithParam<std::string_view> {
protected:
    // Waits for play to be under way before it skips. Called once for each half, with the report's
    // Continue between the two, as the second half starts only from there.
    void SkipHalf() {
        journey->StepUntil([] {
            const auto match = World::Current().FindComponent<MatchController>();
            return match && match->GetState() == MatchController::GameState::PLAYING;
        });
        journey->WaitFor<SceneSimulation>()->Skip();
    }

    Journey journey;
};

// The story says that the arena opens after the first world's fifth stage: until the player has won it,
// the lobby has no way into the arena.
TEST_P(ArenaEntry, ShowsInTheLobbyOnceTheFifthStageIsWon) {
    journey.StartAsNewGuest(GetParam());
    WaitForHouse(journey);
    journey->StepSeconds(1);
    journey->Picture("new-player");
    // Neither the button nor a lock in its place may hint at the arena yet.
    EXPECT_FALSE(journey->Find("MainMenu/MultiPlayer"));
    EXPECT_FALSE(journey->Find("MainMenu/ArenaLock"));
    EXPECT_TRUE(journey->CanTouch("MainMenu/SinglePlayer"));

    // Four stages behind, with cats strong enough to win the fifth.
    journey.Command("clear 4");
    journey.Command("level 50");
    journey->Click("MainMenu/SinglePlayer");
    journey->WaitFor("Singleplayer");
    journey->StepSeconds(1);
    // Four stages cleared are still one too few.
    EXPECT_FALSE(journey->Find("MainMenu/MultiPlayer"));
    journey->Click("KickOff");
    journey->Click("BtnStartMatch");
    SkipHalf();
    journey->Click("MatchReport/Continue");
    SkipHalf();
    // The reward appears only after a win, so this click also fails the test if the match was
    // lost.
    journey->Click("GetRewardTemplate/Collect");
    // A win brings no advice: straight back to the stages.
    journey->Click("MatchReport/Continue");
    journey->WaitFor("Singleplayer");
    // Four stages came from the command and the fifth from the match just played.
    EXPECT_EQ(Utility::CurrentGameState().CurrentStage, 5);

    journey->Click("HeaderBackBtn");
    journey->WaitFor("MainMenu/MultiPlayer");
    journey->StepSeconds(1);
    EXPECT_TRUE(journey->CanTouch("MainMenu/MultiPlayer"));
    journey->Picture("fifth-stage-won");

    // It stays after a restart, and leads to the arena's first step.
    journey.Start();
    journey.WaitForLobby();
    journey->Click("MainMenu/MultiPlayer");
    journey->WaitFor("SetupTeam");
}

INSTANTIATE_TEST_SUITE_P(In, ArenaEntry, testing::Values("English", "Thai", "Japanese"),
                         [](const auto& info) { return std::string(info.param); });

class RoomPhoto : public testing::Test {
protected:
    Journey journey;
};

TEST_F(RoomPhoto, TheLobbyPhotoIsSavedUnderTheLocalTimeWithTheLogoAndWithoutTheMenu) {
    journey.StartAsNewGuest();
    WaitForHouse(journey);
    // A zone other than UTC tells local time from UTC in the file's name: noon becomes 19.
    journey->TestClock().utcOffset = std::chrono::hours(7);
    const DateTime before = Time::LocalNow();
    journey->Click("MainMenu/Capture");
    // The sound marks the moment of the photo. The checks that follow must run right here, before
    // the menu comes back.
    journey->StepUntil([] { return IsPlaying("sfx/save_screen"); });
    EXPECT_FALSE(journey->Find("Header"));
    EXPECT_EQ(Alpha(journey, "MainMenu"), 0);
    EXPECT_EQ(Alpha(journey, "LogoOverlay/Logo"), 1) << "the game's name is on the photo";
    EXPECT_EQ(Alpha(journey, "UILog"), 0);
    journey->StepUntil([&] { return Alpha(journey, "MainMenu") == 1; });
    // Read only once the menu is back, so that the time of the photo surely lies between before
    // and after.
    const DateTime after = Time::LocalNow();
    EXPECT_TRUE(journey->Find("Header"));
    EXPECT_EQ(Alpha(journey, "LogoOverlay/Logo"), 0);
    EXPECT_EQ(Alpha(journey, "UILog"), 1);
    journey->Picture("after the photo");

    const std::vector<std::string> saved = Photos(Folders::Data());
    std::vector<std::string> photos;
    // The data folder may hold other files as well, so the photos are picked out by the exact form
    // of their names.
    std::ranges::copy_if(saved, std::back_inserter(photos), [](const std::string& name) {
        return std::regex_match(name, std::regex(R"(\d{8}-\d\d-\d\d-\d\d_cat_house\.png)"));
    });
    ASSERT_EQ(photos.size(), 1U) << testing::PrintToString(saved);
    const std::string stamp = photos[0].substr(0, 17);
    EXPECT_GE(stamp, Stamp(before));
    EXPECT_LE(stamp, Stamp(after));
    // The hour follows the 8 digits of the day and a dash, hence position 9.
    EXPECT_EQ(stamp.substr(9, 2), "19") << "noon in UTC is seven in the evening here";
    EXPECT_THAT(Photos(Folders::Pictures() / "Screenshots"),
                testing::ElementsAre(photos[0].substr(0, photos[0].size() - 4) + ".png"));
    const Ref<Texture> picture = Texture::Decode(Files::Read(Folders::Data() / photos[0]).value());
    EXPECT_EQ(picture->Size(), Vec2i(1280, 720));
}

TEST_F(RoomPhoto, TheDemoHouseHasItsSettingsAndPhotoAndPutsTheLogButtonBack) {
    journey.StartAsNewGuest();
    WaitForHouse(journey);
    // A player who has had the house tutorial already.
    Prefs::SetString(CatHouseDemoHelper::TUTORIAL_KEY, CatHouseDemoHelper::TUTORIAL_COMPLETE);
    journey.GetGame().GoToHouseDemo();
    // The scene has to change first: until then the lobby's own house, ready already, would
    // satisfy the wait below.
    journey->StepUntil([] { return World::Current().ActiveScene()->Name() == "HouseDemo"; });
    WaitForHouse(journey);
    journey->WaitFor("MainMenu/Capture");
    EXPECT_FALSE(journey->Find("MainMenu/SinglePlayer"));
    EXPECT_FALSE(journey->Find("MainMenu/Shop"));

    journey->Click("HeaderSettingBtn");
    journey->WaitFor("Setting");
    journey->StepSeconds(1);
    journey->Picture("demo settings");
    EXPECT_TRUE(journey->Find("Setting/Music"));
    for (const std::string_view button : {"Setting/Language", "Setting/Logout", "Setting/UserId"}) {
        EXPECT_FALSE(journey->Find(button)) << button;
    }
    journey->Click("Setting/CloseButton");
    journey->WaitUntilGone("Setting");

    // The player has switched the log button on.
    Vusk::LogController::Instance()->DoEnabled(true);
    journey->Click("MainMenu/Capture");
    journey->StepUntil([] { return IsPlaying("sfx/save_screen"); });
    EXPECT_FALSE(journey->Find("Header"));
    EXPECT_FALSE(journey->Find("UILog/LogButton")) << "the log button steps aside";
    journey->StepUntil([&] { return Alpha(journey, "MainMenu") == 1; });
    EXPECT_TRUE(journey->Find("Header"));
    // The photo hides the button for a moment, and must neither leave the log switched off nor
    // forget the player's choice.
    EXPECT_TRUE(Vusk::LogController::IsEnabled()) << "and comes back, as the player had it";
    EXPECT_TRUE(journey->Find("UILog/LogButton"));
    journey->Picture("after the photo");

    EXPECT_THAT(Photos(Folders::Data()), testing::Contains(testing::EndsWith("_cat_house.png")));
    // The server's log is read anew at each step until the entry has arrived. A file that isn't
    // there yet reads as empty text, so the wait just goes on.
    journey->StepUntil([&] {
        std::ifstream log(journey.ServerFolder() / "activity.log");
        const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
        return text.find("capture_screen") != std::string::npos &&
               text.find("Furnitures") != std::string::npos;
    });
}

/// How many of the room's cats show a bubble.
int CatsWithABubble() {
    int count = 0;
    for (const Handle<CatModel>& cat : World::Current().FindComponents<CatModel>()) {
        const Handle<Node> emoji = cat->GetNode().Find("emoji");
        // Counts cats and not bubbles: a cat with several children under its emoji node still adds
        // 1.
        count += emoji && !emoji->Children().empty() ? 1 : 0;
    }
    return count;
}

TEST(LobbyWelcome, TheCatsGreetThePlayerAtMostOnceInTwoMinutes) {
    Journey journey;
    journey.StartAsNewGuest();
    WaitForHouse(journey);
    journey->StepSeconds(0.5F);
    const int cats = static_cast<int>(World::Current().FindComponents<CatModel>().size());
    // Without any cats the comparison below would hold as 0 equals 0 and prove nothing.
    ASSERT_GT(cats, 0);
    EXPECT_EQ(CatsWithABubble(), cats) << "every cat says hello";
    // The stored number is the time, in Unix seconds, from which the cats may greet again.
    const int next = Prefs::GetInt("lobby_welcone");
    // Some time passes between the greeting and this line, so 2 seconds either way are allowed.
    EXPECT_NEAR(next, Time::UnixSeconds() + 120, 2);

    // Back within the two minutes: the cats go about their day.
    journey.Start();
    journey.WaitForLobby();
    WaitForHouse(journey);
    journey->StepSeconds(0.5F);
    EXPECT_EQ(CatsWithABubble(), 0);
    // A visit within the wait must not push the next greeting further back.
    EXPECT_EQ(Prefs::GetInt("lobby_welcone"), next);

    // Moves the clock by just what is left of the wait: with 20 of the 120 seconds gone, by 100.
    // The greeting is decided on entering the lobby, so the restart comes after this.
    journey->TestClock().Advance(next - Time::UnixSeconds());
    journey.Start();
    journey.WaitForLobby();
    WaitForHouse(journey);
    journey->StepSeconds(0.5F);
    EXPECT_EQ(CatsWithABubble(), cats);
    EXPECT_GT(Prefs::GetInt("lobby_welcone"), next);
}

TEST(MenuTutorial, TheLobbyShowsTheDemoRoomAndOffersTheDemoMatch) {
    Journey journey;
    journey.StartAsNewGuest();
    WaitForHouse(journey);
    // A copy from before the tutorial, to show at the end that the demo room didn't replace the
    // player's own.
    const wire::HomeData home = Utility::CurrentUserData().GetCurrentHomeData();
    // The tutorial comes back to the lobby from its demo match.
    journey->Click("MainMenu/SinglePlayer");
    journey->Click("KickOff");
    journey->Click("BtnStartMatch");
    // The match must be on screen before the game is sent back to the lobby from it.
    journey->WaitFor("CameraSwitch");
    journey.GetGame().GotoSceneLobby(SceneLobby::OpenedUI::MENU_TUTORIAL);
    journey.WaitForLobby();
    WaitForHouse(journey);
    journey->WaitFor("MainMenu/DemoPlayNow");
    journey->StepSeconds(1);
    journey->Picture("menu tutorial");
    const FurnitureRoomData shown = World::Current().FindComponent<CatHouse>()->GetFurnitureRoomData();
    const FurnitureRoomData mock = CatHouseDemoHelper::GetMockFurnitureRoomData(Utility::CurrentDatabase());
    EXPECT_EQ(shown.Theme, mock.Theme);
    EXPECT_EQ(shown.Furnitures, mock.Furnitures);
    std::vector<uint64_t> cats;
    std::vector<uint64_t> mockCats;
    std::ranges::transform(shown.Cats, std::back_inserter(cats), &RoomCatParam::CatId);
    std::ranges::transform(mock.Cats, std::back_inserter(mockCats), &RoomCatParam::CatId);
    // The order in which the room lists its cats doesn't matter, so its ids are sorted. The mock's
    // ids are not, and must therefore be in ascending order already.
    std::ranges::sort(cats);
    EXPECT_EQ(cats, mockCats);
    // If the player's room had the same furniture, the comparison with the mock could not tell
    // which of the two is shown.
    EXPECT_NE(Utility::ConvertHomeDataToFurnitureRoomData(home).Furnitures, shown.Furnitures)
        << "the player's own room is another";
    EXPECT_EQ(Utility::CurrentUserData().GetCurrentHomeData(), home) << "and it stays as it was";
    EXPECT_FALSE(journey->Find("Header"));
    for (const std::string_view hidden : {"SinglePlayer", "EditRoom", "Capture", "Shop", "Gacha"}) {
        EXPECT_FALSE(journey->Find(fmt::format("MainMenu/{}", hidden))) << hidden;
    }
}

}  // namespace
}  // namespace qf
