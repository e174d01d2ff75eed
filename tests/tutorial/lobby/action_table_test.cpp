// The action table: what each tutorial step the server names plays on the client.
#include <gtest/gtest.h>

#include <set>

#include "tests/support/game_stage/game_stage.h"
#include "tutorial/lobby/tutorial_controller_scene_lobby.h"

namespace qf {
namespace {

/// "WaitUIOpen" for a `StepWaitUIOpen`, "ForceClick<Button>" for a `StepForceClick<Button>`.
std::string KindOf(const TutorialStep::ITutorialStep& step) {
    // `step` is a reference to a polymorphic type, so `typeid` names the class of the object
    // itself and not the interface.
    std::string kind = TypeName(typeid(step));
    for (const std::string prefix : {"qf::", "Step"}) {
        // Each search starts over at the front, so a prefix is also removed inside template
        // arguments. "qf::StepForceClick<qf::Button>" becomes "StepForceClick<Button>" in the
        // first round and "ForceClick<Button>" in the second. The word "Step" goes wherever it
        // stands, so a step class with a second "Step" in its name would lose that too.
        for (std::size_t at = kind.find(prefix); at != std::string::npos; at = kind.find(prefix)) {
            kind.erase(at, prefix.size());
        }
    }
    return kind;
}

// Joins the kinds in list order with single spaces and none in front: two window waits give
// "WaitUIOpen WaitUIOpen", and an empty list gives an empty string.
std::string KindsOf(const TutorialStep::StepList& steps) {
    std::string kinds;
    for (const auto& step : steps) {
        kinds += (kinds.empty() ? "" : " ") + KindOf(*step);
    }
    return kinds;
}

// Compares the lobby's table with a written-out copy, in both directions. The comparison covers
// the kinds of the steps and their order, not their arguments: "mainmenu" passes whichever two
// windows its steps wait for. Whoever adds an action has to add its line here and raise both
// totals below; one with "WaitScene WaitUIOpen" would take them from 41 and 180 to 42 and 182.
TEST(LobbyActionTable, HoldsEveryActionTypeWithItsStepsInOrder) {
    const std::map<std::string, std::string> expected{
        {"mainmenu", "WaitUIOpen WaitUIOpen"},
        {"mainmenu_lobby", "WaitScene WaitUIOpen WaitUIOpen"},
        {"hilight_power", "Hightlight"},
        {"hilight_shop", "WaitUICallback Hightlight WaitUICallback"},
        {"message_special", "WaitUIOpen Message"},
        {"image", "WaitUIOpen ShowImage"},
        {"background", "WaitUIOpen ShowBg"},
        {"tutorial_end_match_result_1_1", "CheckSimulationScene WaitUIOpen MessageCustom ForceClick<Button>"},
        {"tutorial_gacha",
         "WaitScene WaitUIOpen ToMainMenu ForceClick<Button> WaitUIOpen ForceClick<Button> WaitServer"},
        {"tutorial_gacha_result", "WaitScene WaitUIOpen"},
        {"tutorial_buy_furniture",
         "WaitScene WaitUIOpen ForceClick<Button> WaitUIOpen ForceClick<ToggleEx> ForceClick<Button> "
         "WaitUIOpen ForceClick<Button>"},
        {"tutorial_edit_room",
         "WaitUIOpen ForceClick<Button> WaitUIOpen MessageCustom MessageCustom WaitUICallback WaitUICallback "
         "WaitUICallback WaitUICallback ForceClick<Button> WaitUIActive ForceClick<Button> WaitUIActive"},
        {"tutorial_edit_room_2",
         "WaitUIOpen MessageCustom MessageCustom WaitUICallback WaitUICallback WaitUICallback WaitUICallback "
         "ForceClick<Button> WaitUIActive MessageCustom WaitUICallback WaitUICallback WaitUIActive"},
        {"tutorial_edit_cat",
         "ToMainMenu WaitUIOpen ForceClick<Button> WaitUIOpen WaitUICallback ForceClick<Button> "
         "MessageCustom WaitUIClose"},
        {"tutorial_capture", "WaitUIOpen ForceClick<Button>"},
        {"tutorial_open_setup_team", "WaitScene WaitUIOpen ForceClick<Button> WaitUIOpen"},
        {"tutorial_manage_team",
         "WaitScene ForceClick<Button> WaitUIOpen WaitUICallback ForceClick<Button> MessageCustom "
         "ForceClick<Button> MessageCustom"},
        {"tutorial_prepare_match", "WaitScene WaitUIOpen"},
        {"tutorial_open_singleplayer", "WaitScene WaitUIOpen ForceClick<Button> WaitUIOpen"},
        {"tutorial_prepare_singleplayer", "WaitScene WaitUIOpen ForceClick<Button> WaitUIOpen"},
        {"tutorial_force_play_singleplayer", "WaitScene WaitUIOpen ForceClick<Button>"},
        {"tutorial_cat_detail",
         "WaitScene WaitUIOpen ToMainMenu ForceClick<Button> WaitUIOpen WaitUICallback ForceClick<Button> "
         "WaitUIOpen"},
        {"tutorial_uplevel_cat", "ForceClick<Button> WaitUIOpen"},
        {"tutorial_formation", "WaitScene ForceClick<Button> WaitUIOpen ForceClick<Button>"},
        {"tutorial_arena", "WaitScene WaitUIOpen ForceClick<Button> MessageCustom WaitUIOpen"},
        {"tutorial_arena_force_play", "WaitScene WaitUIOpen WaitUICallback ForceClick<Button>"},
        {"tutorial_back_to_mainmenu", "WaitUIOpen ToMainMenu"},
        {"wait_lobby", "WaitScene WaitUICallback"},
        {"begin_match", "WaitScene WaitUIOpen WaitUICallback ForceClick<Button>"},
        {"play_match_firsthalf_1", "WaitScene WaitUIOpen WaitUICallback WaitUIOpen"},
        {"play_match_firsthalf_2", "Kickoff WaitUIOpen ForceClick<Button>"},
        {"play_match_halftime", "WaitUIOpen"},
        {"play_match_halftime_2",
         "WaitUIOpen ForceClick<Button> WaitUIOpen WaitUICallback ForceClick<Button> WaitUIClose"},
        {"play_match_halftime_3",
         "ForceClick<Button> WaitUIActive WaitUICallback ForceClick<Toggle> ForceClick<Button> WaitUIActive "
         "ForceClick<Button>"},
        {"play_match_secondhalf",
         "WaitScene ClearCloseableUI WaitUICallback WaitAtSimulationTick ForceClick<Button> ResumeSimulation "
         "WaitAtSimulationTick ForceClick<Button> WaitUIOpen"},
        {"play_match_secondhalf_2",
         "WaitUIOpen ForceClick<Button> WaitUIActive ForceClick<Toggle> ForceClick<Button> WaitUIActive "
         "ForceClick<Button> WaitUIActive ForceClick<Toggle> ForceClick<Button> WaitUIActive "
         "ForceClick<Button> WaitAtSimulationTick ForceClick<Button> ResumeSimulation WaitUIOpen "
         "ForceClick<Button>"},
        {"tutorial_stage_condition_1", "WaitStageClear"},
        {"tutorial_stage_condition_2", "WaitStageClear"},
        {"tutorial_stage_condition_4", "WaitStageClear"},
        {"tutorial_stage_condition_5", "WaitStageClear"},
        {"empty", "WaitServer"},
    };
    // Declared before the controller, so the engine stands while the controller is built and until
    // it is destroyed.
    const Stage stage;
    const TutorialControllerSceneLobby controller;
    const auto& table = controller.Actions();
    std::size_t steps = 0;
    // The first direction finds actions that the table has and the list above lacks. It goes on
    // after a mismatch, so one run names them all, and it adds up the steps on the way.
    for (const auto& [type, list] : table) {
        steps += list.size();
        EXPECT_TRUE(expected.contains(type)) << type;
    }
    for (const auto& [type, kinds] : expected) {
        // This has to stop the test, unlike the check above, because `at` throws for a key that is
        // absent.
        ASSERT_TRUE(table.contains(type)) << type;
        EXPECT_EQ(KindsOf(table.at(type)), kinds) << type;
    }
    // The totals also guard the list above: a `std::map` silently keeps one of two entries with
    // the same key, so an action written twice there would not be noticed by the loops.
    EXPECT_EQ(table.size(), 41U);
    EXPECT_EQ(steps, 180U);
    // "message" must stay out of the table; the test below exempts the same name when it looks for
    // gaps.
    EXPECT_FALSE(table.contains("message")) << "the runner plays messages itself";
    EXPECT_EQ(controller.Names().ShopFunitureItem, "shop_10001");
    EXPECT_EQ(controller.Names().FurnitureItem, "item_10001");
    EXPECT_EQ(controller.Names().FurnitureItem2, "item_10016");
}

// Checks the table against the game's data: every action type that a tutorial in the database uses
// must have an entry, "message" excepted. The reverse is not asked, so an action that no tutorial
// uses passes here.
TEST(LobbyActionTable, KnowsEveryActionThatTheTutorialsName) {
    const GameStage stage;
    const TutorialControllerSceneLobby controller;
    // Gathers the gaps so that a single failure lists them together, sorted, as "tutorial id:
    // action type". A type that one tutorial uses twice appears once here, though `actions` counts
    // it twice.
    std::set<std::string> missing;
    std::size_t actions = 0;
    for (const table::Tutorial& tutorial : stage.game.database.GetTutorials()) {
        for (const table::TutorialAction& action : tutorial.Action) {
            ++actions;
            if (action.Type != "message" && !controller.Actions().contains(action.Type)) {
                missing.insert(tutorial.Id + ": " + action.Type);
            }
        }
    }
    // Without this, a database that loaded no tutorials would leave `missing` empty and the test
    // would pass without having compared anything.
    EXPECT_GT(actions, 0U);
    EXPECT_TRUE(missing.empty()) << testing::PrintToString(missing);
}

}  // namespace
}  // namespace qf
