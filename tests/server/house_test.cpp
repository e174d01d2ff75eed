/*
 * These tests play one account against a running server and check how rooms are furnished, bought,
 * chosen and deleted, and how the generators in them fill and pay out. Requests go out through
 * Ask, and the helpers of the fixture turn the replies into a refusal code, a home or a generator
 * that can be compared. Time passes only where a test adds to now, so the generator tests work out
 * the seconds they need from the game's own tables. Reconnect fetches the state again, which shows
 * what the server kept rather than what it answered.
 */
#include "match_engine/const.h"
#include "tests/server/served.h"

namespace qf::server {
namespace {

using namespace Qen::Const;

class ServedHouse : public Served {
protected:
    // A prop names furniture by its place in the inventory list, not by its item id, so the id is
    // looked up here. When the item is missing the expectation fails but the method goes on, and
    // returns the length of the list, one past its last slot.
    uint32_t FurnitureSlot(uint32_t item) const {
        const auto& owned = snapshot.Get<reply::UserData>().inventory.furnitures;
        const auto found = std::ranges::find(owned, item, &wire::Furniture::id);
        EXPECT_NE(found, owned.end());
        return static_cast<uint32_t>(found - owned.begin());
    }

    wire::HomeData Home() const { return snapshot.Get<reply::SetHome>().homes.at(0); }

    static wire::HomeParam ParamOf(const wire::HomeData& home) {
        return {home.theme_slot, home.prop, home.cats_slot};
    }

    // Gives the code only when the dialog is the one and only reply. A success, or a refusal that
    // comes with other messages, gives an empty string, so comparing with a code also proves that
    // nothing else was sent.
    std::string RefusalOf(const Replies& replies) const {
        return replies.ids == std::vector<uint32_t>{reply::DialogCode::KIND.id}
                   ? replies.Get<reply::DialogCode>().code
                   : "";
    }

