/*
 * Checks how reward text in YAML becomes inbox rows, reward popups and season prizes. The first
 * two tests call the parsers directly; the rest start a lobby, invoke the receiver's events as the
 * server's pushes would, and read the resulting windows by node path. A request recorder lives as
 * long as each fixture, so a test can also pin down which requests a click sends. Loads and
 * animations take time, so a push is followed by stepping or waiting before the window is read.
 */
#include <gtest/gtest.h>

#include "engine/canvas/text.h"
#include "lobby/inbox/inbox.h"
#include "tests/lobby/flows/lobby_stage.h"
#include "tests/support/request_recorder.h"

namespace qf {
namespace {

using Request = test::RequestRecorder::Request;

// Each case gives the text, then the expected headline key, the number of rewards counted, and the
// totals collected in Result. Broken YAML, a list at the top level and an empty text all have to
// come back as an empty content rather than as a failure.
TEST(InboxContentTest, ReadsWhatWasGivenAndLeavesOutTheRest) {
    struct Case {
        const char* yaml;
        std::string key;
        int count;
        uint32_t gold;
        uint32_t silver;
        std::size_t items;
    };
    // Gold and gold_free add up to one total, 100 + 50 = 150, yet count as two rewards under the
    // key "gold". Zero, negative and fractional amounts are dropped. Two entries for item 2002
    // merge into one. Two gold amounts of 2147483647 make 4294967294, which still fits uint32_t
    // but would overflow a signed sum. A cat counts towards the number, while the key comes from
    // the equipment beside it.
    for (const Case& c :
         {Case{"silver: 500", "silver", 1, 0, 500, 0}, Case{"gold: 100\ngold_free: 50", "gold", 2, 150, 0, 0},
          Case{"gold: 0\nsilver: -5\nticket_single: 1.5", "", 0, 0, 0, 0},
          Case{"items: [{id: 2002}, {id: 2002, quantity: 3}]", "item_name_2002", 1, 0, 0, 1},
          Case{"gold: 2147483647\ngold_free: 2147483647", "gold", 2, 4294967294U, 0, 0},
          Case{"cats: [{id: 7, rank: 2}]\nequipments: [{id: 3, quantity: 1, rank: 2}]", "equipment_name_3", 2,
               0, 0, 0},
          Case{"- not a map", "", 0, 0, 0, 0}, Case{"", "", 0, 0, 0, 0}, Case{"silver: [", "", 0, 0, 0, 0},
          Case{"items: 5\nsilver: 20", "silver", 1, 0, 20, 0}}) {
        const InboxContent read = ReadInboxContent(c.yaml);
        EXPECT_EQ(read.RewardKey, c.key) << c.yaml;
        EXPECT_EQ(read.Count, c.count) << c.yaml;
        EXPECT_EQ(read.Result.gold, c.gold) << c.yaml;
        EXPECT_EQ(read.Result.silver, c.silver) << c.yaml;
        EXPECT_EQ(read.Result.items.size(), c.items) << c.yaml;
    }
    // A cat that comes with an appearance is kept in Result.cats; the table's cat has none, and
    // there only the key and the count are checked.
    EXPECT_FALSE(ReadInboxContent("cats: [{id: 7, rank: 2, appearance: {shape: 3}}]").Result.cats.empty());
}

// Of the four entries only the two gold_free ones survive: the unknown type "hat" and the bare 5
// are skipped. The two are not merged, so their order and their own quantities stay. An unclosed
// brace gives an empty list.
TEST(SeasonPrizeTest, TypesAreReadWithoutRegardToCase) {
    const std::vector<Reward> prize = ReadRewardList(
        "- {type: gold_free, quantity: 50}\n- {type: GOLD_FREE, quantity: 20}\n- {type: hat}\n- 5");
    ASSERT_EQ(prize.size(), 2U);
    EXPECT_EQ(prize[1].Type, RewardTypeRaw::GOLD_FREE);
    EXPECT_EQ(prize[1].Quantity, 20);
    EXPECT_TRUE(ReadRewardList("{type: silver").empty());
}

// Puts the main menu on screen before each test. The recorder is a member, so it already exists
// when the constructor's body enters the lobby, and the first Take also covers anything sent on
// entry.
class InboxTest : public testing::Test {
protected:
    explicit InboxTest(Language language = Language::en) : stage(language) {
        stage.Enter(SceneLobby::OpenedUI::MAIN);
    }

