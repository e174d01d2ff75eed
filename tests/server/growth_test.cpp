/*
 * Checks how cats and equipment grow, and how items are used up, by sending requests to the local
 * server and reading the inventory back. Requests name things by their slot, so slots are looked
 * up again once a stack or a cat may have gone. Commands hand out what a test needs, and refused
 * requests are followed by checks that nothing was taken where that matters.
 */
#include "match_engine/const.h"
#include "server/game/rules.h"
#include "tests/server/served.h"

namespace qf::server {
namespace {

class Growth : public Served {
protected:
    // Reconnects on each call, so tests see what the server holds and not what a reply claimed.
    wire::Inventory Inventory() { return Reconnect().Get<reply::UserData>().inventory; }

    // Gives the first matching slot, or the number of items if there is none. Tests compare with
    // that size to show that a stack is gone.
    uint32_t ItemSlot(uint32_t id) {
        const std::vector<wire::Item> items = Inventory().items;
        return static_cast<uint32_t>(std::ranges::find(items, id, &wire::Item::id) - items.begin());
    }

    // A refusal is a dialog and nothing else; any further reply makes this false.
    static bool Refused(const Replies& replies) {
        return replies.ids == std::vector<uint32_t>{reply::DialogCode::KIND.id};
    }
};

TEST_F(Growth, SnacksRaiseTheLevelThatThePreviewShowed) {
    // The first cat, a keeper, starts at level 1 with 100 to go; each Tuna Treat gives 100, for any class.
    const uint32_t treats = ItemSlot(1021);
    // Naming one slot three times means three pieces from that stack.
    const std::vector<uint32_t> three(3, treats);
    const auto preview = Ask(request::CatUpLevelPreview{0, three}).Get<reply::CatUpLevelPreviewResult>();
    // Three treats give 300: 100 reaches level 2, 150 more reaches level 3, and 50 of the next 200
    // remain.
    EXPECT_EQ(std::tuple(preview.level, preview.exp, preview.exp_max), std::tuple(3U, 50U, 200U));
    EXPECT_EQ(Inventory().cats.front().level, 1U);

    const Replies fed = Ask(request::CatUpLevel{0, three});
    EXPECT_EQ(fed.ids.back(), reply::CatUpLevelResult::KIND.id);
    const wire::Cat cat = Inventory().cats.front();
    EXPECT_EQ(std::tuple(cat.level, cat.exp, cat.stats), std::tuple(3U, 50U, preview.stats));
    EXPECT_EQ(Inventory().items.at(treats).quantity, 7U);

    // Eight are asked of a stack that holds seven; an empty list and an item that is no snack are
    // refused as well.
    EXPECT_TRUE(Refused(Ask(request::CatUpLevel{0, std::vector<uint32_t>(8, treats)})));
    EXPECT_TRUE(Refused(Ask(request::CatUpLevel{0, {}})));
    EXPECT_TRUE(Refused(Ask(request::CatUpLevel{0, {ItemSlot(2001)}})));
    EXPECT_EQ(Inventory().items.at(treats).quantity, 7U);
}

TEST_F(Growth, ASnackForAnotherClassGivesLittleAndTheTopLevelStops) {
    Command("item 1001");  // for strikers; the first cat keeps goal
    const auto preview =
        Ask(request::CatUpLevelPreview{0, {ItemSlot(1001)}}).Get<reply::CatUpLevelPreviewResult>();
    // The same cat gets 15 here, against 100 from a treat for any class.
    EXPECT_EQ(std::tuple(preview.level, preview.exp), std::tuple(1U, 15U));

    const uint32_t needed = Ask(request::ExpToMax{0}).Get<reply::ExpToMax>().exp;
    // There are 49 steps from level 1 to 50, the first costing 100 and each later one 50 more:
    // 4900 + 58800 = 63700.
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
    // The defender is last, with the two new keepers just before it.
    const auto last = static_cast<uint32_t>(Inventory().cats.size() - 1);
    EXPECT_TRUE(Refused(Ask(request::CatUpRank{0, {last - 1, last}})));  // a defender is not a keeper
    // Neither one cat counted twice nor the cat that is to be raised can serve as material.
    EXPECT_TRUE(Refused(Ask(request::CatUpRank{0, {last - 1, last - 1}})));
    EXPECT_TRUE(Refused(Ask(request::CatUpRank{0, {0, last - 1}})));

    const Replies ranked = Ask(request::CatUpRank{0, {last - 2, last - 1}});
    EXPECT_EQ(ranked.Get<reply::CatUpRankResult>().rank, keeper.rank + 1);
    const wire::Inventory after = Inventory();
    // There were last + 1 cats and two are used up. Both stood behind slot 0, so the raised cat
    // keeps its place.
    EXPECT_EQ(after.cats.size(), last - 1);
    EXPECT_EQ(after.cats.front().rank, keeper.rank + 1);
    EXPECT_EQ(ranked.Get<reply::UpdateInventoryCat>().slot, 0U);
}

TEST_F(Growth, AscensionTakesTheStoneOfTheNextRarity) {
    Command("cat shot_stopper 1 5");
    Command("item 2101");
    Command("item 2102");
    const auto cat = static_cast<uint32_t>(Inventory().cats.size() - 1);
    // The cat has rank 5, and the stone 2102 does not fit it; 2101 takes it to rank 6 and is used
    // up.
    EXPECT_TRUE(Refused(Ask(request::CatAscension{cat, {ItemSlot(2102)}})));
    EXPECT_TRUE(Refused(Ask(request::CatAscension{0, {ItemSlot(2101)}})));  // rank 1 ranks up instead

    EXPECT_EQ(Ask(request::CatAscension{cat, {ItemSlot(2101)}}).Get<reply::CatAscensionResult>().rank, 6U);
    EXPECT_EQ(Inventory().cats.back().rank, 6U);
    EXPECT_EQ(ItemSlot(2101), Inventory().items.size());
    EXPECT_TRUE(Refused(Ask(request::CatUpRank{cat, {0, 1}})));
}

TEST_F(Growth, DiscardingTakesNoMoreThanAStackHolds) {
    const uint32_t milk = ItemSlot(2001);
    // The stack holds 10: taking 11 or 0 is refused, 4 leaves 6, and taking those 6 removes the
    // slot.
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

TEST_F(Growth, ANewCatTakesANameThatNoneOfThePlayersCatsBearsWhileOneIsLeft) {
    const auto namesOf = [this] {
        std::vector<std::string> names;
        for (const wire::Cat& cat : Inventory().cats) {
            names.push_back(cat.name);
        }
        return names;
    };
    const Rules rules = Rules::Load("config/server/rules.yaml");
    const size_t starters = namesOf().size();
    const size_t listed = rules.catNames.size();
    // One new cat for each listed name. If all names are to differ, the new cats must use up the
    // whole list and the starters' names must lie outside it.
    Command("cat shot_stopper " + std::to_string(listed));
    std::vector<std::string> names = namesOf();
    ASSERT_EQ(names.size(), starters + listed);
    // Sorted first, because adjacent_find only notices equal neighbours.
    std::ranges::sort(names);
    EXPECT_EQ(std::ranges::adjacent_find(names), names.end()) << "every name once";

    // With every name taken, one is given again rather than none.
    Command("cat shot_stopper");
    names = namesOf();
    ASSERT_EQ(names.size(), starters + listed + 1);
    EXPECT_THAT(rules.catNames, Contains(names.back()));
}

TEST_F(Growth, FiveOfOneRankFuseIntoOneOfTheNextForSilver) {
    Command("equipment 3 5 2");  // five Compass Collars of rank 2
    Command("equipment 8 1 2");
    const std::vector<wire::Equipment> before = Inventory().equipments;
    // The two commands append one stack each, so the collars are second from the end and the other
    // piece is last.
    const auto collars = static_cast<uint32_t>(before.size() - 2);
    const uint32_t silver = Balance(Purse::Silver);

    const auto fused = Ask(request::EquipmentFusionRequest{std::vector<uint32_t>(5, collars)})
                           .Get<reply::EquipmentFusionResult>();
    // Five equal pieces of rank 2 give the same piece at rank 3, with effect 0.
    EXPECT_EQ(std::tuple(fused.effect, fused.id, fused.rank), std::tuple(0U, 3U, 3U));
    EXPECT_EQ(Balance(Purse::Silver), silver - 1500);
    const std::vector<wire::Equipment> after = Inventory().equipments;
    EXPECT_EQ(after.size(), before.size());  // the collars' stack is gone, and the new piece is a stack
    EXPECT_EQ(after.back().id, 3U);
    EXPECT_EQ(after.back().rank, 3U);

    // A mixture, more than a stack holds, other ranks and too little silver are all refused.
    Command("equipment 3 4 2");
    // With the collars gone, the old last stack sits just before the fused piece. The four new
    // collars come after both, at the index equal to the old size.
    const auto mittens = static_cast<uint32_t>(after.size() - 2);
    const auto last = static_cast<uint32_t>(after.size());
    // Five are taken from a stack of four, which is refused; so is filling the fifth place from
    // slot 0, a piece of another rank.
    EXPECT_TRUE(Refused(Ask(request::EquipmentFusionRequest{{last, last, last, last, last}})));
    EXPECT_TRUE(Refused(Ask(request::EquipmentFusionRequest{{last, last, last, last, 0}})));
    const auto mixed = Ask(request::EquipmentFusionRequest{{last, last, last, last, mittens}});
    // Different pieces of one rank do fuse, but the effect is then above 0.
    EXPECT_GT(mixed.Get<reply::EquipmentFusionResult>().effect, 0U);
    EXPECT_EQ(mixed.Get<reply::EquipmentFusionResult>().rank, 3U);

    Command("equipment 3 5 5");  // rank 6 costs 3750, more than is left
    const uint32_t left = Balance(Purse::Silver);
    // The refusal below proves something only if the silver really falls short.
    ASSERT_LT(left, 3750U);
    const auto dear = static_cast<uint32_t>(Inventory().equipments.size() - 1);
    EXPECT_EQ(Ask(request::EquipmentFusionRequest{std::vector<uint32_t>(5, dear)}).ids,
              std::vector<uint32_t>{reply::DialogCode::KIND.id});
    EXPECT_EQ(Balance(Purse::Silver), left);
    EXPECT_EQ(Inventory().equipments.at(dear).quantity, 5U);
}

}  // namespace
}  // namespace qf::server
