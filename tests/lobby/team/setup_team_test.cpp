/*
 * Checks the team screen: arranging cats, choosing formations, instructions and items, the warning
 * for tired cats, and the layout on several screens and in several languages. The fixture opens
 * the screen with callbacks that record starts, saves and the current team, and the tests compare
 * these records with what they dragged or pressed. Saves and starts are separate paths, and a
 * started match leaves its button shut until the caller opens it again. Some tests change the user
 * data while the screen is up and expect the cards to follow.
 */
#include "lobby/team/setup_team.h"

#include <gtest/gtest.h>

#include "data/formulas/team_builder.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/input/input_feed.h"
#include "lobby/header/header_controller.h"
#include "lobby/team/scene_manage_team.h"
#include "tests/support/game_stage/game_stage.h"

namespace qf {
namespace {

using Slots = std::vector<uint32_t>;
using Qen::Const::DEFAULT_SLOT;

class SetupTeamTest : public testing::Test {
protected:
    // Language and screen size go straight to the stage, so the parameterised fixtures below can
    // choose them without repeating the setup.
    explicit SetupTeamTest(Language language = Language::en, StageOptions options = {})
        : stage(language, std::move(options)) {}

    // Turns the opponent of a map1 stage into a team for a match. The index counts from zero, so 7
    // is the eighth stage.
    wire::InGameTeam TeamOfStage(int index) const {
        return CombineData::CreateInGameTeam(stage.game.database.GetStageFromMap("map1", index).OpponentData);
    }

    // Fills in the opponent, the title, the cost and all the callbacks, overwriting whatever the
    // caller put there. Callers set just the other fields, such as the modes.
    void Open(UISetupTeam::Param param = {}) {
        param.OpponentTeam = TeamOfStage(7);
        param.StageName = LocalizedString("map_1_8");
        param.Cost = "3";
        param.OnStartMatch = [this](const MatchStart& start) { starts.push_back(start); };
        param.OnSavePreset = [this](uint32_t, const wire::Team& team) { saves.push_back(team); };
        param.OnUpdateCurrentData = [this](const SetupTeamData& team) { current = team; };
        param.OnAutoRefillEnergy = [this](const auto&) { ++refills; };
        param.CheckTutorialEnergy = [this] { ++energyHints; };
        stage.Open<UISetupTeam>("SetupTeam")->Setup(std::move(param));
        // Lets the new screen build and lay itself out before a test touches it.
        stage.Step(2);
    }

    // Waits out a second first, so moving parts have come to rest in the picture and in any
    // measurement taken after it.
    void Picture(std::string_view name) {
        stage.StepSeconds(1);
        stage.Picture(name);
    }

    // Changes a copy and hands it back through the user data, so that an open screen hears of the
    // new energy. The slot has to hold a cat.
    void SetEnergy(uint32_t slot, uint32_t energy) {
        wire::Cat cat = user.GetCatDataSlot(slot)->cat;
        cat.energy = energy;
        user.UpdateCatData(cat, slot);
    }

