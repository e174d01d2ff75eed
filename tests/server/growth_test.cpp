#include "match_engine/const.h"
#include "tests/server/served.h"

namespace qf::server {
namespace {

class Growth : public Served {
protected:
    wire::Inventory Inventory() { return Reconnect().Get<reply::UserData>().inventory; }

    uint32_t ItemSlot(uint32_t id) {
        const std::vector<wire::Item> items = Inventory().items;
        return static_cast<uint32_t>(std::ranges::find(items, id, &wire::Item::id) - items.begin());
    }

    static bool Refused(const Replies& replies) {
        return replies.ids == std::vector<uint32_t>{reply::DialogCode::KIND.id};
    }
};

TEST_F(Growth, SnacksRaiseTheLevelThatThePreviewShowed) {
    // The first cat, a keeper, starts at level 1 with 100 to go; each Tuna Treat gives 100, for any class.
    const uint32_t treats = ItemSlot(1021);
    const std::vector<uint32_t> three(3, treats);
    const auto preview = Ask(request::CatUpLevelPreview{0, three}).Get<reply::CatUpLevelPreviewResult>();
    EXPECT_EQ(std::tuple(preview.level, preview.exp, preview.exp_max), std::tuple(3U, 50U, 200U));
    EXPECT_EQ(Inventory().cats.front().level, 1U);

    const Replies fed = Ask(request::CatUpLevel{0, three});
    EXPECT_EQ(fed.ids.back(), reply::CatUpLevelResult::KIND.id);
    const wire::Cat cat = Inventory().cats.front();
    EXPECT_EQ(std::tuple(cat.level, cat.exp, cat.stats), std::tuple(3U, 50U, preview.stats));
    EXPECT_EQ(Inventory().items.at(treats).quantity, 7U);

    EXPECT_TRUE(Refused(Ask(request::CatUpLevel{0, std::vector<uint32_t>(8, treats)})));
    EXPECT_TRUE(Refused(Ask(request::CatUpLevel{0, {}})));
    EXPECT_TRUE(Refused(Ask(request::CatUpLevel{0, {ItemSlot(2001)}})));
    EXPECT_EQ(Inventory().items.at(treats).quantity, 7U);
}

TEST_F(Growth, ASnackForAnotherClassGivesLittleAndTheTopLevelStops) {
    Command("item 1001");  // for strikers; the first cat keeps goal
    const auto preview =
        Ask(request::CatUpLevelPreview{0, {ItemSlot(1001)}}).Get<reply::CatUpLevelPreviewResult>();
    EXPECT_EQ(std::tuple(preview.level, preview.exp), std::tuple(1U, 15U));

    const uint32_t needed = Ask(request::ExpToMax{0}).Get<reply::ExpToMax>().exp;
    EXPECT_EQ(needed, 49 * 100 + 50 * (48 * 49 / 2));
    Command("item 1022 100");
    Ask(request::CatUpLevel{0, std::vector<uint32_t>(70, ItemSlot(1022))});
    const wire::Cat top = Inventory().cats.front();
    EXPECT_EQ(top.level, uint32_t{Qen::Const::MAX_LEVEL});
    EXPECT_EQ(Ask(request::ExpToMax{0}).Get<reply::ExpToMax>().exp, 0U);
    EXPECT_TRUE(Refused(Ask(request::CatUpLevel{0, {ItemSlot(1022)}})));
}

TEST_F(Growth, RankingUpUsesTwoCatsOfTheSameRankAndClass) {
    const wire::Cat keeper = Inventory().cats.front();
    Command("cat shot_stopper 2");
    Command("cat normal_defense");
    const auto last = static_cast<uint32_t>(Inventory().cats.size() - 1);
    EXPECT_TRUE(Refused(Ask(request::CatUpRank{0, {last - 1, last}})));  // a defender is not a keeper
    EXPECT_TRUE(Refused(Ask(request::CatUpRank{0, {last - 1, last - 1}})));
    EXPECT_TRUE(Refused(Ask(request::CatUpRank{0, {0, last - 1}})));

    const Replies ranked = Ask(request::CatUpRank{0, {last - 2, last - 1}});
    EXPECT_EQ(ranked.Get<reply::CatUpRankResult>().rank, keeper.rank + 1);
    const wire::Inventory after = Inventory();
    EXPECT_EQ(after.cats.size(), last - 1);
    EXPECT_EQ(after.cats.front().rank, keeper.rank + 1);
    EXPECT_EQ(ranked.Get<reply::UpdateInventoryCat>().slot, 0U);
}

TEST_F(Growth, AscensionTakesTheStoneOfTheNextRarity) {
    Command("cat shot_stopper 1 5");
    Command("item 2101");
    Command("item 2102");
    const auto cat = static_cast<uint32_t>(Inventory().cats.size() - 1);
    EXPECT_TRUE(Refused(Ask(request::CatAscension{cat, {ItemSlot(2102)}})));
    EXPECT_TRUE(Refused(Ask(request::CatAscension{0, {ItemSlot(2101)}})));  // rank 1 ranks up instead

    EXPECT_EQ(Ask(request::CatAscension{cat, {ItemSlot(2101)}}).Get<reply::CatAscensionResult>().rank, 6U);
    EXPECT_EQ(Inventory().cats.back().rank, 6U);
    EXPECT_EQ(ItemSlot(2101), Inventory().items.size());
    EXPECT_TRUE(Refused(Ask(request::CatUpRank{cat, {0, 1}})));
}

TEST_F(Growth, DiscardingTakesNoMoreThanAStackHolds) {
    const uint32_t milk = ItemSlot(2001);
    EXPECT_TRUE(Refused(Ask(request::RemoveInventoryItem{milk, 11})));
    EXPECT_TRUE(Refused(Ask(request::RemoveInventoryItem{milk, 0})));
    Ask(request::RemoveInventoryItem{milk, 4});
    EXPECT_EQ(Inventory().items.at(milk).quantity, 6U);
    Ask(request::RemoveInventoryItem{milk, 6});
    EXPECT_EQ(ItemSlot(2001), Inventory().items.size());

    const size_t pieces = Inventory().equipments.size();
    EXPECT_TRUE(Refused(Ask(request::RemoveInventoryEquipment{0, 2})));
    Ask(request::RemoveInventoryEquipment{0, 1});
    EXPECT_EQ(Inventory().equipments.size(), pieces - 1);
}

}  // namespace
}  // namespace qf::server
