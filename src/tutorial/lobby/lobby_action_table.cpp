/*
 * Holds the lobby tutorial as data: step lists keyed by action type, and, keyed by message, the
 * parts of the screen that a talk is about. Small helpers wrap the step classes so that a list
 * reads as a script of waits, clicks and lines of speech. One-letter callbacks change a node once
 * a wait has found it, mostly to hold the screen still for the next click. Targets are found by
 * node name under named parents, so renaming a node in a screen means changing it here too.
 */
#include "tutorial/lobby/lobby_action_table.h"

#include <fmt/core.h>

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/toggle.h"
#include "lobby/arena/arena.h"
#include "tutorial/steps/force_click_steps.h"
#include "tutorial/steps/internal_helper.h"
#include "tutorial/steps/message_steps.h"
#include "tutorial/steps/waiting_steps.h"
#include "tutorial/steps/window_steps.h"
#include "ui/kit/buttons/button_manager.h"
#include "ui/kit/selection/toggle_ex.h"
#include "ui/kit/transitions/show_hide_ui.h"

namespace qf {

using namespace TutorialStep;

// The node names are built from the furniture ids, so a changed id moves the targets with it. An
// id of 5 would give "shop_5" for the shop's entry and "item_5" for the inventory's.
LobbyTutorialNames::LobbyTutorialNames()
    : ShopFunitureItem(fmt::format("shop_{0}", FurnitureId)),
      FurnitureItem(fmt::format("item_{0}", FurnitureId)),
      FurnitureItem2(fmt::format("item_{0}", FurnitureId2)) {}

namespace {

using Names = std::vector<std::string>;
using ObjectCallback = std::function<void(const Handle<Node>&)>;

constexpr const char* MainCanvas = "MainCanvas(Clone)";
constexpr const char* MainMenu = "MainMenu(Clone)";
constexpr const char* SetupTeam = "SetupTeam(Clone)";
constexpr const char* InventoryPanel = "InventoryPanel";
constexpr const char* Eve = "eve";
constexpr float HighlightTime = 3;

// What the waits do with the object they found

void SwitchButtonManager(const Handle<Node>& obj, bool enable) {
    // Switches the component only and leaves the node active. A node without a ButtonManager is
    // passed over silently.
    if (const Handle<ButtonManager> button = obj->GetComponent<ButtonManager>()) {
        button->SetEnabled(enable);
    }
}

// Goes in a pair with B1: a list that uses this one and leaves out the other ends with the button
// still disabled.
const ObjectCallback B0 = [](const Handle<Node>& obj) { SwitchButtonManager(obj, false); };
const ObjectCallback B1 = [](const Handle<Node>& obj) { SwitchButtonManager(obj, true); };
// Moves the node ahead of its siblings. The room lists use it to bring the wanted item to the
// start before S fixes the scroll view.
const ObjectCallback F = [](const Handle<Node>& obj) { obj->SetAsFirstSibling(); };
const ObjectCallback A = [](const Handle<Node>& obj) { obj->SetActive(true); };
// Disables just the Image component, so the node and its children stay active and can still be
// found and clicked.
const ObjectCallback I = [](const Handle<Node>& obj) {
    if (const Handle<Image> image = obj->GetComponent<Image>()) {
        image->SetEnabled(false);
    }
};
// Looks on the found node itself, so the wait must name the node that carries the ScrollView. For
// a window that has it further down, use S2.
const ObjectCallback S = [](const Handle<Node>& obj) {
    if (const Handle<ScrollView> scroll = obj->GetComponent<ScrollView>()) {
        scroll->SetEnabled(false);
    }
};
// Searches below the node as well, inactive children included, so a window can be named without
// knowing where its list sits.
const ObjectCallback S2 = [](const Handle<Node>& obj) {
    if (const Handle<ScrollView> scroll = obj->GetComponentInChildren<ScrollView>(Inactive::Include)) {
        scroll->SetEnabled(false);
    }
};
const ObjectCallback D = [](const Handle<Node>& obj) { obj->SetActive(false); };
// Leaves the choice of opponent to the arena screen, which reorders its own entries.
const ObjectCallback R = [](const Handle<Node>& obj) {
    if (const Handle<UIArena> arena = obj->GetComponent<UIArena>()) {
        arena->SetLowestPowerFirstSibling();
    }
};
// H and V ignore the node they are given; finding it only sets the moment of the call. They differ
// in the flag, and the empty list means that no button is excepted.
const ObjectCallback H = [](const Handle<Node>&) { InternalHelper::SetHideButtonAndToggle(false, {}); };
const ObjectCallback V = [](const Handle<Node>&) { InternalHelper::SetHideButtonAndToggle(true, {}); };

// What the match steps do

void K() {
    // An exception from the lookup or from hiding ends here as a warning, so it does not travel
    // into the kickoff step that called K.
    try {
        const Handle<Node> background = InternalHelper::FindTarget("Background(Clone)", {MainCanvas});
        background->GetComponent<ShowHideUI>()->Hide();
    } catch (const std::exception&) {
        Log::Warning("Not found Background(Clone)");
    }
}

// The closure keeps its own copy of the names, because the step runs it long after the list passed
// in has gone. The flag is the same as V's, with exceptions added.
Action ShowButtonsExcept(Names hidden) {
    return [hidden] { InternalHelper::SetHideButtonAndToggle(true, hidden); };
}

// The step kinds, in the table's words

std::shared_ptr<ITutorialStep> InScene(const std::string& name) {
    return StepWaitScene::New(name);
}

std::shared_ptr<ITutorialStep> Open(const std::string& target, Names parent = {}) {
    return StepWaitUIOpen::New(target, std::move(parent));
}

std::shared_ptr<ITutorialStep> Close(const std::string& target, Names parent = {}) {
    return StepWaitUIClose::New(target, std::move(parent));
}

// One helper for both directions: `true` waits for the target to be active, `false` for it to be
// inactive. The lists use it for panels such as "Overlay", which are switched on and off inside a
// screen.
std::shared_ptr<ITutorialStep> Active(bool flag, const std::string& target, Names parent) {
    return StepWaitUIActive::New(flag, target, std::move(parent));
}

// The callback comes last here so that the table reads as target, place, effect;
// StepWaitUICallback takes it before the parent.
std::shared_ptr<ITutorialStep> Found(const std::string& target, Names parent,
                                     const ObjectCallback& callback) {
    return StepWaitUICallback::New(target, callback, std::move(parent));
}

// `T` is the kind of control expected on the target. Button is the default, so tabs and selectable
// items have to name ToggleEx or Toggle themselves.
template <class T = Button>
std::shared_ptr<ITutorialStep> Click(const std::string& target, const std::string& message, Names parent) {
    return StepForceClick<T>::NewDialog(target, message, std::move(parent));
}

// A forced click without a line of text, used for "Accept" and "CloseButton", where the steps
// before it have already done the talking.
std::shared_ptr<ITutorialStep> Point(const std::string& target, Names parent) {
    return StepForceClick<Button>::NewPoint(target, std::move(parent));
}

// The speaker is fixed to Eve. The second argument is the name of a node to highlight, not a
// second message; both are plain strings, so swapping them compiles.
std::shared_ptr<ITutorialStep> Say(const std::string& message, const std::string& hilight = {}) {
    return StepMessageCustom::NewCustom(message, Eve, hilight, "");
}

std::shared_ptr<ITutorialStep> Highlight(const std::string& target, Names parent = {}) {
    return StepHightlight::New(HighlightTime, target, std::move(parent));
}

// Shorthand for a single target under a single parent; the other fields keep their defaults. A
// subject that needs `byParts`, `inView` or `whenOpen` is written out in full.
TalkSubject On(std::string target, std::string parent) {
    return {.targets = {std::move(target)}, .parent = {std::move(parent)}};
}

}  // namespace

// Built on the first call and kept until the program ends, which is what lets LobbyTalkSubject
// hand out pointers into it. The keys are message names and must match those in the step lists
// letter for letter: "cat_room_message_4" stands both here and in "tutorial_edit_room".
const std::map<std::string, TalkSubject>& LobbyTalkSubjects() {
    static const TalkSubject bed{.furniture = LobbyTutorialNames::FurnitureId};
    static const TalkSubject toy{.furniture = LobbyTutorialNames::FurnitureId2};
    // The cat on its stand, its name, and on its sheet its role, stats and gear.
    static const TalkSubject sheet{.targets = {"NamePlate", "Archetype", "Condition", "Talents", "Worn"},
                                   .parent = {"CatDetailView(Clone)"},
                                   .byParts = true,
                                   .model = "Stand"};
    // What a won stage gave, while its window is still open.
    static const TalkSubject rewards{.targets = {"Content"},
                                     .parent = {"GetRewardTemplate(Clone)", "Rewards"},
                                     .byParts = true,
                                     .whenOpen = true};
    // The team's cards on the pitch of the set-up screen; and the power of both sides above them.
    static const TalkSubject cards{.targets = {"Players"}, .parent = {SetupTeam}, .byParts = true};
    // The cards, and the panel of the formation and tactics beside them.
    static const TalkSubject cardsAndChoices{
        .targets = {"Players"}, .parent = {SetupTeam}, .byParts = true, .whole = {"Choices"}};
    static const TalkSubject cardsAndPower{
        .targets = {"Players", "PowerVs"}, .parent = {SetupTeam}, .byParts = true};
    // The rooms to choose from, under the dialog's title.
    static const TalkSubject rooms{
        .targets = {"Rooms", "Title"}, .parent = {"SelectRoom(Clone)"}, .byParts = true};
    // The header of the half-time panel: what is chosen and what it does.
    static const TalkSubject chosen = On("Detail", InventoryPanel);
    // Each entry holds a copy of the shared subject it names, so a change to `cards` above reaches
    // all the messages that list it. A key written twice would keep only one of its entries,
    // without an error.
    static const std::map<std::string, TalkSubject> subjects{
        {"story_start_item", cards},
        {"story_start_plan", cards},
        {"story_start_formation", cardsAndChoices},
        {"story_start_plan_reply", cards},
        {"beginning_1_1_lineup", cards},
        {"beginning_1_1_bench", cards},
        {"beginning_1_1_power", cardsAndPower},
        {"beginning_1_1_ticket", cards},
        {"beginning_1_1_ticket_reply", cards},
        {"beginning_1_1_first", cards},
        {"beginning_1_1_first_reply", cards},
        {"beginning_1_2_2_new", cards},
        {"beginning_1_2_2_much", cards},
        {"beginning_1_2_2_auto", cards},
        {"beginning_1_2_2_rival", cardsAndPower},
        {"beginning_1_2_2_rival_reply", cards},
        {"beginning_1_2_2_pick", cards},
        {"beginning_1_2_2_pick_reply", cards},
        {"beginning_1_2_2_go", cards},
        {"tutorial_after_save_team", cards},
        // The energy bars on the cards.
        {"beginning_1_3_2_energy", cards},
        {"beginning_1_3_2_tired", cards},
        {"beginning_1_3_2_milk", cards},
        {"beginning_1_3_2_reply", cards},
        {"tutorial_energy_1", cards},
        {"tutorial_energy_2", cards},
        {"tutorial_arena_locked", cards},
        {"tutorial_arena_defence", cards},
        {"beginning_1_5_well", rewards},
        {"beginning_1_5_grow", rewards},
        {"beginning_1_5_grow_reply", rewards},
        {"after_1_5_chapter", rewards},
        {"after_1_5_arena", rewards},
        {"tutorial_select_cat_room_1", rooms},
        {"tutorial_select_cat_room_2", rooms},
        // The badge as it stands, and the tabs and shapes that make it.
        {"tutorial_badge_1",
         {.targets = {"Preview/Heading", "Preview/Badge", "Tabs", "Pages/Background/Parts/Viewport/Content"},
          .parent = {"BadgeEditor(Clone)"},
          .byParts = true,
          .inView = true}},
        // The tabs, the shapes to choose from, the chosen one's colour and the badge that shows them.
        {"tutorial_badge_2",
         {.targets = {"Tabs", "Pages/Background/Parts/Viewport/Content", "Pages/Background/Colour",
                      "Preview/Heading", "Preview/Badge"},
          .parent = {"BadgeEditor(Clone)"},
          .byParts = true,
          .inView = true}},
        {"tutorial_end_match_result_1_1",
         {.targets = {"Content"}, .parent = {"GetRewardTemplate(Clone)", "Rewards"}, .byParts = true}},
        // The reward that the player has just tapped: its name, its picture and what it is.
        {"beginning_1_2_1_back",
         {.targets = {"Title", "Body"}, .parent = {"DetailDialog(Clone)"}, .whenOpen = true}},
        {"tutorial_change_item_2", chosen},
        {"tutorial_change_formation_2", chosen},
        {"tutorial_change_instruction_2", chosen},
        // What the team takes into the half: its formation, tactics and items.
        {"tutorial_start_second_half_dialog", On("Choices", SetupTeam)},
        {"tutorial_begin_auto_team", On("AutoSetTeam", SetupTeam)},
        {"cat_room_message_4", On("Drawer", "FurnitureInventory(Clone)")},
        {"cat_room_message_9", On("Drawer", "FurnitureInventory(Clone)")},
        {"cat_room_message_10",
         {.targets = {"Overlay"}, .parent = {LobbyTutorialNames().FurnitureOverlay}, .byParts = true}},
        {"cat_room_message_13", On("Drawer", "SelectCatInHouseWindow(Clone)")},
        // The bed just placed, and what it does for the room.
        {"tutorial_cat_room_bed", bed},
        {"tutorial_cat_room_bed_reply", bed},
        {"tutorial_cat_room_secret", bed},
        // The toy just placed, which can be moved again, and the button that clears the room.
        {"tutorial_cat_room_move", toy},
        {"tutorial_cat_room_clear", On("Clear", "FurnitureInventory(Clone)")},
        // The cat's sheet: its role, stats and gear, and the level it grows by.
        {"beginning_1_5_detail", sheet},
        {"beginning_1_5_stats", sheet},
        {"beginning_1_5_treats", sheet},
        {"beginning_1_5_treats_reply", sheet},
        {"tutorial_arena_2",
         {.targets = {"Content"}, .parent = {"Arena(Clone)", "Opponents"}, .byParts = true, .inView = true}},
        {"tutorial_up_rank_1", On("Sheet", "CatUpRank(Clone)")},
        {"tutorial_up_rank_2", On("Sheet", "CatUpRank(Clone)")},
        {"tutorial_equipment_fusion_1", On("Ring", "Fusion(Clone)")},
        // "...then fuse": the pieces in the ring, the line below them that says how many are needed, what
        // comes out, what it costs and the button that fuses.
        {"tutorial_equipment_fusion_2",
         {.targets = {"Materials", "Side"},
          .parent = {"Fusion(Clone)"},
          .byParts = true,
          .whole = {"Instruction"}}},
        // The points of the track, and those that the first mission gives; Eve leaves the other missions
        // free too.
        {"tutorial_mission_1",
         {.targets = {"Track", "DailyList/Name", "DailyList/Points"},
          .parent = {"Mission(Clone)"},
          .aside = {"DailyList/Content"}}},
        // The track of chests, and the first mission, whose points fill it.
        {"tutorial_mission_2",
         {.targets = {"Track", "DailyList/Name"},
          .parent = {"Mission(Clone)"},
          .aside = {"DailyList/Content"}}},
    };
    return subjects;
}

// Null means that the message has no subject of its own, which callers must expect. Any other
// pointer stays valid, since the map is constant once built.
const TalkSubject* LobbyTalkSubject(const std::string& message) {
    const auto found = LobbyTalkSubjects().find(message);
    return found == LobbyTalkSubjects().end() ? nullptr : &found->second;
}

// Kept apart from the talk subjects because these parts belong to the header and not to one
// message.
const std::vector<TalkSubject>& HeaderSubjects() {
    static const std::vector<TalkSubject> parts{
        {.targets = {"HeaderBackBtn", "HeaderTitle", "HeaderLogo"}, .parent = {"Header(Clone)"}},
        // A row of what the player has, only some of which shows on a screen.
        {.targets = {"HeaderRight"}, .parent = {"Header(Clone)"}, .byParts = true},
    };
    return parts;
}

// Returns a new table on each call, with `names` supplying the furniture nodes. LobbyTalkSubjects
// builds a default LobbyTutorialNames for the overlay instead, so a caller that passes other names
// changes the steps but not the subject of "cat_room_message_10".
ActionTable NewLobbyActionTable(const LobbyTutorialNames& names) {
    // These lists are the parents that limit where a target is searched for. They matter for names
    // such as "Slot(Clone)" or "CloseButton", which say nothing about the window they belong to.
    const Names inCanvas{MainCanvas};
    const Names inMenu{MainMenu};
    const Names inSetup{SetupTeam};
    const Names inPanel{InventoryPanel};
    const Names inOverlay{names.FurnitureOverlay};
    const Names inFurniture{"FurnitureInventory(Clone)"};
    const Names inCatSelection{"CatSelectionWindow(Clone)"};
    const Names inHUD{"HUD"};
    const Names inReport{"MatchReport(Clone)"};

    ActionTable table;
    table["mainmenu"] = {Open(MainCanvas), Open(MainMenu)};
    // The same waits as "mainmenu" with the scene first, for an action that may begin before the
    // lobby is there.
    table["mainmenu_lobby"] = {InScene("Lobby"), Open(MainCanvas), Open(MainMenu)};
    table["hilight_power"] = {Highlight("PowerVs")};
    // The button is off while the highlight lasts, so the shop cannot be opened through it in the
    // meantime. The last step is needed to give it back.
    table["hilight_shop"] = {Found("Shop", inMenu, B0), Highlight("Shop"), Found("Shop", inMenu, B1)};
    table["message_special"] = {Open(MainCanvas), StepMessage::New()};
    table["image"] = {Open(MainCanvas), StepShowImage::New("")};
    table["background"] = {Open(MainCanvas), StepShowBg::New()};
    // The wait for the reward window comes before the line because the subject of that message
    // lies inside the window. The click that follows then carries the second line itself.
    table["tutorial_end_match_result_1_1"] = {
        StepCheckSimulationScene::New(),
        Open("GetRewardTemplate(Clone)", inCanvas),
        Say("tutorial_end_match_result_1_1"),
        Click("Slot(Clone)", "tutorial_end_match_result_1_2", {"GetRewardTemplate(Clone)"}),
    };
    // The trailing space in "OpenTenGacha " is part of the name searched for, so trimming it would
    // change the target. The list ends on WaitServer; the results window is awaited by
    // "tutorial_gacha_result", an action of its own.
    table["tutorial_gacha"] = {
        InScene("Lobby"),
        Open(MainCanvas),
        StepToMainMenu::New(""),
        Click("Gacha", "tutorial_first_gacha_1", inCanvas),
        Open("Gacha(Clone)", inCanvas),
        Click("OpenTenGacha ", "tutorial_first_gacha_2", {"Gacha(Clone)"}),
        WaitServer::New(),
    };
    table["tutorial_gacha_result"] = {InScene("Lobby"), Open("GachaResult(Clone)", inCanvas)};
    // "Button" is too common a name to find alone, so the shop entry built from the furniture id
    // is its parent. The tab is a ToggleEx, and the default Click would look for a Button. The
    // purchase is confirmed only after the dialog has been seen to open.
    table["tutorial_buy_furniture"] = {
        InScene("Lobby"),
        Open(MainMenu, inCanvas),
        Click("Shop", "tutorial_dialogue_06", inCanvas),
        Open("Shop(Clone)", inCanvas),
        Click<ToggleEx>("TabFurniture", "tutorial_dialogue_06", {"Shop(Clone)"}),
        Click("Button", "tutorial_dialogue_06", {names.ShopFunitureItem}),
        Open("ConfirmDialog(Clone)", inCanvas),
        Click("Confirm", "tutorial_dialogue_06", {"ConfirmDialog(Clone)"}),
    };
    // Four waits prepare the item before it is clicked: it moves to the front, its highlight goes
    // on, its own background image goes off and the list stops scrolling, so the item stays where
    // the pointer shows it. The overlay must then be active before "Accept" is pointed at, and its
    // disappearance ends the action.
    table["tutorial_edit_room"] = {
        Open(MainMenu, inCanvas),
        Click("EditRoom", "tutorial_dialogue_17", inCanvas),
        Open("FurnitureInventory(Clone)", inCanvas),
        Say("cat_room_message_4"),
        Say("cat_room_message_7", "GroundAvailable"),
        Found(names.FurnitureItem, inFurniture, F),
        Found("tutorial_highlight", {names.FurnitureItem}, A),
        Found("bg", {names.FurnitureItem}, I),
        Found("Scroll View", inFurniture, S),
        Click(names.FurnitureItem, "tutorial_dialogue_18", inFurniture),
        Active(true, "Overlay", inOverlay),
        Point("Accept", inOverlay),
        Active(false, "Overlay", inOverlay),
    };
    // The second item gets the same preparation as the first, but nothing points at "Accept" this
    // time. "Remove" and "Rotate" are switched off once the overlay is up and the line is said,
    // and the action then waits for the overlay to close.
    table["tutorial_edit_room_2"] = {
        Open("FurnitureInventory(Clone)", inCanvas),
        Say("cat_room_message_8", "GroundAvailable"),
        Say("cat_room_message_9"),
        Found(names.FurnitureItem2, inFurniture, F),
        Found("tutorial_highlight", {names.FurnitureItem2}, A),
        Found("bg", {names.FurnitureItem2}, I),
        Found("Scroll View", inFurniture, S),
        Click(names.FurnitureItem2, "tutorial_dialogue_18", inFurniture),
        Active(true, "Overlay", inOverlay),
        Say("cat_room_message_10"),
        Found("Remove", inOverlay, D),
        Found("Rotate", inOverlay, D),
        Active(false, "Overlay", inOverlay),
    };
    // Returns to the main menu first, since the room editor may still be showing. The scroll view
    // is fixed before the slot is clicked, and the action lasts until the selection window has
    // closed, not just until a cat is clicked.
    table["tutorial_edit_cat"] = {
        StepToMainMenu::New(""),
        Open(MainMenu, inCanvas),
        Click("SelectCatBtn", "tutorial_dialogue_19", inCanvas),
        Open("SelectCatInHouseWindow(Clone)", inCanvas),
        Found("GridScrollView", {"SelectCatInHouseWindow(Clone)"}, S),
        Click("CatInHouseSlot(Clone)", "tutorial_dialogue_20", {"SelectCatInHouseWindow(Clone)"}),
        Say("cat_room_message_13"),
        Close("SelectCatInHouseWindow(Clone)", inCanvas),
    };
    table["tutorial_capture"] = {Open(MainMenu, inCanvas), Click("Capture", "tutorial_capture_1", inCanvas)};
    table["tutorial_open_setup_team"] = {
        InScene("Lobby"),
        Open(MainMenu, inCanvas),
        Click("TeamPreset", "open_setup_1", inCanvas),
        Open(SetupTeam, inCanvas),
    };
    // Continues on the team screen but does not wait for it: the first target is sought under
    // "Cat_6" as soon as the lobby scene is there. The cat list is fixed before the click on a
    // cat, and "AutoSetTeam" is looked for back on the team screen.
    table["tutorial_manage_team"] = {
        InScene("Lobby"),
        Click("SmallSlot", "manage_team_1", {"Cat_6"}),
        Open("CatSelectionWindow(Clone)"),
        Found("GridScrollView", inCatSelection, S),
        Click("CatInventorySlot(Clone)", "manage_team_2", inCatSelection),
        Say("tutorial_begin_auto_team"),
        Click("AutoSetTeam", "manage_team_3", inSetup),
        Say("tutorial_after_save_team"),
    };
    table["tutorial_prepare_match"] = {InScene("Lobby"), Open(SetupTeam, inCanvas)};
    table["tutorial_open_singleplayer"] = {
        InScene("Lobby"),
        Open(MainMenu, inCanvas),
        Click("SinglePlayer", "tutorial_open_singleplayer", inCanvas),
        Open("Singleplayer(Clone)", inCanvas),
    };
    // Starts with the wait that "tutorial_open_singleplayer" ended on, and ends with the one that
    // "tutorial_force_play_singleplayer" starts with. The overlap lets each action begin by
    // itself, provided that its screen is open.
    table["tutorial_prepare_singleplayer"] = {
        InScene("Lobby"),
        Open("Singleplayer(Clone)", inCanvas),
        Click("KickOff", "tutorial_dialogue_prepare", {"Singleplayer(Clone)"}),
        Open(SetupTeam, inCanvas),
    };
    table["tutorial_force_play_singleplayer"] = {
        InScene("Lobby"),
        Open(SetupTeam, inCanvas),
        Click("BtnStartMatch", "tutorial_dialogue_play", inSetup),
    };
    // The main menu comes first so that the "Cat" button can be reached from whatever lobby screen
    // is showing. The detail view is left open for "tutorial_uplevel_cat".
    table["tutorial_cat_detail"] = {
        InScene("Lobby"),
        Open(MainCanvas),
        StepToMainMenu::New(""),
        Click("Cat", "tutorial_detail_1", inCanvas),
        Open("CatInventory(Clone)", inCanvas),
        Found("GridScrollView", {"CatInventory(Clone)"}, S),
        Click("CatInventorySlot(Clone)", "tutorial_detail_2", {"CatInventory(Clone)"}),
        Open("CatDetailView(Clone)", inCanvas),
    };
    // Has no wait of its own for the scene or the detail view; it relies on the view that
    // "tutorial_cat_detail" opened.
    table["tutorial_uplevel_cat"] = {
        Click("UpLevelButton", "tutorial_level_1", {"CatDetailView(Clone)"}),
        Open("CatUpLevel(Clone)", inCanvas),
    };
    table["tutorial_formation"] = {
        InScene("Lobby"),
        Click("FormationButton", "tutorial_dialogue_06", inSetup),
        Open("FormationSelectionWindow(Clone)", inCanvas),
        Click("Slot(Clone)", "tutorial_dialogue_06", {"FormationSelectionWindow(Clone)"}),
    };
    table["tutorial_arena"] = {
        InScene("Lobby"),
        Open(MainMenu, inCanvas),
        Click("MultiPlayer", "tutorial_arena_button", inMenu),
        Say("tutorial_arena_2"),
        Open("Arena(Clone)", inCanvas),
    };
    // R has to run before the click. All opponents would answer to "OpponentListItem(Clone)", so
    // the order of the entries is what can tell them apart.
    table["tutorial_arena_force_play"] = {
        InScene("Lobby"),
        Open("Arena(Clone)", inCanvas),
        Found("Arena(Clone)", inCanvas, R),
        Click("OpponentListItem(Clone)", "tutorial_arena_button", {"Arena(Clone)"}),
    };
    table["tutorial_back_to_mainmenu"] = {Open("Header(Clone)", inCanvas), StepToMainMenu::New("")};
    // Uses the menu's appearance as the moment to call H; "begin_match" later calls V on the same
    // node.
    table["wait_lobby"] = {InScene("Lobby"), Found(MainMenu, inCanvas, H)};
    // V comes before the click because "wait_lobby" may have run H, and "DemoPlayNow" has to be
    // available to be clicked.
    table["begin_match"] = {
        InScene("Lobby"),
        Open(MainMenu, inCanvas),
        Found(MainMenu, inCanvas, V),
        Click("DemoPlayNow", "tutorial_begin_match_dialog", inMenu),
    };
    // H is applied as soon as the HUD exists, so the match controls are dealt with before play
    // starts. The last wait is for the background that K hides in the next action.
    table["play_match_firsthalf_1"] = {
        InScene("Simulation"),
        Open(MainCanvas),
        Found("HUD", inCanvas, H),
        Open("Background(Clone)", inCanvas),
    };
    // K is handed over as a function for the kickoff step to call, not called while the table is
    // built. The match report then marks the end of the half.
    table["play_match_firsthalf_2"] = {
        StepKickoff::New(0, K),
        Open("MatchReport(Clone)", inCanvas),
        Click("ManageTeam", "tutorial_end_first_half_dialog", inReport),
    };
    table["play_match_halftime"] = {Open(SetupTeam, inCanvas)};
    // The window itself is named in the S2 step, so the list inside it is found by searching
    // downwards. Waiting for the window to close keeps the next action from starting over it.
    table["play_match_halftime_2"] = {
        Open(SetupTeam, inCanvas),
        Click("Cat_6", "tutorial_change_player_1", inSetup),
        Open("CatSelectionWindow(Clone)", inCanvas),
        Found("CatSelectionWindow(Clone)", inCanvas, S2),
        Click("CatInventorySlot(Clone)", "tutorial_change_player_2", inCatSelection),
        Close("CatSelectionWindow(Clone)"),
    };
    // The inventory panel is a part of the team screen, so it is awaited with Active and not with
    // Open. It has to be inactive again before "BtnStartMatch" is asked for, which lies on the
    // screen itself.
    table["play_match_halftime_3"] = {
        Click("ItemButton", "tutorial_change_item_1", inSetup),
        Active(true, InventoryPanel, inSetup),
        Found(InventoryPanel, inCanvas, S2),
        Click<Toggle>("Item_3001", "tutorial_change_item_2", inPanel),
        Point("CloseButton", inPanel),
        Active(false, InventoryPanel, inSetup),
        Click("BtnStartMatch", "tutorial_start_second_half_dialog", inSetup),
    };
    // Each list of hidden buttons leaves out the one needed next: "ManageTeam" is hidden at tick
    // 500 and missing from the list at 2000, just before it is clicked. StepResumeSimulation sets
    // the match going again after the item is used; without it the wait for tick 2000 could not be
    // counted on to end.
    table["play_match_secondhalf"] = {
        InScene("Simulation"),
        StepClearCloseableUI::New(),
        Found("HUD", inCanvas, H),
        StepWaitAtSimulationTick::New(
            500, ShowButtonsExcept({"CameraSwitch", "ManageTeam", "SpeedAdjust", "Setting"})),
        Click("MatchItem_3001", "tutorial_use_item_1", inHUD),
        StepResumeSimulation::New(),
        StepWaitAtSimulationTick::New(2000, ShowButtonsExcept({"CameraSwitch", "SpeedAdjust", "Setting"})),
        Click("ManageTeam", "tutorial_manage_team", inHUD),
        Open(SetupTeam, inCanvas),
    };
    // Formation and instruction share one panel and one close button. The wait for the panel to go
    // inactive between them matters: without it the second Active(true) could be met by the panel
    // still open from the first. Tick 2200 must stay later than the 2000 of the action before, and
    // "SpeedAdjust" is dropped from the hidden list there because it is the next click.
    table["play_match_secondhalf_2"] = {
        Open(SetupTeam, inCanvas),
        Click("FormationButton", "tutorial_change_formation_1", inSetup),
        Active(true, InventoryPanel, inSetup),
        Click<Toggle>("Item_3103", "tutorial_change_formation_2", inPanel),
        Point("CloseButton", inPanel),
        Active(false, InventoryPanel, inSetup),
        Click("InstructionButton", "tutorial_change_instruction_1", inSetup),
        Active(true, InventoryPanel, inSetup),
        Click<Toggle>("Item_3202", "tutorial_change_instruction_2", inPanel),
        Point("CloseButton", inPanel),
        Active(false, InventoryPanel, inSetup),
        Click("BtnStartMatch", "tutorial_start_second_half_dialog", inSetup),
        StepWaitAtSimulationTick::New(2200, ShowButtonsExcept({"CameraSwitch", "Setting"})),
        Click("SpeedAdjust", "tutorial_speed_adjust", inHUD),
        StepResumeSimulation::New(),
        Open("MatchReport(Clone)", inCanvas),
        Click("Continue", "tutorial_end_second_half_dialog", inReport),
    };
    // Gives the keys "tutorial_stage_condition_1", "_2", "_4" and "_5". Stage 3 has no entry, so
    // an action of that name would have to be added here before it could be played.
    for (const int stage : {1, 2, 4, 5}) {
        table[fmt::format("tutorial_stage_condition_{0}", stage)] = {StepWaitStageClear::New(stage)};
    }
    // Despite its key the list is not empty: it has a single step, WaitServer, and shows no text
    // or pointer of its own.
    table["empty"] = {WaitServer::New()};
    return table;
}

}  // namespace qf