    // Declared before the reference below, which is bound to a part of it.
    GameStage stage;
    UserData& user = stage.game.userData;
    std::vector<MatchStart> starts;
    std::vector<wire::Team> saves;
    SetupTeamData current;
    int refills = 0;
    int energyHints = 0;
};

TEST(TeamPower, ADifferenceOfAThousandIsStillSimilar) {
    // The first number is the player's own power. A gap of exactly 1000 either way keeps the
    // middle colour, and 1001 is the first to change it: red for the weaker side, green for the
    // stronger.
    EXPECT_EQ(UISetupTeam::PowerColor(5000, 6000), "#FAFF0E");
    EXPECT_EQ(UISetupTeam::PowerColor(5000, 6001), "#FF6868");
    EXPECT_EQ(UISetupTeam::PowerColor(7000, 6000), "#FAFF0E");
    EXPECT_EQ(UISetupTeam::PowerColor(7001, 6000), "#87FF5D");
}

TEST_F(SetupTeamTest, DraggingSwapsCatsAndAFormationResetsOnlyTheOrder) {
    Open();
    stage.DragOnto("Cat_0", "Cat_1");
    // A card keeps its name when it moves. The first drag gives 1, 0, 2 and the second, which
    // swaps cats 0 and 2, gives 1, 2, 0.
    stage.DragOnto("Cat_0", "Cat_2");
    stage.Click("BtnStartMatch");
    const Slots swapped{1, 2, 0, 3, 4, 5, 6};
    ASSERT_EQ(starts.size(), 1U);
    EXPECT_EQ(starts[0].playerOrder, swapped);
    EXPECT_EQ(starts[0].team.Players, swapped);
    // One save for each drag. Starting the match adds none.
    EXPECT_EQ(saves.size(), 2U);
    // The screen shuts the button as it starts a match, and whoever receives the start has to open
    // it again, as the next step does by hand.
    EXPECT_FALSE(starts[0].startButton->IsInteractable());

    starts[0].startButton->SetInteractableButtons(true);
    stage.Click("FormationButton");
    stage.Click("Item_3103");
    stage.Click("InventoryPanel/CloseButton");
    stage.Click("BtnStartMatch");
    // A new formation puts the order back to 0 to 6, while the team keeps the cats as they were
    // swapped. The two lists, equal until now, differ from here on.
    EXPECT_EQ(starts.at(1).playerOrder, (Slots{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(starts.at(1).team.Players, swapped);
    EXPECT_EQ(starts.at(1).team.Formation, 53103U);
}

TEST_F(SetupTeamTest, AutoSetFillsTheGoalFirstAndThenFromTheFront) {
    Open();
    stage.Click("ClearTeam");
    // Clearing empties the team one position at a time and saves after each, hence seven saves for
    // seven positions.
    ASSERT_EQ(saves.size(), 7U);
    EXPECT_EQ(saves.back().cats_slot, Slots(7, DEFAULT_SLOT));

    saves.clear();
    stage.Click("AutoSetTeam");
    // Automatic filling clears first, even a team that is already empty: seven saves for that and
    // seven for the cats put in.
    ASSERT_EQ(saves.size(), 14U);
    // Skips the saves of the clearing. Save 6 is then the last empty team, and save 7 is the first
    // with a cat in it.
    std::size_t save = 7;
    // The expected order of filling: the goal first, then from position 6 back to 1. For each, the
    // save before must still be empty there and the next one filled, so two positions filled in
    // one step would fail.
    for (const int position : {0, 6, 5, 4, 3, 2, 1}) {
        EXPECT_EQ(saves[save - 1].cats_slot[position], DEFAULT_SLOT);
        EXPECT_NE(saves[save++].cats_slot[position], DEFAULT_SLOT);
    }
    const Slots& team = saves.back().cats_slot;
    // A set drops repeats, so seven entries mean that no cat was placed twice.
    EXPECT_EQ(std::set(team.begin(), team.end()).size(), 7U);
    EXPECT_EQ(team[0] % 7, 0U) << "the sample's keepers are in slots 0 and 7";
}

TEST_F(SetupTeamTest, ThePickerOffersOnlyFreeCats) {
    Open();
    stage.Click("Cat_6/SmallSlot");
    stage.WaitFor("CatSelectionWindow");
    // This cat already plays, so the picker must leave it out.
    EXPECT_FALSE(stage.Find("CatSelectionWindow/=Mochi"));
    stage.Click("CatSelectionWindow/=Miso");
    // The cat from slot 8 takes the place of the one at position 6, and the other positions stay
    // as they were.
    EXPECT_EQ(current.Players, (Slots{0, 1, 2, 3, 4, 5, 8}));
    EXPECT_EQ(saves.at(0).cats_slot, current.Players);
}

TEST_F(SetupTeamTest, AnInstructionOrAUnitOfAnItemFillsOnlyOneSlot) {
    Open();
    stage.Click("InstructionButton2");
    // The first instruction already sits in the other slot, so it is not offered for this one.
    EXPECT_FALSE(stage.Find("Item_3201"));
    stage.Click("Item_3202");
    stage.Click("Choose_0");
    stage.Click("Remove");
    // The first slot is emptied after the second was filled. The saved list closes up to a single
    // entry and keeps no gap.
    EXPECT_EQ(saves.back().instruction_slot, Slots{2});
    stage.Click("InventoryPanel/CloseButton");

    // The sample has one of the first and two of the second.
    saves.clear();
    stage.Click("ItemButton");
    stage.Click("Item_3006");
    stage.Click("Choose_1");
    stage.Step();
    // Its single unit is now in use, so the item is gone from the list once another slot is being
    // chosen for.
    EXPECT_FALSE(stage.Find("Item_3006"));
    stage.Click("Item_3007");
    stage.Click("Choose_2");
    // Two units are owned, so the same item may go into a second slot, which the equal entries
    // below confirm.
    stage.Click("Item_3007");
    ASSERT_EQ(current.Items.size(), 3U);
    EXPECT_EQ(current.Items[1], current.Items[2]);
    // Items reach the current team but are not part of the saved preset, so choosing them must not
    // save.
    EXPECT_TRUE(saves.empty());
}

TEST_F(SetupTeamTest, ThePickerMarksOnlyWhatTheSlotHolds) {
    Open();
    stage.Click("InstructionButton2");
    // An empty slot is shown as a choice too: the mark sits on the entry for removing. It then
    // moves with each press and is on one entry at a time.
    EXPECT_TRUE(stage.Find("Remove/Chosen"));
    stage.Click("Item_3202");
    EXPECT_TRUE(stage.Find("Item_3202/Chosen"));
    EXPECT_FALSE(stage.Find("Remove/Chosen"));
    stage.Click("Remove");
    EXPECT_TRUE(stage.Find("Remove/Chosen"));
    EXPECT_FALSE(stage.Find("Item_3202/Chosen"));
}

TEST_F(SetupTeamTest, ATiredCatIsWarnedOfBeforeKickOff) {
    // Half of the full ten is already low enough for the warning; 6, used further down, is not.
    SetEnergy(3, 5);
    Open();
    EXPECT_EQ(energyHints, 1);
    // Closing and refilling must not start the match, and playing on must. The check at the top of
    // the loop runs before each press, so a start from either of the first two is caught.
    for (const char* button : {"CloseButton", "Refill", "Play"}) {
        EXPECT_TRUE(starts.empty());
        stage.Click("BtnStartMatch");
        stage.Click(std::string("EnergyPenaltyDialog/") + button);
        stage.WaitUntilGone("EnergyPenaltyDialog");
    }
    EXPECT_EQ(refills, 1);
    ASSERT_EQ(starts.size(), 1U);

    EXPECT_TRUE(stage.Find("Cat_3/FillEnergy"));
    SetEnergy(3, 6);
    // The button for filling up goes as soon as the energy rises, without the screen being opened
    // again.
    EXPECT_FALSE(stage.Find("Cat_3/FillEnergy"));
    starts[0].startButton->SetInteractableButtons(true);
    stage.Click("BtnStartMatch");
    // With no tired cat left, the press starts the match directly and no dialog stands in between.
    EXPECT_EQ(starts.size(), 2U);
}

TEST_F(SetupTeamTest, ACardsEnergyBarTakesTheColourOfThePenaltyThatItsCatWouldPlayWith) {
    Open();
    // Looks the bar up afresh on each call, so it reads the colour of whatever is shown after the
    // last change.
    const auto fill = [this] { return stage.Find("Cat_3/Energy/Fill")->GetComponent<Image>()->color; };
    const Color normal = *Color::Parse("#5DBB4A");
    const Color light = *Color::Parse("#FFCB3D");
    const Color heavy = *Color::Parse("#E5533D");
    EXPECT_EQ(fill(), normal) << "at full energy";
    // Half of the full ten and a fifth of it already take the lower colour.
    const std::pair<uint32_t, Color> shown[] = {{6, normal}, {5, light}, {3, light},
                                                {2, heavy},  {0, heavy}, {10, normal}};
    for (const auto& [energy, color] : shown) {
        SetEnergy(3, energy);
        EXPECT_EQ(fill(), color) << "energy " << energy;
        if (energy == 2) {
            Picture("heavy-penalty");
        }
    }
}

TEST_F(SetupTeamTest, TheTiredWarningActsOnceForTwoPressesInOneFrame) {
    SetEnergy(3, 5);
    Open();
    // Two fingers can lift in the same frame, before the dialog goes at its end.
    for (const char* button : {"CloseButton", "Refill", "Play"}) {
        stage.Click("BtnStartMatch");
        // The aim is taken once, while the dialog stands, and is used for both fingers.
        const Vec2 aim = stage.Aim(std::string("EnergyPenaltyDialog/") + button);
        for (const int finger : {1, 2}) {
            InputFeed::PointerDown(finger, aim);
        }
        stage.Step();
        // Both lifts come without a frame in between, so the second meets a dialog that has been
        // answered but not yet removed.
        for (const int finger : {1, 2}) {
            InputFeed::PointerUp(finger, aim);
        }
        stage.WaitUntilGone("EnergyPenaltyDialog");
    }
    // Each button was pressed by two fingers, yet one refill and one start are all that may come
    // of it.
    EXPECT_EQ(refills, 1);
    EXPECT_EQ(starts.size(), 1U);
}

TEST_F(SetupTeamTest, WhatThePlayerNoLongerOwnsIsReplaced) {
    // The preset names things the player does not have: the formation, the instruction and the cat
    // 999.
    user.SetPresetTeamData({{.Formation = 3106, .Instructions = {3208}, .Players = {101, 999}}});
    Open();
    stage.Click("BtnStartMatch");
    Slots expected(7, DEFAULT_SLOT);
    // The cat 101 is found in slot 0. The unknown one becomes an empty place, and the short list
    // is filled up to seven.
    expected[0] = 0;
    EXPECT_EQ(starts.at(0).team.Players, expected);
    // A missing formation is replaced by one the player can use, while a missing instruction is
    // simply dropped.
    EXPECT_EQ(starts.at(0).team.Formation, 53101U);
    EXPECT_TRUE(starts.at(0).team.Instructions.empty());
}

TEST_F(SetupTeamTest, DuringPlayTheKeeperStaysInGoal) {
    Open({.InGameTeamData = TeamOfStage(0),
          .StartMode = StartMode::InGameManage,
          .ReadOnlyMode = ReadOnlyMode::InGameManage});
    // The goal is tried from both ends, as the dragged card and as the target. Neither may move
    // the keeper.
    stage.DragOnto("Cat_0", "Cat_1");
    stage.DragOnto("Cat_1", "Cat_0");
    stage.DragOnto("Cat_6", "Cat_4");
    EXPECT_FALSE(stage.Find("ItemButton") || stage.Find("AutoSetTeam"));
    stage.Click("BtnStartMatch");
    // Just the last drag, between two field players, has changed the order.
    EXPECT_EQ(starts.at(0).playerOrder, (Slots{0, 1, 2, 3, 6, 5, 4}));
}

TEST_F(SetupTeamTest, TheManageSceneStartsTheSecondHalfOrResumes) {
    SetEnergy(3, 1);
    HeaderController headers(user, stage.game.gameTimer, stage.game.resourceLoader);
    SceneManageTeamState2::StateParam match{
        .HeaderController = &headers,
        .Title = LocalizedString("map_1_8"),
        .ManagePlayerData = SetupTeamData{{6, 5, 4, 3, 2, 1, DEFAULT_SLOT}, 0, {1}, {}},
        .Team2 = TeamOfStage(7),
        .ScoreTeam1 = 2,
        .ScoreTeam2 = 1,
        .MatchState = "first_half",
        .OnStartMatch = [this](const MatchStart& start) { starts.push_back(start); }};
    SceneManageTeam::LoadScene(match);
    stage.WaitFor("SetupTeam");
    Picture("half-time");
    EXPECT_EQ(stage.TextOf("ScorePanel/Score"), "2-1");
    // The cat in slot 3 has an energy of 1, yet this press starts the half at once: the warning
    // for tired cats does not come up in this mode.
    stage.Click("BtnStartMatch");
    EXPECT_EQ(starts.at(0).team.Players, match.ManagePlayerData->Players);

    // Clears the editable team so that the resumed one is the sole source for the second scene.
    match.ManagePlayerData.reset();
    match.ResumePlayerData = TeamOfStage(0);
    match.ResumePlayerData->instruction = {static_cast<uint32_t>(user.GetUniqueData().at(1).Unique.Value)};
    match.ReadOnlyMode = ReadOnlyMode::All;
    match.Resume = true;
    SceneManageTeam::LoadScene(match);
    // The first scene has a team screen as well, so waiting for that name could end at once on the
    // old one. The empty item section belongs to the resumed view.
    stage.WaitFor("ItemSection/None");
    Picture("resume");
    EXPECT_TRUE(stage.Find("InstructionButton"));
    EXPECT_FALSE(stage.Find("InstructionButton2"));
    stage.Click("BtnStartMatch");
    // Resuming changes nothing, so the start carries an empty team with formation 0 and not a copy
    // of the one on show.
    EXPECT_TRUE(starts.at(1).team.Players.empty());
    EXPECT_EQ(starts.at(1).team.Formation, 0U);
}

// The language is read from the parameter while the fixture is being built, as the stage needs it
// from the start.
class SetupTeamLooks : public testing::WithParamInterface<Language>, public SetupTeamTest {
protected:
    SetupTeamLooks() : SetupTeamTest(GetParam()) {}
};

TEST_P(SetupTeamLooks, EveryViewIsReadable) {
    SetEnergy(3, 2);
    Open();
    Picture("own");
    stage.Click("ItemButton");
    stage.Click("Item_3001");
    Picture("items");
    stage.Click("OpponentDetail");
    Picture("opponent");
    // The opponent's page must hide the tools for changing a team, including an inventory panel
    // that was open before.
    EXPECT_FALSE(stage.Find("TeamPower") || stage.Find("InventoryPanel"));
    stage.Click("Cat_0/SmallSlot");
    Picture("their-keeper");
    stage.Click("CatDetailDialog/CloseButton");
    stage.Click("PlayerDetail");
    // On the player's own page a short press opens the picker for another cat, so the details take
    // a long one.
    stage.Hold("Cat_0/SmallSlot");
    stage.Click("CatDetailDialog/CloseButton");
    stage.Click("FormationButton");
    Picture("formations");
    stage.Click("InventoryPanel/CloseButton");
    stage.Click("BtnStartMatch");
    Picture("tired");
    stage.Click("EnergyPenaltyDialog/CloseButton");
    // Opens the screen again for editing a preset, where there is no match and therefore no button
    // to start one.
    Open({.PageMode = PageMode::PresetTeam});
    Picture("preset");
    EXPECT_FALSE(stage.Find("BtnStartMatch"));
}

INSTANTIATE_TEST_SUITE_P(Languages, SetupTeamLooks, testing::Values(Language::en, Language::th));

class SetupTeamFits : public testing::WithParamInterface<std::tuple<Language, Vec2i>>, public SetupTeamTest {
protected:
    SetupTeamFits() : SetupTeamTest(std::get<0>(GetParam()), {.size = std::get<1>(GetParam())}) {}
};

TEST_P(SetupTeamFits, TheSavedNoteTakesOneLineAndThePickersTitleClearsItsCloseButton) {
    Open({.PageMode = PageMode::PresetTeam});
    Picture("preset");
    const Handle<Text> note = stage.Find("SavedNote/Note")->GetComponent<Text>();
    // The carets before the first and after the last character share a height exactly when the
    // text has not wrapped between them.
    EXPECT_EQ(note->CaretAt(0).min.y, note->CaretAt(note->CharacterCount()).min.y) << note->GetText();

    Open();
    Picture("own");
    // Every card, its name plate too, stays within the pitch's lines: past them it hangs over the edge.
    const Handle<Node> pitch = stage.Find("Board/Pitch");
    const Rect pitchRect = ScreenBounds(*pitch);
    // Converts margins given in the pitch's own units to pixels. On a pitch 560 units high that is
    // drawn 280 pixels high, 52 and 28 would become 26 and 14.
    const Vec2 lines = Vec2(52, 28) * pitchRect.size.y / pitch->Size().y;
    const Rect lawn{pitchRect.min + lines, pitchRect.size - 2.0F * lines};
    // The rows spread with the pitch, which reaches down the whole height at 4:3 too: the outer cards stand
    // as near the lines as on a 16:9 screen, with no wide band of bare grass above or below them.
    float highest = lawn.min.y;
    // Both marks start at the opposite edge of the lawn, so the first card replaces them. Without
    // any card they would stay there and the checks on the gaps would fail.
    float lowest = lawn.Max().y;
    for (const Handle<Node>& card : stage.Find("Players")->Children()) {
        for (const std::string_view part : {"SmallSlot", "Plate"}) {
            const Rect drawn = ScreenBounds(*card->Find(part));
            EXPECT_EQ(drawn.Intersect(lawn), drawn) << card->name << " " << part << " leaves the pitch";
            highest = std::max(highest, drawn.Max().y);
            lowest = std::min(lowest, drawn.min.y);
        }
    }
    // The top edge is the greater y. The gap above the highest card, and likewise the one below
    // the lowest, has to stay under 8 percent of the lawn's height.
    EXPECT_LT(lawn.Max().y - highest, lawn.size.y * 0.08F);
    EXPECT_LT(lowest - lawn.min.y, lawn.size.y * 0.08F);
    const Rect body = ScreenBounds(*stage.Find("SetupTeam/Body"));
    // The pitch may fall short of the body's height by less than two and a half times the row of
    // tools.
    EXPECT_GT(pitchRect.size.y, (body.size.y - ScreenBounds(*stage.Find("Board/Tools")).size.y * 2.5F));

    stage.Click("FormationButton");
    // The longest of the formations' names.
    stage.Click("Item_3103");
    Picture("formations");
    const Handle<Node> name = stage.Find("InventoryPanel/Detail/Name");
    const Handle<Text> title = name->GetComponent<Text>();
    // The button's corner is brought into the title's own coordinates, because the caret positions
    // it is compared with are given there.
    const Vec2 button = ScreenToLocal(*name, ScreenBounds(*stage.Find("InventoryPanel/CloseButton")).min);
    // Clear by a finger's breadth, so that the button doesn't seem to sit on the words.
    EXPECT_LT(title->CaretAt(title->CharacterCount()).Max().x + 24, button.x) << title->GetText();
}

// Runs every language on every screen, three times five, so fifteen runs in all.
INSTANTIATE_TEST_SUITE_P(Screens, SetupTeamFits,
                         testing::Combine(testing::Values(Language::en, Language::th, Language::ja),
                                          testing::Values(Vec2i(1280, 720), Vec2i(1920, 1080),
                                                          Vec2i(800, 600), Vec2i(1024, 768),
                                                          Vec2i(1176, 664))));

}  // namespace
}  // namespace qf
