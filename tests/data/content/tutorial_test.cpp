// The tutorial table: the new player's road, the game's own tutorials, and the words they show.
#include <gmock/gmock.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/tables/table_files.h"
#include "engine/assets/assets.h"
#include "tests/support/game_data/game_data.h"

namespace qf {
namespace {

using namespace testing;
using namespace table;

/// What the game does for a type, besides "message".
const std::set<std::string> ACTIONS{"mainmenu",
                                    "mainmenu_lobby",
                                    "hilight_power",
                                    "hilight_shop",
                                    "message_special",
                                    "image",
                                    "background",
                                    "tutorial_end_match_result_1_1",
                                    "tutorial_gacha",
                                    "tutorial_gacha_result",
                                    "tutorial_buy_furniture",
                                    "tutorial_edit_room",
                                    "tutorial_edit_room_2",
                                    "tutorial_edit_cat",
                                    "tutorial_capture",
                                    "tutorial_open_setup_team",
                                    "tutorial_manage_team",
                                    "tutorial_prepare_match",
                                    "tutorial_open_singleplayer",
                                    "tutorial_prepare_singleplayer",
                                    "tutorial_force_play_singleplayer",
                                    "tutorial_cat_detail",
                                    "tutorial_uplevel_cat",
                                    "tutorial_formation",
                                    "tutorial_arena",
                                    "tutorial_arena_force_play",
                                    "tutorial_back_to_mainmenu",
                                    "wait_lobby",
                                    "begin_match",
                                    "play_match_firsthalf_1",
                                    "play_match_firsthalf_2",
                                    "play_match_halftime",
                                    "play_match_halftime_2",
                                    "play_match_halftime_3",
                                    "play_match_secondhalf",
                                    "play_match_secondhalf_2",
                                    "tutorial_stage_condition_1",
                                    "tutorial_stage_condition_2",
                                    "tutorial_stage_condition_4",
                                    "tutorial_stage_condition_5",
                                    "empty"};

// Compared with the ServerAction field, while ACTIONS is compared with Type, so "tutorial_gacha"
// stands in both sets for different fields. The test only asks that the table uses nothing outside
// the set; an entry that no step uses goes unnoticed.
const std::set<std::string> SERVER_ACTIONS{"adopt_cat", "rest_team", "free_furniture", "tutorial_gacha",
                                           "enable_arena"};

/// The words that the tutorial's actions show beside the buttons they point at.
const std::vector<std::string> HINTS{"cat_room_message_10",
                                     "cat_room_message_13",
                                     "cat_room_message_4",
                                     "cat_room_message_7",
                                     "cat_room_message_8",
                                     "cat_room_message_9",
                                     "manage_team_1",
                                     "manage_team_2",
                                     "manage_team_3",
                                     "open_setup_1",
                                     "tutorial_after_save_team",
                                     "tutorial_arena_2",
                                     "tutorial_arena_button",
                                     "tutorial_begin_auto_team",
                                     "tutorial_begin_match_dialog",
                                     "tutorial_capture_1",
                                     "tutorial_change_formation_1",
                                     "tutorial_change_formation_2",
                                     "tutorial_change_instruction_1",
                                     "tutorial_change_instruction_2",
                                     "tutorial_change_item_1",
                                     "tutorial_change_item_2",
                                     "tutorial_change_player_1",
                                     "tutorial_change_player_2",
                                     "tutorial_detail_1",
                                     "tutorial_detail_2",
                                     "tutorial_dialogue_06",
                                     "tutorial_dialogue_17",
                                     "tutorial_dialogue_18",
                                     "tutorial_dialogue_19",
                                     "tutorial_dialogue_20",
                                     "tutorial_dialogue_play",
                                     "tutorial_dialogue_prepare",
                                     "tutorial_end_first_half_dialog",
                                     "tutorial_end_match_result_1_1",
                                     "tutorial_end_match_result_1_2",
                                     "tutorial_end_second_half_dialog",
                                     "tutorial_first_gacha_1",
                                     "tutorial_first_gacha_2",
                                     "tutorial_level_1",
                                     "tutorial_manage_team",
                                     "tutorial_open_singleplayer",
                                     "tutorial_speed_adjust",
                                     "tutorial_start_second_half_dialog",
                                     "tutorial_use_item_1"};

// Hands out a reference into the shared database, so the references that the loops below take to
// tutorials and steps stay valid for the whole test.
const Tables& GameTables() {
    return test::GameDatabase().GetTables();
}

// Fixes the ids, their order and the number of steps of each tutorial on the road, so adding or
// removing a single step means changing its count here as well.
TEST(TutorialTable, TheRoadRunsInOrderWithItsSteps) {
    std::vector<std::pair<std::string, size_t>> road;
    // Walks the list and not the map by id, because the order of the rows is part of what is
    // checked.
    for (const Tutorial& tutorial : GameTables().tutorialList) {
        // An empty Condition marks a tutorial of the road. Rows with a condition are skipped, so
        // one may stand between two road tutorials without changing the result.
        if (tutorial.Condition.empty()) {
            road.emplace_back(tutorial.Id, tutorial.Action.size());
        }
    }
    EXPECT_THAT(
        road, ElementsAre(Pair("start", 21), Pair("beginning_1_1", 21), Pair("beginning_1_2_1", 3),
                          Pair("tutorial_gacha", 5), Pair("beginning_1_2_2", 18), Pair("beginning_1_3_1", 1),
                          Pair("tutorial_cat_room", 22), Pair("beginning_1_3_2", 8),
                          Pair("beginning_1_5", 10), Pair("after_1_5", 4)));
}

// Order does not matter here, and the set folds repeated ids into one. A tutorial whose Condition
// is neither empty nor "client_tutorial" shows up in neither this test nor the one above, so a new
// kind of condition needs a check of its own.
TEST(TutorialTable, TheGameStartsItsOwnTutorials) {
    std::set<std::string> own;
    for (const Tutorial& tutorial : GameTables().tutorialList) {
        if (tutorial.Condition == "client_tutorial") {
            own.insert(tutorial.Id);
        }
    }
    EXPECT_THAT(
        own, UnorderedElementsAre("tutorial_arena", "tutorial_up_rank", "tutorial_instruction",
                                  "tutorial_energy", "tutorial_select_cat_room", "tutorial_equipment_fusion",
                                  "tutorial_badge", "tutorial_mission", "furniture_full_tutorial"));
}

// Goes through every step of every tutorial, whatever its condition. The checks are EXPECTs, so
// one run lists all the bad steps instead of ending at the first.
TEST(TutorialTable, EveryStepIsSomethingTheGameAndTheServerCanDo) {
    for (const Tutorial& tutorial : GameTables().tutorialList) {
        for (size_t step = 0; step < tutorial.Action.size(); ++step) {
            const TutorialAction& action = tutorial.Action[step];
            // Names the step in failures, counting from 0: "start 3" is the fourth step of
            // "start".
            const std::string where = tutorial.Id + " " + std::to_string(step);
            // "message" is not in ACTIONS and is handled apart, because its one requirement is a
            // text to show.
            if (action.Type == "message") {
                EXPECT_FALSE(action.Message.empty()) << where;
            } else {
                // A blank Type fails too: the entry "empty" in ACTIONS is that very word, not an
                // empty string.
                EXPECT_TRUE(ACTIONS.contains(action.Type)) << where << " " << action.Type;
            }
            // Comes on top of the check against ACTIONS, which this type has already been through.
            // Both fields must be filled, and either one left blank fails the step.
            if (action.Type == "message_special") {
                EXPECT_FALSE(action.Message.empty() || action.Hilight.empty()) << where;
            }
            // Most rules below concern only steps that ask something of the server; a blank
            // ServerAction is allowed anywhere.
            if (!action.ServerAction.empty()) {
                EXPECT_TRUE(SERVER_ACTIONS.contains(action.ServerAction)) << where;
                // Only tutorials of the road, those with an empty Condition, may carry a server
                // action. Giving a condition to a tutorial that has one therefore breaks this
                // check.
                EXPECT_TRUE(tutorial.Condition.empty()) << where << ": the game plays it without the server";
            }
        }
    }
}

TEST(TutorialTable, TheDemoMatchCanBeJoinedAtEachHalf) {
    const Tutorial& start = *GameTables().tutorialEntry.Find("start");
    // The demo has to open with the first half, with no step before it.
    EXPECT_EQ(start.Action.front().Type, "play_match_firsthalf_1");
    std::vector<std::string> scenes;
    for (const TutorialAction& action : start.Action) {
        // Compares whole names, so "play_match_halftime_2" and "play_match_halftime_3" are not
        // collected as further starts of the half.
        if (action.Type == "play_match_halftime" || action.Type == "play_match_secondhalf") {
            scenes.push_back(action.Type);
        }
    }
    // Each of the two scenes must occur exactly once, with half-time first. A second
    // "play_match_secondhalf" would fail just as a missing one would.
    EXPECT_THAT(scenes, ElementsAre("play_match_halftime", "play_match_secondhalf"));
}

TEST(TutorialTable, TheHouseLessonNeedsNeitherTheLobbyNorTheShop) {
    // The house demo plays it on its own scene.
    for (const TutorialAction& action : GameTables().tutorialEntry.Find("tutorial_cat_room")->Action) {
        // Lists what is allowed rather than what is forbidden, so a new type of step fails until
        // it is added here. Eq("mainmenu") does not let "mainmenu_lobby" through, while the prefix
        // admits "tutorial_edit_room", "tutorial_edit_room_2" and "tutorial_edit_cat".
        // "tutorial_buy_furniture" is refused.
        EXPECT_THAT(action.Type, AnyOf(Eq("message"), Eq("mainmenu"), StartsWith("tutorial_edit_"),
                                       Eq("tutorial_capture")));
    }
}

TEST(TutorialTable, StoryBackgroundsExist) {
    const FolderSource bundled(test::BundledFolder());
    for (const Tutorial& tutorial : GameTables().tutorialList) {
        for (const TutorialAction& action : tutorial.Action) {
            // Only "message" steps are looked at, because in an "image" step Bg holds the key of a
            // text and not the name of a file. A message with a blank Bg asks for no background of
            // its own.
            if (action.Type == "message" && !action.Bg.empty()) {
                // Nothing is appended to Bg, so the table must give the file name in full, as it
                // stands in the "bg" folder.
                EXPECT_TRUE(bundled.Has("bg/" + action.Bg)) << tutorial.Id << " " << action.Bg;
            }
        }
    }
}

// Follows each picture in two steps: the Bg of the step is looked up among the texts of a
// language, and the text found there is the file name under "tutorial/". The steps come from the
// game's tables and are the same each time; only the texts change with the language.
TEST(TutorialTable, EveryPictureIsDrawnForEveryLanguage) {
    const FolderSource bundled(test::BundledFolder());
    int pictures = 0;
    for (const Language language : {Language::en, Language::th, Language::ja}) {
        const TableFile file = TextFile(language);
        // Fresh for each language, so a key that one language lacks cannot be hidden by the text
        // read for the language before.
        Tables read;
        file.Read(TextFromFolder(test::BundledFolder())(file.key).value(), read);
        for (const Tutorial& tutorial : GameTables().tutorialList) {
            for (const TutorialAction& action : tutorial.Action) {
                if (action.Type != "image") {
                    continue;
                }
                // The text of the key names the picture of that language.
                ++pictures;
                const auto text = read.text.find(action.Bg);
                // Has to be an ASSERT, since the next line reads through the iterator. It ends the
                // whole test, so the pictures and languages after the first missing key are not
                // looked at in that run.
                ASSERT_NE(text, read.text.end()) << file.key << " " << action.Bg;
                EXPECT_TRUE(bundled.Has("tutorial/" + text->second)) << tutorial.Id << " " << text->second;
            }
        }
    }
    // Without this the test would pass with nothing checked if no step had the type "image".
    // Pictures are counted once per language, so a single such step gives 3.
    EXPECT_GT(pictures, 0);
}

// Asks only that the key is there; a key with blank words still passes. HINTS is kept by hand, so
// a hint that an action newly shows is covered only once its key is added to the list.
TEST(TutorialTable, TheHintsAreWrittenInEveryLanguage) {
    for (const Language language : {Language::en, Language::th, Language::ja}) {
        const TableFile file = TextFile(language);
        Tables read;
        file.Read(TextFromFolder(test::BundledFolder())(file.key).value(), read);
        for (const std::string& key : HINTS) {
            EXPECT_TRUE(read.text.contains(key)) << file.key << " " << key;
        }
    }
}

}  // namespace
}  // namespace qf
