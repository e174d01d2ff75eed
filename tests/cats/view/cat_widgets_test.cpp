/*
 * Checks the small cat widgets: the card, the popup with a cat's details and the text of a stat.
 * Prefabs are shown on a stage, set up with hand-made data and then searched by node path, so a
 * part counts as hidden when its node can't be found. The card's visibility rules run from a table
 * of Sides, while clicks and holds are recorded as words in one string whose order is compared at
 * the end.
 */
#include <gtest/gtest.h>

#include "cats/view/cat_detail_dialog.h"
#include "cats/view/cat_profile_card.h"
#include "cats/view/cat_widgets.h"
#include "tests/support/game_stage/game_stage.h"

namespace qf {

namespace {

// One row of the visibility table: the first two flags go into the card, the last two say what
// must then be seen. Strength here covers both the energy and the stars.
struct Sides {
    bool isOpponent;
    bool isArena;
    bool showsName;
    bool showsStrength;
};

class CatCardTest : public testing::TestWithParam<Sides> {
protected:
    Handle<UICatProfile> NewCard() { return stage.Show("Prefabs/CatCard")->GetComponent<UICatProfile>(); }

    GameStage stage;
};

TEST_P(CatCardTest, AnOpponentShowsNoNameAndItsStrengthOnlyInTheArena) {
    const Sides sides = GetParam();
    const Handle<UICatProfile> card = NewCard();
    card->Setup(
        {.name = "Mochi",
         .rank = 7,
         .loadImage =
             [&](const SpriteSetter& set) { stage.game.resourceLoader.LoadCatImage(0, 0, 0, card, set); },
         .isOpponent = sides.isOpponent,
         .isArena = sides.isArena,
         .energy = 4});
    stage.StepSeconds(0.5F);
    stage.Picture("card");
    EXPECT_EQ(static_cast<bool>(stage.Find("CatCard(Clone)/Name")), sides.showsName);
    EXPECT_EQ(static_cast<bool>(stage.Find("CatCard(Clone)/Energy")), sides.showsStrength);
    // The plate backs the name and the strength, so it goes away only when both are hidden.
    EXPECT_EQ(static_cast<bool>(stage.Find("CatCard(Clone)/Plate")), sides.showsName || sides.showsStrength);
    // Rank 7 is drawn as two stars; a hidden strength leaves no star nodes at all.
    EXPECT_EQ(stage.FindAll("CatCard(Clone)/Rank/Star(Clone)").size(), sides.showsStrength ? 2U : 0U);
    if (sides.showsName) {
        EXPECT_EQ(stage.TextOf("CatCard(Clone)/Name"), "Mochi");
    }
}

// Covers the four combinations of opponent and arena. Your own cat shows everything in both
// places, and an opponent outside the arena shows nothing.
INSTANTIATE_TEST_SUITE_P(, CatCardTest,
                         testing::Values(Sides{false, false, true, true}, Sides{false, true, true, true},
                                         Sides{true, false, false, false}, Sides{true, true, false, true}));

TEST(CatCard, AClickGoesToOnClickOrElseToTheCallbackWithThePictureAndAHoldToItsOwnAction) {
    GameStage stage;
    std::string calls;
    const Ref<Sprite> ball = Assets::Get<Sprite>("ui/loading/ball");
    const auto card = stage.Show("Prefabs/CatCard")->GetComponent<UICatProfile>();
    // Without an onClick, a click runs callback and passes it a setter for the slot's picture; the
    // sprite check after the click proves that the setter reaches the slot.
    card->Setup({.name = "Mochi",
                 .rank = 1,
                 .callback = [&](const SpriteSetter& set) { set(ball), calls += "callback "; },
                 .holdCallback = [&] { calls += "hold "; },
                 .loadImage = [&](const SpriteSetter&) { calls += "load "; }});
    stage.Click("CatCard(Clone)/Slot");
    EXPECT_EQ(stage.Find("CatCard(Clone)/Slot")->GetComponent<SlotScript>()->GetImage()->sprite, ball);
    stage.Hold("CatCard(Clone)/Slot");
    // Set up a second time on the same card with both handlers given: onClick wins, and callback
    // must stay silent. No loadImage is passed, so "load" appears once in the final string.
    card->Setup({.name = "Mochi",
                 .rank = 1,
                 .callback = [&](const SpriteSetter&) { calls += "unused "; },
                 .onClick = [&] { calls += "click"; }});
    stage.Click("CatCard(Clone)/Slot");
    EXPECT_EQ(calls, "load callback hold click");
}

TEST(CatPopup, EveryWornPieceShowsWhereverItSitsAndAnOpponentShowsNoEnergy) {
    struct Case {
        std::vector<wire::CatEquipment> equipment;
        bool isOpponent;
        std::size_t slots;
    };
    // An empty pair of braces is a place with nothing worn. In the first row the only piece sits
    // in the middle, so a popup that stopped at the first empty place would show 0 slots, not 1.
    const Case cases[]{
        {{{}, {2, 7}, {}}, false, 1},
        {{{}, {}, {}}, false, 0},
        {{}, true, 0},
        {{{1, 3}, {}, {4, 18}}, true, 2},
    };
    for (const auto& [equipment, isOpponent, slots] : cases) {
        // A fresh stage for each row keeps an earlier popup's slots out of the count.
        GameStage stage;
        const auto popup = stage.Show("Prefabs/Dialogs/CatDetailDialog")->GetComponent<UICatDetailDialog>();
        CatDetail cat = CatDetail::Of(stage.game.userData.GetCatData().front());
        cat.equipment = equipment;
        // An opponent's cat has no slot in the player's own list, so the slot is cleared along
        // with setting the mode.
        cat.slot = isOpponent ? std::nullopt : cat.slot;
        cat.modeOpponent = isOpponent;
        popup->Setup(cat);
        stage.Step();
        EXPECT_EQ(stage.FindAll("Worn/Slot(Clone)").size(), slots);
        EXPECT_EQ(static_cast<bool>(stage.Find("NoEquipment")), slots == 0);
        EXPECT_EQ(static_cast<bool>(stage.Find("EnergyBar")), !isOpponent);
        EXPECT_EQ(static_cast<bool>(stage.Find("EnergyButton")), !isOpponent);
    }
}

TEST(CatStats, ABonusFromEquipmentFollowsTheStatInGreen) {
    EXPECT_EQ(UICatStatsScrollView::GetStatString(1234, 56), "1,234<color=#2B9667>+56</color>");
    // A bonus of zero adds neither "+0" nor an empty colour tag.
    EXPECT_EQ(UICatStatsScrollView::GetStatString(1234, 0), "1,234");
}

}  // namespace

}  // namespace qf
