/*
 * Follows rewards from the server's result to the rows, the popup and the enlarged view of a
 * single reward, and checks the price test of the shop at the end. Results are turned into rows
 * first, which drops what is empty or unknown, and the popup then makes a slot for each usable
 * row. The popup is created through a callback, so the tests step the stage before they look for
 * it.
 */
#include <gmock/gmock.h>

#include "core/state/services.h"
#include "lobby/rewards/reward_view.h"
#include "shop/checks/currency_check.h"
#include "tests/support/game_stage/game_stage.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::Field;

// Deriving from Lifetime lets a test pass itself as the owner of the popups that it creates.
class RewardTest : public testing::Test, public Lifetime {
protected:
    GameStage stage;
    const Database& database = stage.game.database;
};

TEST_F(RewardTest, RowsSkipEmptyAmountsAndUnknownUniques) {
    // Amounts left out are zero and get no row, and the unique 99999 is not in the database. Four
    // rows remain.
    const wire::RewardResult result{.gold = 100, .ticket_sweep = 2, .fusion = 1, .unique = {{99999}, {3104}}};
    const auto image = [](const char* key) { return Field(&RewardData::Image, key); };
    // Checks the number and the order too: fusion comes before the sweep tickets although the
    // result names it after them.
    EXPECT_THAT(Utility::CreateRewardDataFromRewardResult(result, database),
                ElementsAre(image("gold_free"), image("fusion"), image("ticket_sweep"), image("item_3104")));
    // An item's id has to be a number in text form, so a word is refused with an exception and not
    // turned into an empty row.
    EXPECT_ANY_THROW(
        Utility::CreateRewardDataFromRewardDetail({{.Type = RewardTypeRaw::ITEM, .Id = "fish"}}));
}

TEST_F(RewardTest, ThePopupShowsEveryKindAndReportsItsClosingOnce) {
    // Uses a cat that the player owns, so that the popup can find it in the user data.
    const wire::Cat cat = stage.game.userData.GetCatData().front().cat;
    const wire::RewardResult result{.gold = 20,
                                    .silver = 1500,
                                    .items = {{2002, 3}},
                                    .unique = {{6301}},
                                    .furnitures = {{10010, 1}},
                                    .equipments = {{1, 2, 1}},
                                    .cats = {{.id = cat.id, .name = "outdated"}}};
    // Captured by reference in the callbacks, so it has to outlive the popup's closing.
    int closings = 0;
    UIReward::Create(stage.game.resourceLoader, this, [&](const Handle<UIReward>& popup) {
        popup->Setup(database, result, [&] { ++closings; });
    });
    // Time for the popup to be created and to finish its entrance before the slots are counted.
    stage.StepSeconds(1);
    stage.Picture("popup");
    // One slot for each of the seven kinds in the result, whatever the amount: 1500 silver is
    // still one slot.
    EXPECT_EQ(stage.FindAll("GetRewardTemplate/Slot").size(), 7U);
    // The cat carries an old name in the result. The popup has to prefer what the player's own
    // data says.
    EXPECT_FALSE(stage.Shows("outdated"));

    stage.Click("Collect");
    stage.WaitUntilGone("GetRewardTemplate");
    // Read after the popup has gone, so a second report during its closing would be counted as
    // well.
    EXPECT_EQ(closings, 1);
}

TEST(RewardDetail, ATappedRewardShowsItsPictureLargeWithItsCount) {
    struct Case {
        Language language;
        Vec2i size;
        const char* picture;
    };
    // Each case gets a fresh stage, because language and screen size are fixed when the stage is
    // made.
    for (const Case& shown :
         {Case{Language::en, {1280, 720}, "english"}, Case{Language::th, {1280, 720}, "thai"},
          Case{Language::ja, {800, 600}, "japanese-800x600"}}) {
        GameStage stage(shown.language, {.size = shown.size});
        const wire::RewardResult result{.gold = 20, .equipments = {{1, 3, 1}}};
        // A plain TEST has no Lifetime to offer, hence the owner that does not end. The empty
        // closing callback has to be accepted too.
        UIReward::Create(stage.game.resourceLoader, Owner::Forever(), [&](const Handle<UIReward>& popup) {
            popup->Setup(stage.game.database, result, {});
        });
        stage.StepSeconds(1);
        stage.Click("GetRewardTemplate/Slot");  // the gold
        stage.WaitFor("DetailDialog/Slot");
        stage.StepSeconds(0.5F);
        // The gold amount of 20 appears behind a multiplication sign. The case's picture name is
        // added to a failure, since the loop runs the same checks three times.
        EXPECT_EQ(stage.TextOf("DetailDialog/About/Amount"), "\u00D7 20") << shown.picture;
        EXPECT_EQ(stage.TextOf("DetailDialog/TitleText"), stage.game.database.GetText("gold"))
            << shown.picture;
        stage.Picture(std::string("gold-") + shown.picture);
        stage.Click("DetailDialog/CloseButton");
        // The enlarged view has to be gone before the next press, or it would still lie over the
        // slots.
        stage.WaitUntilGone("DetailDialog");

        stage.Click(stage.FindAll("GetRewardTemplate/Slot").at(1));  // one piece: no count, and its stars
        stage.WaitFor("DetailDialog/Slot");
        stage.StepSeconds(0.5F);
        // A count of one is left out entirely, not shown as one.
        EXPECT_FALSE(stage.Find("DetailDialog/About/Amount")) << shown.picture;
        EXPECT_TRUE(stage.Find("DetailDialog/About/Stars")) << shown.picture;
        stage.Picture(std::string("equipment-") + shown.picture);
    }
}

TEST_F(RewardTest, RowsOfNoKindOrAnUnknownKindGetNoSlotAndFillingTwiceKeepsBoth) {
    UIReward::Create(stage.game.resourceLoader, this, [&](const Handle<UIReward>& popup) {
        const Handle<RewardView> view = popup->GetNode().GetComponentInChildren<RewardView>();
        // Of these three rows just the first gets a slot. The second has no kind, and the third
        // has a kind outside the known ones even though its picture is valid.
        view->SetData({{.Type = RewardType::Currency, .Quantity = 5, .Image = "silver"},
                       {.Type = RewardType::None, .Quantity = 1},
                       {.Type = static_cast<RewardType>(7), .Quantity = 1, .Image = "silver"}});
        // Filling again adds to the view and does not clear it, so one slot from each call makes
        // the two counted below.
        view->SetData({{.Type = RewardType::Currency, .Quantity = 9, .Image = "gold_free"}});
    });
    stage.StepSeconds(1);
    EXPECT_EQ(stage.FindAll("GetRewardTemplate/Slot").size(), 2U);
}

TEST_F(RewardTest, APriceIsPaidOnlyWhenThePlayerHasAllOfIt) {
    std::string calls;
    stage.game.userData.SetCurrency(CurrencyType::Gold, 10);
    // With 10 gold, a price of 10 is met exactly and runs the first callback at once. A price of
    // 11 is one short and opens a dialog instead.
    for (const int cost : {10, 11}) {
        Utility::CheckCurrencyExchange(
            CurrencyType::Gold, cost, [&] { calls += "paid "; }, [&] { calls += "closed"; });
    }
    // The second callback waits for the player to close that dialog, which is why the word for
    // closing comes last.
    stage.Click("CloseButton");
    EXPECT_EQ(calls, "paid closed");
}

}  // namespace
}  // namespace qf
