/*
 * Checks the window that fuses two cats, with optional items, for fusion points. A test opens it
 * with a small fixed inventory, fills the two cat places and the item row by clicks or direct
 * calls, and reads back the price, the guide line, the charts and the state of the fuse button.
 * Both places need a cat before a price shows, and the first cat's rank decides which cats are
 * offered for the second. The closing test takes pictures in Thai and Japanese.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "cats/fusion/cat_fusion.h"
#include "cats/fusion/upgrade_hub.h"
#include "data/formulas/power.h"
#include "engine/canvas/text.h"
#include "tests/support/game_stage/game_stage.h"

namespace qf {
namespace {

// The id and the name follow from the slot, so cats of equal rank stay distinct. Every stat is 10,
// which lets a test make one figure stand out by changing a single stat.
UserData::CatData Cat(uint32_t slot, uint32_t rank) {
    wire::Cat cat;
    cat.id = 100 + slot;
    cat.name = "Cat" + std::to_string(slot);
    cat.rank = rank;
    cat.level = 1;
    cat.stats = std::vector<uint32_t>(CAT_STAT_COUNT, 10);
    return {cat, slot};
}

// Looks the entry up in the current database, so it is called after a stage has been built.
UserData::ItemData Item(uint32_t id, uint32_t slot, uint32_t quantity) {
    return {Utility::CurrentDatabase().MapIdToItemEntry(id), slot, quantity};
}

class CatFusionTest : public testing::Test {
protected:
    Handle<UICatFusion> Open() {
        const Handle<UICatFusion> window = stage.Open<UICatFusion>("CatFusion");
        // Three cats share rank 3, which leaves two partners once one is placed. Ranks 4 and 20
        // are there to be filtered out, and the one stack holds four units.
        window->Setup({.catData = {Cat(0, 3), Cat(1, 3), Cat(2, 3), Cat(3, 4), Cat(4, 20)},
                       .itemData = {Item(1006, 0, 4)}});
        return window;
    }

    GameStage stage;
};

TEST_F(CatFusionTest, TheCostIsFourPointsARankAndOneAnItemAndTheSecondCatMatchesTheFirst) {
    const Handle<UICatFusion> window = Open();
    stage.Click("Materials/Detail#0/Portrait");
    EXPECT_EQ(stage.FindAll("CatSelectionWindow/CatInventorySlot").size(), 4U);  // rank 20 is never offered
    // Choosing through a direct call leaves the selection window open, so the test removes it
    // before clicking behind it.
    window->OnSelectCat(0, Cat(0, 3));
    stage.Find("CatSelectionWindow")->Destroy();
    stage.StepSeconds(0.2F);
    EXPECT_TRUE(stage.Find("Ring/Guide1"));
    // One cat gives no price yet, and the button stays off.
    EXPECT_EQ(stage.TextOf("Cost/Amount"), "0");
    EXPECT_FALSE(stage.Find("FuseButton")->GetComponent<ButtonManager>()->IsInteractable());

    stage.Click("Materials/Detail#1/Portrait");
    EXPECT_EQ(stage.FindAll("CatSelectionWindow/CatInventorySlot").size(), 2U);  // rank 3, not the first
    // Clicking an entry closes the choice the normal way, so nothing has to be destroyed here.
    stage.Click("CatSelectionWindow/CatInventorySlot");
    window->SelectUsedItem(0);
    window->SelectUsedItem(0);
    // Four points for each rank make 4 x 3 = 12, and two items add 2.
    EXPECT_EQ(stage.TextOf("Cost/Amount"), "14");
    EXPECT_TRUE(stage.Find("FuseButton")->GetComponent<ButtonManager>()->IsInteractable());

    stage.Click("Items/Add");
    EXPECT_EQ(stage.TextOf("ItemSelectionWindow/Slot/Quantity"), "2");  // the stack of four, less two

    stage.Find("ItemSelectionWindow")->Destroy();
    stage.StepSeconds(0.2F);
    stage.Click("Materials/Detail#1/Portrait");  // a placed cat leaves at once
    // With one cat left the price is back at 0, as before the second was placed.
    EXPECT_EQ(stage.TextOf("Cost/Amount"), "0");
}

TEST_F(CatFusionTest, ACatsNameShowsAsThePlayerTypedIt) {
    const Handle<UICatFusion> window = Open();
    UserData::CatData named = Cat(0, 3);
    named.cat.name = "<b>Pip</b>";
    window->OnSelectCat(0, named);
    stage.StepSeconds(0.2F);
    const Handle<Node> label = stage.Find("=" + named.cat.name);
    ASSERT_TRUE(label);
    // Were the tags taken as markup, three characters would be laid out instead of ten. The name
    // is plain ASCII, so its size in bytes equals its number of characters.
    EXPECT_EQ(label->GetComponent<Text>()->CharacterCount(), named.cat.name.size());
}

TEST_F(CatFusionTest, AnEmptyCardAsksForACatAndAChosenOneShowsItsFigures) {
    const Handle<UICatFusion> window = Open();
    EXPECT_TRUE(stage.Shows(stage.TextOf("Materials/Detail#0/Portrait/Empty/Caption")));
    EXPECT_FALSE(stage.Find("Materials/Detail#0/Chart/Values"));  // an empty card shows no figures
    UserData::CatData cat = Cat(0, 3);
    // With all stats equal the chart's corners could be mixed up unnoticed; raising this one sets
    // the goalkeeper figure apart from the striker figure.
    cat.cat.stats[static_cast<size_t>(CatStatType::SAVING)] = 200;
    window->OnSelectCat(0, cat);
    stage.StepSeconds(0.2F);
    EXPECT_FALSE(stage.Find("Materials/Detail#0/Portrait/Empty"));
    const std::array<float, 6> chart = CombineData::NormalizeStatsToRadarChart(cat.cat.stats);
    // The label shows the chart's fraction as a rounded percentage, and index 3 is the goalkeeper
    // corner.
    EXPECT_EQ(stage.TextOf("Materials/Detail#0/Chart/Values/gk"),
              std::to_string(std::lround(chart[3] * 100)));
    EXPECT_NE(stage.TextOf("Materials/Detail#0/Chart/Values/gk"),
              stage.TextOf("Materials/Detail#0/Chart/Values/st"));
    // Clearing must take the figures away again, not leave those of the last cat.
    window->ClearSelectedCat(0);
    stage.StepSeconds(0.2F);
    EXPECT_FALSE(stage.Find("Materials/Detail#0/Chart/Values"));
}

TEST_F(CatFusionTest, FuseSaysThatFusionIsNotOpenAndSpendsNothing) {
    const Handle<UICatFusion> window = Open();
    window->OnSelectCat(0, Cat(0, 3));
    stage.StepSeconds(0.2F);
    // Keeps the line as shown, so the check needs a change of text but no fixed wording.
    const std::string choose = stage.TextOf("Ring/Guide1");
    window->OnSelectCat(1, Cat(1, 3));
    stage.StepSeconds(0.2F);
    EXPECT_NE(stage.TextOf("Ring/Guide1"), choose);  // the line now says what comes next

    // Short of points: the shortfall dialog, as for any price; closing it gives the button back.
    const Handle<ButtonManager> fuse = stage.Find("Side/FuseButton")->GetComponent<ButtonManager>();
    // Two cats of rank 3 without items cost 12, so 11 falls short by exactly one.
    stage.game.userData.SetCurrency(CurrencyType::Fusion, 11);
    stage.Click("Side/FuseButton");
    stage.StepSeconds(0.3F);
    EXPECT_TRUE(stage.Shows("You don't have enough Fusion Cells."));
    // The button is off while the dialog is up, which prevents a second press from opening
    // another.
    EXPECT_FALSE(fuse->IsInteractable());
    stage.Click("CloseButton");
    stage.StepSeconds(0.3F);
    EXPECT_TRUE(fuse->IsInteractable());

    // Enough for the price, so the click gets past the points check to the second message; the
    // unchanged 1500 shows that nothing was charged.
    stage.game.userData.SetCurrency(CurrencyType::Fusion, 1500);
    stage.Click("Side/FuseButton");
    stage.StepSeconds(0.3F);
    EXPECT_TRUE(stage.Shows("Cat fusion isn't open yet. Your cats and fusion points stay as they are."));
    EXPECT_EQ(stage.game.userData.GetCurrency(CurrencyType::Fusion), 1500);
    stage.Picture("fuse-not-open");
}

TEST_F(CatFusionTest, TheAddButtonGoesWithTheFifthItemAndComesBack) {
    const Handle<UICatFusion> window = Open();
    // The row takes five items. The button has to be there before each of them and gone after the
    // last.
    for (int item = 0; item < 5; ++item) {
        EXPECT_TRUE(stage.Find("Items/Add"));
        window->SelectUsedItem(0);
    }
    EXPECT_FALSE(stage.Find("Items/Add"));
    stage.StepSeconds(0.3F);
    // Clicking a placed item takes it out again; removing one from the middle leaves four and
    // frees a place for the button.
    stage.Click(stage.FindAll("Items/ItemSlot").at(2));
    EXPECT_EQ(window->GetUsedItem().size(), 4U);
    EXPECT_TRUE(stage.Find("Items/Add"));
}

TEST_F(CatFusionTest, EachChartsHelpButtonExplainsTheChart) {
    Open();
    // One button belongs to a cat's card, the other to the side panel. The dialog must be gone
    // after each round, or the next one could find the old dialog.
    for (const char* help : {"Materials/Detail#0/ChartHelp", "Side/ChartHelp"}) {
        stage.Click(help);
        stage.StepSeconds(0.3F);
        const Handle<Node> dialog = stage.Find("CatRadarChartInfoDialog");
        ASSERT_TRUE(dialog) << help;
        EXPECT_TRUE(stage.Shows(stage.TextOf("CatRadarChartInfoDialog/Explanation"))) << help;
        stage.Picture("chart-help");
        stage.Click("CatRadarChartInfoDialog/CloseButton");
        stage.StepSeconds(0.3F);
        EXPECT_FALSE(stage.Find("CatRadarChartInfoDialog")) << help;
    }
}

TEST(CatFusionLook, InThaiAndJapanese) {
    for (const Language language : {Language::th, Language::ja}) {
        GameStage stage(language);
        const Handle<UICatFusion> window = stage.Open<UICatFusion>("CatFusion");
        window->Setup({.catData = {Cat(0, 3), Cat(1, 3)}, .itemData = {Item(1006, 0, 3)}});
        // Fills both places and an item directly, then supplies a preview by hand, since no server
        // answers here. ClearUI afterwards gives the empty look from the same window.
        window->OnSelectCat(0, Cat(0, 3));
        window->OnSelectCat(1, Cat(1, 3));
        window->SelectUsedItem(0);
        window->OnPreviewResult(std::vector<uint32_t>(CAT_STAT_COUNT, 10), {40, 60, 80});  // a short list too
        stage.StepSeconds(0.5F);
        stage.Picture(language == Language::th ? "fusion-thai" : "fusion-japanese");
        window->ClearUI();
        stage.StepSeconds(0.5F);
        stage.Picture(language == Language::th ? "empty-thai" : "empty-japanese");
        const Handle<UIUpgrade> hub = stage.Open<UIUpgrade>("Upgrade");
        hub->Setup({});
        stage.StepSeconds(0.5F);
        stage.Picture(language == Language::th ? "hub-thai" : "hub-japanese");
    }
}

}  // namespace
}  // namespace qf
