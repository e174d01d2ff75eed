/*
 * Plays matches through the server's requests and checks what the account keeps of them: stages,
 * prizes, tickets, energy, missions, teams and inventory. A match goes through a fixed run of
 * requests, from kick-off over half-time and second half to the final score, and the server
 * remembers the phase across lost connections and restarts. Tests read the stored state by logging
 * in again and comparing that snapshot with the earlier one. Cats, items and tactics are named by
 * their position in the inventory, so removing one shifts those behind it.
 */
#include <random>

#include "data/formulas/team_builder.h"
#include "tests/server/served.h"

namespace qf::server {
namespace {

class ServedGame : public Served {
protected:
    // The line-up is a list of inventory slots, here the first seven cats.
    static request::PlaySinglePlayer KickOff(uint32_t stage = 0) {
        return {stage, FIRST_SEVEN, FORMATION_2_3_1};
    }
    static request::End1stHalf HalfTime() { return {FIRST_SEVEN, {}, NO_ENERGY, FORMATION_2_3_1}; }
    static request::Play2ndHalf SecondHalf() { return {FIRST_SEVEN, FORMATION_2_3_1}; }

    // Takes a whole match through its phases in the one order that the server accepts. The replies
    // in between are dropped, so a refused kick-off shows only in the last answer, which is then a
    // refusal too.
    Replies Play(uint32_t stage, uint32_t goalsFor, uint32_t goalsAgainst) {
        Ask(KickOff(stage));
        Ask(HalfTime());
        Ask(SecondHalf());
        return Ask(request::End2ndHalf{{}, NO_ENERGY, goalsFor, goalsAgainst});
    }
};

TEST_F(ServedGame, AStageWonIsStillWonAfterARestart) {
    EXPECT_EQ(snapshot.ids.front(), reply::UserData::KIND.id);
    EXPECT_EQ(snapshot.ids.back(), reply::EnterSceneGame::KIND.id);
    const uint32_t gold = Balance(Purse::Gold);
    // A draw ends the match with an empty reward and leaves the stage unwon.
    EXPECT_EQ(Play(0, 1, 1).Get<reply::EndGame>().result, wire::RewardResult{});

    const Replies won = Play(0, 2, 1);
    EXPECT_EQ(won.ids.back(), reply::EndGame::KIND.id);
    const uint32_t prize = won.Get<reply::EndGame>().result.gold;
    EXPECT_GT(prize, 0U);
    // The match is over, so a second final score has nothing to close and is refused; otherwise
    // one match could be paid twice.
    EXPECT_THAT(Ask(request::End2ndHalf{{}, NO_ENERGY, 2, 1}).ids, ElementsAre(reply::DialogCode::KIND.id));
    // The gold is a prize for the first win only, while silver is paid for a repeated one as well.
    const wire::RewardResult again = Play(0, 2, 1).Get<reply::EndGame>().result;
    EXPECT_EQ(again.gold, 0U);
    EXPECT_GT(again.silver, 0U);

    server.Restart();
    // The draw and the repeated win paid no gold, so one prize is the whole difference. Balance
    // logs in again, which the restart makes necessary.
    EXPECT_EQ(Balance(Purse::Gold), gold + prize);
    EXPECT_EQ(Reconnect().Get<reply::UpdateMap>().current_stage, 1U);
}

TEST_F(ServedGame, TheSnapshotComesInTheOrderThatTheLobbyNeedsItIn) {
    const std::vector<uint32_t> state{1000, 1006, 2000, 121,  2600, 2650, 5004, 5007,
                                      1602, 1603, 1600, 1601, 1501, 2200, 3000};
    // There are 15 ids in the fixed part and one at the end, so more than 16 means at least one
    // EnableFeature between them. Stopping here also keeps the iterators below within the list.
    ASSERT_GT(snapshot.ids.size(), state.size() + 1);
    EXPECT_THAT(std::vector(snapshot.ids.begin(), snapshot.ids.begin() + state.size()),
                testing::ElementsAreArray(state));
    EXPECT_THAT(std::vector(snapshot.ids.begin() + state.size(), snapshot.ids.end() - 1),
                testing::Each(reply::EnableFeature::KIND.id));
    EXPECT_EQ(snapshot.ids.back(), reply::EnterSceneGame::KIND.id);

    const reply::UserData user = snapshot.Get<reply::UserData>();
    EXPECT_EQ(user.currency.size(), 8U);
    EXPECT_GE(user.teams.size(), 4U);
    EXPECT_FALSE(snapshot.Get<reply::SetHome>().homes.empty());
}

TEST_F(ServedGame, EveryStageCanBePlayedAndPaidInTurn) {
    // Kick-offs cost tickets and the clock does not move, so the tickets for two matches per stage
    // are handed out beforehand.
    Command("story_ticket 500");
    for (const auto& [id, world] : test::GameDatabase().GetWorldEntry()) {
        // A world can be entered only once the way to it is open, as a new account is refused
        // "map2". The worlds are therefore played in the table's order, and a refusal stops the
        // test at once.
        ASSERT_EQ(Ask(request::ChangeMap{id}).Get<reply::UpdateMap>().current_stage, 0U);
        for (uint32_t stage = 0; stage < world.StageData.size(); ++stage) {
            // The first win moves the map on by one stage. The second plays a stage already won,
            // which also has to end with EndGame.
            EXPECT_EQ(Play(stage, 1, 0).Get<reply::UpdateMap>().current_stage, stage + 1);
            EXPECT_EQ(Play(stage, 1, 0).ids.back(), reply::EndGame::KIND.id);
        }
    }
    const auto start = Ask(KickOff()).Get<reply::Start1stHalf>();
    EXPECT_NO_THROW(CombineData::CreateSoccerTeamData(test::GameDatabase(), start.team1));
}

// A new club has the tactic that its lessons name, and wins Short Passes, the prize of stage 1-7, with it.
TEST_F(ServedGame, ANewClubFieldsPushForwardAndWinsShortPassesAtStageSeven) {
    constexpr uint32_t PUSH_FORWARD = 3202;
    constexpr uint32_t SHORT_PASSES = 3204;
    // Stages are counted from 0, so stage 1-7 has index 6.
    constexpr uint32_t STAGE_SEVEN = 6;
    const std::vector<wire::Unique>& owned = snapshot.Get<reply::UserData>().inventory.unique;
    const auto pushForward = std::ranges::find(owned, PUSH_FORWARD, &wire::Unique::id);
    ASSERT_NE(pushForward, owned.end()) << "a new club lacks Push Forward";
    EXPECT_EQ(std::ranges::count(owned, SHORT_PASSES, &wire::Unique::id), 0)
        << "the prize of stage 1-7 would give nothing";
    // Requests name a tactic by its position in the inventory rather than by its id, hence the
    // distance from the start of the list.
    const std::vector<uint32_t> tactics{static_cast<uint32_t>(pushForward - owned.begin())};
    // The kick-off's reply carries the value that the tables give for a tactic, so the expected
    // ids are translated in the same way.
    const auto valueOf = [](uint32_t unique) {
        return static_cast<uint32_t>(test::GameDatabase().GetValueFromUniqueId(unique));
    };

    // A new account is refused a stage that it has not reached, so the earlier ones are marked as
    // won first.
    Command("clear 6");
    const auto start = Ask(request::PlaySinglePlayer{STAGE_SEVEN, FIRST_SEVEN, FORMATION_2_3_1, tactics})
                           .Get<reply::Start1stHalf>();
    EXPECT_EQ(start.team1.instruction, std::vector<uint32_t>{valueOf(PUSH_FORWARD)});
    Ask(request::End1stHalf{FIRST_SEVEN, {}, NO_ENERGY, FORMATION_2_3_1, tactics});
    Ask(request::Play2ndHalf{FIRST_SEVEN, FORMATION_2_3_1, tactics});
    const Replies won = Ask(request::End2ndHalf{{}, NO_ENERGY, 2, 0});
    EXPECT_EQ(won.Get<reply::UpdateMap>().current_stage, STAGE_SEVEN + 1);
    EXPECT_EQ(won.Get<reply::EndGame>().result.unique, std::vector<wire::Unique>{{SHORT_PASSES}});

    const std::vector<wire::Unique>& after = Reconnect().Get<reply::UserData>().inventory.unique;
    // The prize's position is not known beforehand, so it is looked up in a snapshot taken after
    // the win.
    const auto shortPasses = std::ranges::find(after, SHORT_PASSES, &wire::Unique::id);
    ASSERT_NE(shortPasses, after.end());
    const std::vector<uint32_t> both{tactics[0], static_cast<uint32_t>(shortPasses - after.begin())};
    EXPECT_EQ(Ask(request::PlaySinglePlayer{STAGE_SEVEN, FIRST_SEVEN, FORMATION_2_3_1, both})
                  .Get<reply::Start1stHalf>()
                  .team1.instruction,
              (std::vector<uint32_t>{valueOf(PUSH_FORWARD), valueOf(SHORT_PASSES)}));
}

TEST_F(ServedGame, ALostConnectionResumesEachPhaseOfAMatch) {
    const auto first = Ask(KickOff()).Get<reply::Start1stHalf>();
    server.DropConnections();
    // The client learns of the dropped connection only when it next uses it, and then throws.
    EXPECT_ANY_THROW(client->Poll());
    const Replies resumed = Reconnect();
    // A login during a match leads back into the match instead of the lobby. The same seed lets
    // the half be played again as it began, and `resume` marks it as a continuation.
    EXPECT_THAT(resumed.ids, Not(Contains(reply::EnterSceneGame::KIND.id)));
    EXPECT_EQ(resumed.Get<reply::Start1stHalf>().seed, first.seed);
    EXPECT_EQ(resumed.Get<reply::Start1stHalf>().resume, 1U);

    Ask(HalfTime());
    EXPECT_EQ(Reconnect().ids.back(), reply::ManageTeam::KIND.id);
    const Replies second = Ask(SecondHalf());
    // A client that missed the answer may ask again; the repeat gets an equal answer instead of
    // starting another half with a new seed.
    EXPECT_EQ(Ask(SecondHalf()), second);
    server.Restart();
    EXPECT_EQ(Reconnect().Get<reply::Start2ndHalf>().seed, second.Get<reply::Start2ndHalf>().seed);

    EXPECT_THAT(Ask(request::GiveupSinglePlayer{}).ids, ElementsAre(reply::EndGameGiveup::KIND.id));
    EXPECT_EQ(Reconnect().ids.back(), reply::EnterSceneGame::KIND.id);
}

TEST_F(ServedGame, HalfTimeFollowsTheCatsAndItemsThatMoved) {
    // New items are added at the end, so the present size is the slot of the first one added
    // below, and the second one gets the next slot.
    const auto last = static_cast<uint32_t>(snapshot.Get<reply::UserData>().inventory.items.size());
    Command("item 3015");
    Command("item 3016");
    // 65535 stands for an empty place in the line-up, and the last list names the two items taken
    // along.
    Ask(request::PlaySinglePlayer{0, {7, 1, 2, 3, 4, 5, 65535}, FORMATION_2_3_1, {}, {last, last + 1}});

    // The first list holds positions in the line-up, not inventory slots: {1, 0, ...} swaps the
    // cats of slots 7 and 1. The third is the energy spent at each place.
    const request::End1stHalf end{
        {1, 0, 2, 3, 4, 5, 6}, {last}, {1, 3, 0, 0, 0, 200, 4}, FORMATION_2_3_1, {}, 1, 0};
    EXPECT_EQ(Ask(end).Get<reply::RemoveInventoryItem>().slot, last);
    // Sent twice, it is charged once.
    const auto manage = Ask(end).Get<reply::ManageTeam>();
    EXPECT_THAT(manage.team1, ElementsAre(1, 7, 2, 3, 4, 5, 65535));
    // Each cat starts with 10: 10 - 1 = 9 and 10 - 3 = 7, while 200 spent stops at 0. The empty
    // place stays at 10 although 4 was reported for it.
    EXPECT_THAT(manage.team1_energy, ElementsAre(9, 7, 10, 10, 10, 0, 10));
    // The used item has left the inventory, so the other one moved down from last + 1 to last.
    EXPECT_THAT(manage.items, ElementsAre(last));
}

TEST_F(ServedGame, ARefusedRequestChangesNothing) {
    // The requests differ in type, so they are encoded to bytes first and can share one loop.
    // Among them are a stage not yet open, a cat that does not exist, the same cat fielded twice,
    // a line-up of one, and halves without a match.
    const std::vector<std::vector<uint8_t>> refused{
        FrameOf(KickOff(1)),
        FrameOf(KickOff(200)),
        FrameOf(request::PlaySinglePlayer{0, {0, 1, 2, 3, 4, 5, 99}, FORMATION_2_3_1}),
        FrameOf(request::PlaySinglePlayer{0, {0, 1, 2, 3, 4, 5, 5}, FORMATION_2_3_1}),
        FrameOf(request::PlaySinglePlayer{0, {0}, FORMATION_2_3_1}),
        FrameOf(request::PlaySinglePlayer{0, FIRST_SEVEN, 53106}),
        FrameOf(request::PlaySinglePlayer{0, FIRST_SEVEN, FORMATION_2_3_1, {}, {0}}),
        FrameOf(HalfTime()),
        FrameOf(SecondHalf()),
        FrameOf(request::ChangeMap{"map2"}),
        FrameOf(request::ChangeMap{"nowhere"}),
        FrameOf(request::UpdateTeam{4, {FORMATION_2_3_1, {}, FIRST_SEVEN}}),
        FrameOf(request::ChangeTeamOutfit{54005}),
        FrameOf(request::UseItemEnergy{0, 1}),
        FrameOf(request::SettingV2{7, 1}),
        FrameOf(request::MissionGetReward{2}),
    };
    for (size_t i = 0; i < refused.size(); ++i) {
        EXPECT_THAT(client->AskRaw(refused[i]).ids, ElementsAre(reply::DialogCode::KIND.id)) << "case " << i;
    }
    // The same text works through the server's own Command, but not when a client sends it.
    EXPECT_THAT(Ask(request::DevCmd{"gold 5"}).ids, ElementsAre(reply::DebugError::KIND.id));
    // Whole snapshots can be compared, remaining times included, because the clock stands still.
    EXPECT_EQ(Reconnect(), snapshot);
}

TEST_F(ServedGame, RandomBytesChangeNothing) {
    // With a fixed seed the generator gives the same bytes on all platforms, so a failure can be
    // repeated.
    std::mt19937 random(7);
    for (const uint32_t id : {1000, 1001, 1002, 1903, 2103, 5000, 5001, 5002, 5003, 5004, 7777}) {
        Vusk::PacketWriter packet;
        packet.WriteUint16(id);
        // Sends the bare id first, then adds one random byte after each try, up to 11. With 11 ids
        // that makes 132 frames, each of which has to be refused without ending the connection.
        for (int length = 0; length < 12; ++length) {
            EXPECT_THAT(client->AskRaw(wire::MakeFrame(packet.GetContent())).ids,
                        ElementsAre(reply::DialogCode::KIND.id));
            packet.WriteUint8(static_cast<uint32_t>(random()));
        }
    }
    // These bytes skip MakeFrame, and the client gets an exception instead of a refusal. The login
    // after it shows that the account is unharmed.
    EXPECT_ANY_THROW(client->AskRaw({0xFF, 0x13, 0x07}));
    EXPECT_EQ(Reconnect(), snapshot);
}

TEST_F(ServedGame, TeamsAndSettingsAreKept) {
    const wire::Team team{53102, {0}, {9, 8, 7, 65535, 65535, 1, 0}};
    EXPECT_EQ(Ask(request::UpdateTeam{3, team}).Get<reply::UpdateTeam>().team, team);
    Ask(request::ChangeTeamOutfit{54001});
    Ask(request::ChangeTeamBadge{56102, 56001, 56204, 56002, 65535, 56001, 65535, 56001});
    EXPECT_THAT(Ask(request::SettingV2{5, 2}).ids, IsEmpty());

    const Replies later = Reconnect();
    EXPECT_EQ(later.Get<reply::UserData>().teams.at(3), team);
    // Outfit and badge parts come back 50000 lower than they were sent: 54001 becomes 4001 and
    // 56102 becomes 6102. An empty badge part goes out as 65535 and returns as 0.
    EXPECT_EQ(later.Get<reply::UserData>().outfit, 4001U);
    EXPECT_EQ(later.Get<reply::UpdateUserBadge>().badge,
              (wire::UserBadge{6102, 6001, 6204, 6002, 0, 6001, 0, 6001}));
    EXPECT_EQ(later.Get<reply::Setting>().setting.lang, 2U);
}

TEST_F(ServedGame, ADiscardedCatLeavesItsGearAndItsPlaces) {
    Ask(request::ChangeCatName{4, "Nyan"});
    // Takes piece 3 from gear slot 0 for the cat in slot 3, which moves piece 8 into gear slot 0.
    // Taking piece 3 off puts it at the end of the list, so the same request later equips piece 8.
    EXPECT_EQ(Ask(request::CatEquip{0, 3}).Get<reply::UpdateInventoryCat>().cat.equipments.at(0).id, 3U);
    EXPECT_THAT(Ask(request::CatEquip{0, 3}).ids, ElementsAre(reply::DialogCode::KIND.id));
    EXPECT_THAT(Ask(request::CatUnequip{3, 1}).ids, ElementsAre(reply::DialogCode::KIND.id));
    Ask(request::CatUnequip{3, 0});
    EXPECT_EQ(Ask(request::CatEquip{0, 3}).Get<reply::UpdateInventoryCat>().cat.equipments.at(0).id, 8U);

    const Replies removed = Ask(request::RemoveInventoryCat{3});
    // The place of the removed cat becomes empty, and the slots above it count one less: 4, 5 and
    // 6 turn into 3, 4 and 5.
    EXPECT_THAT(removed.Get<reply::UpdateTeam>().team.cats_slot, ElementsAre(0, 1, 2, 65535, 3, 4, 5));
    EXPECT_THAT(removed.Get<reply::SetHome>().homes.at(0).cats_slot, ElementsAre(3, 4, 5));
    const wire::Inventory inventory = Reconnect().Get<reply::UserData>().inventory;
    EXPECT_EQ(inventory.cats.at(3).name, "Nyan");
    // Piece 3 was already back in the list; piece 8 was still worn by the discarded cat and
    // returns behind it.
    EXPECT_THAT(inventory.equipments, ElementsAre(wire::Equipment{3, 1, 1}, wire::Equipment{8, 1, 1}));
}

TEST_F(ServedGame, TicketsAndEnergyComeBackWithTime) {
    const uint32_t period = snapshot.Get<reply::UpdateRegenTicketSingleMax>().time;
    const uint32_t full = Balance(Purse::StoryTicket);
    // Time that passes while the tickets are full counts for nothing, so the first kick-off starts
    // a whole period.
    now += 1000;
    EXPECT_EQ(Ask(KickOff()).Get<reply::UpdateTicketSingleRegenTime>().time, period);
    Ask(request::GiveupSinglePlayer{});
    Play(0, 0, 1);
    Command("energy 0");
    EXPECT_EQ(Ask(request::UseItemEnergy{2, 2}).Get<reply::UpdateCatEnergy>().energy, 3U);

    // Two matches were begun, and the one given up is not refunded, so the balance stands at full
    // - 2. After one period and 10 seconds a single ticket is back, and the next is due in period
    // - 10.
    now += period + 10;
    const Replies due = Ask(request::UpdateRegenTicketSingle{});
    EXPECT_EQ(due.Get<reply::UpdateUserCurrency>().value, full - 1);
    EXPECT_EQ(due.Get<reply::UpdateTicketSingleRegenTime>().time, period - 10);
    EXPECT_EQ(due.Get<reply::UpdateCatEnergy>().energy, 1U);

    // Both tickets and energy stop at their maximum however long the wait, and a time of 0 says
    // that no ticket is due. A poll is enough to receive this, without a request.
    now += 100 * static_cast<time_t>(period);
    const Replies rested = client->Poll();
    EXPECT_EQ(rested.Get<reply::UpdateUserCurrency>().value, full);
    EXPECT_EQ(rested.Get<reply::UpdateTicketSingleRegenTime>().time, 0U);
    EXPECT_EQ(rested.Get<reply::UpdateCatEnergy>().energy, 10U);
}

TEST_F(ServedGame, MissionsPayOnceAndStartOverAtMidnight) {
    constexpr uint64_t HOUR = 3600;
    EXPECT_EQ(snapshot.Get<reply::UserData>().mission_daily.duration, 12 * HOUR);
    // From Tuesday noon it is five days to Sunday noon and 12 hours more to the midnight that
    // begins Monday.
    EXPECT_EQ(snapshot.Get<reply::UserData>().mission_weekly.duration, (5 * 24 + 12) * HOUR);
    Play(0, 5, 0);
    // Two tiers are reached: each claim opens the next one, and a third is refused.
    for (const uint32_t claimed : {1U, 2U}) {
        const Replies claim = Ask(request::MissionGetReward{0});
        EXPECT_EQ(claim.Get<reply::MissionProgressRewardUpdate>().received_reward, claimed);
        EXPECT_NO_THROW(claim.Get<reply::MissionReward>());
    }
    EXPECT_THAT(Ask(request::MissionGetReward{0}).ids, ElementsAre(reply::DialogCode::KIND.id));

    // Lands exactly on midnight, which already counts as the new day: the points return to their
    // first value and no reward is marked as claimed.
    now += 12 * HOUR;
    const wire::GameMission renewed = Ask(request::MissionTimeTrigger{0}).Get<reply::NewMission>().mission;
    EXPECT_EQ(renewed.point, snapshot.Get<reply::UserData>().mission_daily.point);
    EXPECT_EQ(renewed.received_reward, 0U);
}

TEST_F(ServedGame, AFullListStopsTheKickOff) {
    // Ten starter cats and 140 more make 150, the most that the list holds. At that size the
    // kick-off is answered with the dialog, and a further command throws without adding a part of
    // its cats.
    Command("cat grunt 140");
    EXPECT_EQ(Ask(KickOff()).Get<reply::DialogInventoryFull>().inv_cat, 1U);
    EXPECT_THROW(Command("cat grunt 140"), std::runtime_error);
    EXPECT_EQ(Reconnect().Get<reply::UserData>().inventory.cats.size(), 150U);
}

}  // namespace
}  // namespace qf::server