    LobbyStage stage;
    test::RequestRecorder requests;
};

TEST_F(InboxTest, RowsShowWhatIsNewAndOpenWhatTheyGave) {
    stage.game.receiver.OnInboxUnread.Invoke(1);
    stage.Step(2);
    EXPECT_TRUE(stage.Find("InboxNotice"));
    stage.Click("HeaderInboxBtn");
    EXPECT_EQ(requests.Take(), (std::vector<Request>{{2201}}));
    // The leading 41 equals the second entry's first field and separates new from seen: row 42
    // gets its own colour, while 41 and 40 share another. The second field picks the wording, 1
    // for "received" and 0 for "bought", and a count above one adds "and more".
    stage.game.receiver.OnInboxContent.Invoke(
        41, std::vector<wire::InboxEntry>{{42, 1, "silver: 500", 1'893'456'000},
                                          {41, 0, "gold: 100\ngold_free: 50", 1'893'400'000},
                                          {40, 2, "items: [{id: 2002, quantity: 1}]", 1'893'300'000}});
    stage.WaitFor("Inbox");
    stage.Settle();
    const std::vector<Handle<Node>> rows = stage.FindAll("MessageTemplate(Clone)");
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(stage.TextOf("MessageTemplate(Clone)/Message"), "You received Silver.");
    EXPECT_TRUE(stage.Shows("You bought Gold and more."));
    const auto colour = [](const Handle<Node>& row) {
        return row->FindDeep("Message")->GetComponent<Text>()->color;
    };
    EXPECT_NE(colour(rows[0]), colour(rows[1]));
    EXPECT_EQ(colour(rows[1]), colour(rows[2]));
    stage.Picture("inbox");

    stage.Click(rows[0]);
    stage.WaitFor("InboxReward");
    stage.Settle();
    EXPECT_EQ(stage.TextOf("InboxReward/Description"), "A reward for your play:");
    EXPECT_EQ(stage.Find("InboxReward/Rewards/Content")->ChildCount(), 1);
    stage.Picture("entry");

    // An unread count of zero has to take away the notice that the count of one brought up.
    stage.game.receiver.OnInboxUnread.Invoke(0);
    stage.Step(2);
    EXPECT_FALSE(stage.Find("InboxNotice"));
}

TEST_F(InboxTest, AnEmptyInboxSaysSo) {
    stage.game.receiver.OnInboxContent.Invoke(0, std::vector<wire::InboxEntry>{});
    stage.WaitFor("Inbox/Empty");
    EXPECT_TRUE(stage.FindAll("MessageTemplate(Clone)").empty());
}

TEST_F(InboxTest, ASeasonPrizeIsClaimedWhenItsPopupCloses) {
    stage.game.receiver.OnLeaderboardRewardData.Invoke(
        3, 12, "- {type: silver, quantity: 4000}\n- {type: gold_free, quantity: 100}");
    stage.WaitFor("GetRewardTemplate");
    stage.Settle();
    EXPECT_EQ(stage.TextOf("GetRewardTemplate/TitleText"), "Season prize");
    stage.Picture("season-prize");
    // Showing the prize must send nothing; the claim goes out once Collect has closed the popup,
    // so the requests are taken on both sides of the click.
    EXPECT_TRUE(requests.Take().empty());
    stage.Click("Collect");
    stage.WaitUntilGone("GetRewardTemplate");
    EXPECT_EQ(requests.Take(), (std::vector<Request>{{1802}}));
}

class InboxInThai : public InboxTest {
protected:
    InboxInThai() : InboxTest(Language::th) {}
};

TEST_F(InboxInThai, LooksRight) {
    stage.game.receiver.OnInboxContent.Invoke(
        1, std::vector<wire::InboxEntry>{{2, 1, "silver: 500", 1'893'456'000},
                                         {1, 0, "gold: 100", 1'893'400'000}});
    stage.WaitFor("Inbox/Messages/Content/MessageTemplate(Clone)");
    stage.Settle();
    stage.Picture("inbox");
}

}  // namespace
}  // namespace qf
