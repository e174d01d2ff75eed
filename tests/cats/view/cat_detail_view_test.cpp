/*
 * Drives the cat detail window by clicking named nodes on a stage, then checks what the window
 * shows, what it tells the scene and what it requests. Open hands the window callbacks that write
 * into sceneSlot and trigger, so a test reads the scene's side from these two fields. Tests that
 * change the player's data edit it through user and then raise the matching update call, which
 * gives the window its cue to refresh. CatDetailViewIn repeats one long scenario in three
 * languages.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "cats/selection/energy_refill_window.h"
#include "cats/view/cat_detail_view.h"
#include "engine/canvas/text.h"
#include "net/wire/requests.h"
#include "tests/support/game_stage/game_stage.h"
#include "tests/support/request_recorder.h"

namespace qf {

namespace {

class CatDetailViewTest : public testing::Test {
protected:
    // The language has to arrive with construction because the stage is built from it, which is
    // why the parameterised fixture below passes its parameter up here.
    explicit CatDetailViewTest(Language language = Language::en) : stage(language) {}

    // The model callback answers at once with a null model, so no test here waits for a cat to be
    // built. The other callbacks capture the fixture and write into its fields when the window
    // calls them.
    Handle<UICatDetailView> Open(uint32_t slot) {
        const Handle<UICatDetailView> view = stage.Open<UICatDetailView>("CatDetailView");
        view->Setup({
            .catSlot = slot,
            .createCatModel = [](const auto&, const CharacterBuilder::OnCat& built) { built(nullptr); },
            .updateCurrentSlot = [this](uint32_t shown) { sceneSlot = shown; },
            .SetAnimation = [this](const ModelAnimParam& param) { trigger = param.anim; },
        });
        return view;
    }

    GameStage stage;
    test::RequestRecorder requests;
    // A reference into stage, so stage has to stay declared above it.
    UserData& user = stage.game.userData;
    uint32_t sceneSlot = 0;
    std::string trigger;
};

TEST_F(CatDetailViewTest, StepsWrapAndATiredCatIsSad) {
    user.EditCat(11).cat.equipments = {{1, 3}, {}, {}, {}, {}, {}};
    Open(0);
    EXPECT_EQ(trigger, "");
    stage.Click("PreviousButton");
    // Stepping back from slot 0 wraps to 11, the last cat, and the one step forward at the end
    // wraps to 0 again.
    EXPECT_EQ(sceneSlot, 11U);
    EXPECT_EQ(trigger, "Sad");
    stage.Step(2);
    stage.Picture("detail");
    stage.Click("ShowStatsButton");
    stage.Picture("stats");
    stage.Click("NextButton");
    EXPECT_EQ(sceneSlot, 0U);
}

TEST_F(CatDetailViewTest, TheRankDecidesTheUpgradeButtons) {
    Open(0);
    // Rank 14 can still rank up, 15 has to ascend instead, and 20 offers neither, so the two
    // buttons are never expected together.
    const std::tuple<uint32_t, bool, bool> cases[]{{14, true, false}, {15, false, true}, {20, false, false}};
    for (const auto& [rank, ranksUp, ascends] : cases) {
        user.EditCat(0).cat.rank = rank;
        // Editing the data alone raises no event; this call tells the open window to look at the
        // cat again before the buttons are checked.
        user.InvokeOnUpdateIndividualCat(user.GetCatData().front());
        EXPECT_EQ(static_cast<bool>(stage.Find("UpRankButton")), ranksUp) << rank;
        EXPECT_EQ(static_cast<bool>(stage.Find("AscensionButton")), ascends) << rank;
    }
}

TEST_F(CatDetailViewTest, TheSceneFollowsWhenTheFirstCatIsDiscarded) {
    Open(0);
    stage.Click("DiscardButton");
    stage.Click("Confirm");
    // The test carries out the removal itself after the confirmation, then announces it. The cats
    // behind the gap have moved, so the slot last given to the scene must still lead to the cat
    // whose name the window shows.
    user.RemoveCatSlot(0);
    user.InvokeOnUpdateCat();
    EXPECT_EQ(user.GetCatData().at(sceneSlot).cat.name, stage.TextOf("CatName"));
}

TEST_F(CatDetailViewTest, ANameMayNotBeEmpty) {
    Open(0);
    stage.Click("RenameButton");
    stage.Type("NameField", "x");
    stage.Picture("rename");
    const auto confirm = stage.Find("Confirm")->GetComponent<ButtonManager>();
    EXPECT_TRUE(confirm->IsInteractable());
    // Removes the single typed letter, so the same button goes from usable to blocked without the
    // dialog being reopened.
    stage.Press(Key::Backspace);
    EXPECT_FALSE(confirm->IsInteractable());
}

class CatDetailViewIn : public CatDetailViewTest, public testing::WithParamInterface<Language> {
protected:
    CatDetailViewIn() : CatDetailViewTest(GetParam()) {}
};

TEST_P(CatDetailViewIn, TheDialogsNameTheCatAndTheOutfitsLeaveOutTheWornOne) {
    Open(0);
    stage.Click("RenameButton");
    stage.StepSeconds(0.5F);
    stage.Picture("rename");
    EXPECT_EQ(stage.TextOf("NameField"), "Mochi");
    stage.Click("CatRenameDialog(Clone)/CloseButton");

    stage.Click("DiscardButton");
    stage.StepSeconds(0.5F);
    stage.Picture("discard");
    EXPECT_NE(stage.TextOf("ConfirmDialog(Clone)/Content").find("Mochi"), std::string::npos);
    stage.Click("ConfirmDialog(Clone)/Cancel");
    stage.WaitUntilGone("ConfirmDialog(Clone)");
    // Opening and leaving both dialogs must not have sent anything.
    EXPECT_TRUE(requests.Take().empty());

    // Wearing 4001 takes it out of the list, which leaves the other built-in outfit in front.
    user.SetOutfitId(4001);
    stage.Click("OutfitButton");
    stage.StepSeconds(0.5F);
    stage.Picture("outfits");
    // The built-in one that is not worn, then the one the player owns, each by its name.
    const auto outfits = stage.FindAll("OutfitSelectionWindow(Clone)/Content/CatSlot(Clone)");
    ASSERT_EQ(outfits.size(), 2U);
    const std::map<Language, std::string> homeKit{
        {Language::en, "Home Kit"}, {Language::th, "ชุดเหย้า"}, {Language::ja, "ホームユニフォーム"}};
    const auto names = stage.FindAll("OutfitSelectionWindow(Clone)/Content/CatSlot(Clone)/Name");
    ASSERT_EQ(names.size(), 2U);
    EXPECT_EQ(names.front()->GetComponent<Text>()->GetText(), homeKit.at(GetParam()));
    const std::string owned = names.back()->GetComponent<Text>()->GetText();
    // A raw text key would pass as a non-empty name, so that prefix is ruled out too.
    EXPECT_FALSE(owned.empty() || owned.starts_with("item_name_")) << owned;
    stage.Click(outfits.front());
    stage.WaitUntilGone("OutfitSelectionWindow(Clone)");
    // The outfit code travels as two bytes, low one first: 54000 is 210 * 256 + 240, so the
    // request carries 240 and then 210.
    EXPECT_EQ(requests.Take(), (std::vector<test::RequestRecorder::Request>{
                                   {wire::request::ChangeTeamOutfit::KIND.id, 54000 & 0xFF, 54000 >> 8}}));
}

// The language becomes the suffix of the test's name, which googletest requires to be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(, CatDetailViewIn, testing::Values(Language::en, Language::th, Language::ja),
                         [](const auto& run) { return std::string(EnumName(run.param)); });

TEST_F(CatDetailViewTest, TheEnergyButtonSparesAFullCatAndThePlainItemListFeedsItAnyway) {
    const Handle<UICatDetailView> view = Open(0);
    // Guards the premise: with less energy the notice expected below would prove nothing.
    ASSERT_EQ(user.GetCatSlotEnergy(0), 10U);
    stage.Click("EnergyButton");
    stage.Click("EnergySlot(Clone)");
    stage.WaitFor("NoticeDialog(Clone)");
    EXPECT_TRUE(requests.Take().empty());
    stage.Click("NoticeDialog(Clone)/CloseButton");
    stage.Click("RefillEnergySelectionWindow(Clone)/CloseButton");

    // Called directly on the window, this route opens the plain item list, which sends the request
    // even though the cat still has its 10 energy.
    view->CreateRefillCatEnergyWindow();
    stage.StepSeconds(0.5F);
    stage.Picture("energy-items");
    const ItemEntries energyItems = SelectInventoryHelper::EnergyItemsOf(user.GetItemData());
    const auto slots = stage.FindAll("ItemSelectionWindow(Clone)/Content/Slot(Clone)");
    ASSERT_EQ(slots.size(), energyItems.size());
    // The list starts with the latest stack.
    const uint32_t latest = std::ranges::max(energyItems, {}, &ItemSelectionEntry::slot).slot;
    stage.Click(slots.front());
    stage.WaitUntilGone("ItemSelectionWindow(Clone)");
    EXPECT_EQ(
        requests.Take(),
        (std::vector<test::RequestRecorder::Request>{{wire::request::UseItemEnergy::KIND.id, 0, latest}}));
}

}  // namespace

}  // namespace qf