    wire::HomeGenData Generator(const Replies& replies, uint32_t id) const {
        for (const wire::HomeGenData& gen : replies.Get<reply::HomeGen>().homes) {
            if (gen.id == id) {
                return gen;
            }
        }
        // Marks the test as failed without ending it; the caller goes on with a zeroed generator.
        ADD_FAILURE() << "no generator " << id;
        return {};
    }
};

TEST_F(ServedHouse, AFurnishedHomeIsKeptAndItsStacksAreCounted) {
    wire::HomeData home = Home();
    ASSERT_FALSE(home.prop.empty());
    // The new account owns a second cat bed for the house tutorial to place at (10, 6).
    home.prop.push_back({FurnitureSlot(10001), 10 + ROOM_WIDHT * 6 + DIRECTION_DIVIDER * 2});
    const Replies saved = Ask(request::UpdateHome{0, ParamOf(home)});
    EXPECT_EQ(saved.Get<reply::UpdateHome>().home, home);

    // Both beds of the stack are placed by now, so one more prop from the same slot asks for more
    // pieces than the account owns.
    wire::HomeData third = home;
    third.prop.push_back({FurnitureSlot(10001), 3});
    EXPECT_EQ(RefusalOf(Ask(request::UpdateHome{0, ParamOf(third)})), Refusal::INVALID);

    // Each copy of the accepted home breaks one rule, so a refusal can have only that cause: an
    // unowned theme, a slot beyond the inventory, a cell outside the room, a cat listed twice, and
    // a direction out of range.
    const std::vector<wire::HomeData> broken = [&] {
        std::vector<wire::HomeData> homes(5, home);
        homes[0].theme_slot = 50000 + 9002;  // a theme that the account does not own
        homes[1].prop.push_back({999, 0});
        // Cells run from 0 to ROOM_WIDHT * ROOM_DEPTH - 1, so this is the first one past the room.
        homes[2].prop.back().position = ROOM_WIDHT * ROOM_DEPTH;
        homes[3].cats_slot.push_back(home.cats_slot.front());
        // The bed was placed with direction 2; four more make it 6, while its cell stays the same.
        homes[4].prop.back().position += 4 * DIRECTION_DIVIDER;
        return homes;
    }();
    for (const wire::HomeData& wrong : broken) {
        EXPECT_EQ(RefusalOf(Ask(request::UpdateHome{0, ParamOf(wrong)})), Refusal::INVALID);
    }

    // The restart drops whatever was only in memory. Getting exactly the accepted home back also
    // shows that none of the refused updates left a trace.
    server.Restart();
    EXPECT_EQ(Reconnect().Get<reply::SetHome>().homes, std::vector<wire::HomeData>{home});
}

TEST_F(ServedHouse, TheChosenRoomStaysCurrentAndOnlyAnOwnedRoomCanBeChosen) {
    const wire::HomeParam empty{DEFAULT_THEME_SLOT, {}, {}};
    // Credits exactly the price of one room, so that the purchase below can be paid.
    Command("silver " + std::to_string(test::GameDatabase().GetConst().HomeUnlockSilver));
    Ask(request::UpdateHome{NEW_ROOM_SILVER_SLOT, empty});
    ASSERT_EQ(Reconnect().Get<reply::SetHome>().home_active_slot, 1U);

    Ask(request::ActiveHome{0});
    // The account owns rooms 0 and 1 here, so 2 is the first slot without a room. The refusal must
    // leave room 0 current, which the next line checks.
    EXPECT_EQ(RefusalOf(Ask(request::ActiveHome{2})), Refusal::INVALID);
    EXPECT_EQ(Reconnect().Get<reply::SetHome>().home_active_slot, 0U);
}

TEST_F(ServedHouse, ARoomIsBoughtWithSilverOrGoldAndBecomesCurrent) {
    const wire::HomeParam empty{DEFAULT_THEME_SLOT, {}, {}};
    const uint32_t silver = Balance(Purse::Silver);
    const uint32_t price = test::GameDatabase().GetConst().HomeUnlockSilver;
    Command("silver " + std::to_string(price));
    const Replies bought = Ask(request::UpdateHome{NEW_ROOM_SILVER_SLOT, empty});
    EXPECT_EQ(bought.Get<reply::UpdateHome>().slot, 1U);
    EXPECT_EQ(Balance(Purse::Silver), silver);

    // The purchase took the credited silver back to the starting balance, which does not cover a
    // second room.
    EXPECT_EQ(RefusalOf(Ask(request::UpdateHome{NEW_ROOM_SILVER_SLOT, empty})), "not_enough_currency");
    Command("gold 5000");
    // Slots are given out in order: the starter room is 0, the silver one 1, and these four are 2
    // to 5.
    for (uint32_t slot = 2; slot < 6; ++slot) {
        EXPECT_EQ(Ask(request::UpdateHome{NEW_ROOM_GOLD_SLOT, empty}).Get<reply::UpdateHome>().slot, slot);
    }
    // Six rooms are the limit. The code is INVALID and not the one for missing currency, so it is
    // the count that refuses.
    EXPECT_EQ(RefusalOf(Ask(request::UpdateHome{NEW_ROOM_GOLD_SLOT, empty})), Refusal::INVALID);

    // A cat lives in one room at a time.
    wire::HomeParam withCat = empty;
    // This cat already lives in room 0, which makes it invalid for room 3.
    withCat.cats_slot = {Home().cats_slot.front()};
    EXPECT_EQ(RefusalOf(Ask(request::UpdateHome{3, withCat})), Refusal::INVALID);

    const Replies after = Reconnect();
    EXPECT_EQ(after.Get<reply::SetHome>().homes.size(), 6U);
    EXPECT_EQ(after.Get<reply::SetHome>().home_active_slot, 5U);
    // Deleting the current room, the last of six, makes the one before it current.
    EXPECT_EQ(Ask(request::DeleteHome{5}).Get<reply::SetHome>().home_active_slot, 4U);
}

TEST_F(ServedHouse, GeneratorsFillWithTheRoundsAndAreClaimed) {
    const uint32_t rate = Generator(snapshot, 3).point_per_round;
    ASSERT_GT(rate, 0U) << "the starter room feeds the item generator";
    const uint32_t round = 600;
    EXPECT_EQ(Generator(snapshot, 3).remain, round);
    EXPECT_EQ(RefusalOf(Ask(request::HomeGenClaim{3})), Refusal::INVALID);

    const uint32_t pointMax = test::GameDatabase().GetHomeGenData(3).PointMax;
    // Rounds up to the first round that fills the bar. With a maximum of 100 and a rate of 30 this
    // gives (100 + 29) / 30 = 4 rounds; the 120 points they bring are cut to 100.
    const uint32_t rounds = (pointMax + rate - 1) / rate;
    // The extra 10 seconds reach into the next round, which is why 590 of its 600 seconds remain
    // below.
    now += static_cast<time_t>(rounds) * round + 10;
    const Replies told = Ask(request::HomeGenTimeTrigger{3});
    const auto point = told.Get<reply::UpdateHomeGenPoint>();
    EXPECT_EQ(point.id, 3U);
    EXPECT_EQ(point.point, pointMax) << "a full bar waits";
    EXPECT_EQ(point.received_reward, 1U);
    EXPECT_EQ(told.Get<reply::UpdateHomeGenTime>().remain, round - 10U);

    const Replies claimed = Ask(request::HomeGenClaim{3});
    EXPECT_EQ(claimed.ids.back(), reply::HomeGenResult::KIND.id);
    EXPECT_FALSE(claimed.Get<reply::HomeGenResult>().result.items.empty());
    // The claim emptied the bar, so there is nothing to claim until it fills again.
    EXPECT_EQ(RefusalOf(Ask(request::HomeGenClaim{3})), Refusal::INVALID);

    // Hearts come by themselves, once their bar has run round.
    const uint32_t heartRate = Generator(snapshot, 1).point_per_round;
    // Stops the test before the rate is used as a divisor.
    ASSERT_GT(heartRate, 0U);
    // Dividing and adding one is enough for a full bar: 100 / 30 + 1 = 4 rounds. When the rate
    // divides the maximum evenly it is one round more than needed, which does no harm here.
    now += static_cast<time_t>(test::GameDatabase().GetHomeGenData(1).PointMax / heartRate + 1) * round;
    const auto& items = Reconnect().Get<reply::UserData>().inventory.items;
    EXPECT_THAT(items, Contains(testing::Field(&wire::Item::id, 5003U)));

    // Taking the furniture away stops the generator, from the next round on.
    wire::HomeData bare = Home();
    bare.prop.clear();
    EXPECT_EQ(
        Ask(request::UpdateHome{0, ParamOf(bare)}).Get<reply::UpdateHomeGenPointPerRound>().point_per_round,
        0U);
    EXPECT_EQ(Generator(Reconnect(), 3).point_per_round, 0U);
}

TEST_F(ServedHouse, AFullSilverCollectorHoldsTheSilverThatItsClaimGives) {
    const uint32_t rate = Generator(snapshot, 2).point_per_round;
    ASSERT_GT(rate, 0U) << "the starter room feeds the silver collector";
    EXPECT_EQ(Generator(snapshot, 2).value, 0U);
    // Enough whole rounds of 600 seconds to fill the bar, whatever the rate in the tables is.
    now += static_cast<time_t>(test::GameDatabase().GetHomeGenData(2).PointMax / rate + 1) * 600;
    const wire::HomeGenData full = Generator(Reconnect(), 2);
    ASSERT_EQ(full.received_reward, 1U);
    EXPECT_GT(full.value, 1U) << "the silver itself, not a count of yields";

    // Read after the bar is full and before the claim, so the difference is the claim's alone.
    const uint32_t silver = Balance(Purse::Silver);
    const Replies claimed = Ask(request::HomeGenClaim{2});
    EXPECT_EQ(claimed.Get<reply::UpdateHomeGenValue>().value, 0U);
    EXPECT_EQ(Balance(Purse::Silver), silver + full.value);
}

}  // namespace
}  // namespace qf::server
