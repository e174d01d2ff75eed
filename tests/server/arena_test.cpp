/*
 * Plays the arena through a real connection to the local server and checks what the replies and
 * later questions show: opponents, matches, rankings, history, prizes and the inbox. An account
 * must save its defence team before it can ask for opponents; a match then goes through request,
 * start, first half and second half in that order. Tests with two accounts add a Rival, whose
 * client shares the server but not the connection. Balances and ranks are read before an action
 * and compared afterwards, so most checks do not depend on starting values.
 */
#include <algorithm>

#include "tests/server/served.h"

namespace qf::server {
namespace {

// In seconds, 604800, the unit in which the server's clock is moved.
constexpr time_t WEEK = 7 * 24 * 60 * 60;

/// A second guest on the same server, with a client of its own.
struct Rival {
    // Creates the guest and logs it in over HTTP, then presents the token on a new connection. The
    // password comes from the creation reply, so the order of the two calls is fixed.
    explicit Rival(LocalServer& server) {
        const Json guest = Json::Parse(Fetch(server.Origin(), "/api/guest/create", R"({"version": 1})").body);
        token.user_id = guest["user_id"].Integer<uint32_t>().value();
        const std::string body = Json(Json::Object{{"version", 1},
                                                   {"force_mute", 255},
                                                   {"force_lang", 255},
                                                   {"user_id", token.user_id},
                                                   {"password", guest["password"].Text().value()}})
                                     .Dump();
        token.token = Json::Parse(Fetch(server.Origin(), "/api/guest/login", body).body)["token"]["token"]
                          .Text()
                          .value();
        // The optional stays empty until now because a Client connects as soon as it is built. The
        // login goes over that same connection, which later questions then use.
        client.emplace(server.Origin()).Ask(request::LoginWithToken{1, token});
    }

    wire::AccessToken token{};
    std::optional<Client> client;
};

class ServedArena : public Served {
protected:
    // Saving this team is what turns the "arena_locked" answer into a list of opponents.
    static constexpr uint32_t DEFENCE = 3;

    static request::UpdateTeam Defence() { return {DEFENCE, {FORMATION_2_3_1, {}, FIRST_SEVEN}}; }

    /// Plays the offer at `slot`, or avenges `history`, to the score given.
    static Replies Play(Client& client, std::optional<uint32_t> slot, std::optional<uint32_t> history,
                        uint32_t goalsFor, uint32_t goalsAgainst) {
        // One of the two must be given. With a slot the history is ignored, and with neither the
        // empty history would be dereferenced.
        if (slot) {
            // The offer is requested before the match is started. PlayArena must be the last
            // reply; a refusal would end in another kind and fail here rather than further on.
            EXPECT_EQ(client.Ask(request::RequestPlayArena{*slot}).ids.back(), reply::PlayArena::KIND.id);
            client.Ask(request::PlayArena{*slot, FIRST_SEVEN, FORMATION_2_3_1});
        } else {
            EXPECT_EQ(client.Ask(request::RequestPlayArenaRevenge{*history}).ids.back(),
                      reply::PlayArena::KIND.id);
            client.Ask(request::PlayArenaRevenge{*history, FIRST_SEVEN, FORMATION_2_3_1});
        }
        // The halves must follow in this order. The score travels only with the last request,
        // whose replies hold the EndGameArena that callers read.
        client.Ask(request::EndArena1stHalf{FIRST_SEVEN, {}, NO_ENERGY, FORMATION_2_3_1});
        client.Ask(request::PlayArena2ndHalf{FIRST_SEVEN, FORMATION_2_3_1});
        return client.Ask(request::EndArena2ndHalf{{}, NO_ENERGY, goalsFor, goalsAgainst});
    }

    static uint32_t SlotOf(const reply::MultiPlayerMatchList& list, const std::string& name) {
        for (uint32_t i = 0; i < list.players.size(); ++i) {
            if (list.players[i].display_name == name) {
                return i;
            }
        }
        // A missing name fails the test but does not stop it: the caller goes on with slot 0, so
        // later failures may only follow from this one.
        ADD_FAILURE() << name << " is not offered";
        return 0;
    }

    std::string Name() { return snapshot.Get<reply::UserData>().user_info.display_name; }
};

TEST_F(ServedArena, TheArenaOpensWithTheDefenceTeam) {
    // The arena comes after the features that every account has.
    EXPECT_NE(snapshot.Get<reply::EnableFeature>().value, 2U);
    EXPECT_EQ(Ask(request::MultiPlayerRequest{}).Get<reply::DialogCode>().code, "arena_locked");
    // The first save announces feature 2, a second save does not announce it again, and a new
    // connection is told the value afresh.
    EXPECT_EQ(Ask(Defence()).Get<reply::EnableFeature>().value, 2U);
    EXPECT_THAT(Ask(Defence()).ids, Not(Contains(reply::EnableFeature::KIND.id)));
    EXPECT_EQ(Reconnect().Get<reply::EnableFeature>().value, 2U);

    const auto list = Ask(request::MultiPlayerRequest{}).Get<reply::MultiPlayerMatchList>();
    EXPECT_EQ(list.round, 1U);
    ASSERT_EQ(list.players.size(), 4U);
    for (const wire::PlayerInfoArena& opponent : list.players) {
        EXPECT_GT(opponent.power, 0U);
        EXPECT_EQ(opponent.state, 0U);
    }
    // Asking again must not draw new opponents. Only the refresh below does that work, and it
    // costs 10 gold.
    EXPECT_EQ(Ask(request::MultiPlayerRequest{}).Get<reply::MultiPlayerMatchList>().players, list.players);
    const uint32_t gold = Balance(Purse::Gold);
    EXPECT_EQ(Ask(request::MultiPlayerRefresh{}).Get<reply::MultiPlayerMatchList>().players.size(), 4U);
    EXPECT_EQ(Balance(Purse::Gold), gold - 10);
}

TEST_F(ServedArena, AMadeUpClubPlaysAsCatsInAKitOtherThanTheChallengers) {
    Ask(Defence());
    const auto list = Ask(request::MultiPlayerRequest{}).Get<reply::MultiPlayerMatchList>();
    ASSERT_FALSE(list.players.empty());
    // The story's opponents, which lend made-up clubs their line-ups, are aliens of shapes 115 and on.
    constexpr int32_t FIRST_ALIEN_SHAPE = 115;
    // Slot 0 is the first entry of the list just received, which is why the name in the start
    // reply can be compared with players[0].
    EXPECT_EQ(client->Ask(request::RequestPlayArena{0}).ids.back(), reply::PlayArena::KIND.id);
    const auto start =
        client->Ask(request::PlayArena{0, FIRST_SEVEN, FORMATION_2_3_1}).Get<reply::StartArena1stHalf>();
    EXPECT_EQ(start.opponent_display_name, list.players[0].display_name);
    ASSERT_FALSE(start.team2.players.empty());
    for (const wire::InGameCat& player : start.team2.players) {
        EXPECT_LT(player.appearance.shape, FIRST_ALIEN_SHAPE) << player.name;
    }
    EXPECT_NE(start.team2.outfit, start.team1.outfit);
}

TEST_F(ServedArena, AMadeUpClubShowsOnePowerOnTheListOfChallengersAndOnTheRanking) {
    Ask(Defence());
    // Both views are asked for with no match in between, so power and rank have no reason to
    // differ.
    const auto list = Ask(request::MultiPlayerRequest{}).Get<reply::MultiPlayerMatchList>();
    const auto ranking = Ask(request::LeaderboardRequest{}).Get<reply::LeaderboardResult>();
    for (const wire::PlayerInfoArena& club : list.players) {
        const auto row =
            std::ranges::find(ranking.players, club.display_name, &wire::PlayerInfo::display_name);
        // Stops here if the club is not ranked, since the next lines dereference the row.
        ASSERT_NE(row, ranking.players.end()) << club.display_name;
        EXPECT_EQ(row->power, club.power) << club.display_name;
        EXPECT_EQ(row->rank, club.rank) << club.display_name;
    }
}

TEST_F(ServedArena, AMadeUpClubsCatsBearNoNameOfTheChallengersCats) {
    Ask(Defence());
    Ask(request::MultiPlayerRequest{});
    // Asks for the offer at slot 0 without starting the match, so the same club can be looked at
    // before and after the renaming.
    const auto clubNames = [this] {
        std::vector<std::string> names;
        for (const wire::InGameCat& player :
             Ask(request::RequestPlayArena{0}).Get<reply::PlayArena>().team.players) {
            names.push_back(player.name);
        }
        return names;
    };
    const std::vector<std::string> before = clubNames();
    ASSERT_FALSE(before.empty());
    // The challenger's cats are given the names the club's cats bore.
    for (uint32_t slot = 0; slot < before.size(); ++slot) {
        // After this loop each name the club used belongs to one of the challenger's cats, so
        // keeping even one of them would be a clash.
        Ask(request::ChangeCatName{slot, before[slot]});
    }
    const std::vector<std::string> after = clubNames();
    ASSERT_EQ(after.size(), before.size());
    for (const std::string& name : after) {
        // Compares with the whole old list, not just the same position: swapping the old names
        // among the club's cats would fail too.
        EXPECT_THAT(before, Not(Contains(name)));
        EXPECT_FALSE(name.empty());
    }
}

TEST_F(ServedArena, AWinAgainstAnotherAccountMovesBothAndOffersRevenge) {
    Ask(Defence());
    Rival rival(server);
    // Both accounts need a defence team before the lists are asked for, so that each can be
    // offered to the other.
    rival.client->Ask(Defence());

    const auto list = Ask(request::MultiPlayerRequest{}).Get<reply::MultiPlayerMatchList>();
    const auto theirList =
        rival.client->Ask(request::MultiPlayerRequest{}).Get<reply::MultiPlayerMatchList>();
    // The position is taken from the rival's list, since the rival is the one who attacks.
    const uint32_t mySlot = SlotOf(theirList, Name());
    const uint32_t tickets = Balance(Purse::ArenaTicket);

    // The rival wins 3-1 as the attacker, so this account loses as a defender without having
    // played.
    const Replies won = Play(*rival.client, mySlot, {}, 3, 1);
    const auto end = won.Get<reply::EndGameArena>();
    EXPECT_EQ(end.opponent_display_name, Name());
    EXPECT_GT(end.result.silver, 0U);
    // State 1 marks the offer as beaten; fresh offers have state 0.
    EXPECT_EQ(rival.client->Ask(request::MultiPlayerRequest{})
                  .Get<reply::MultiPlayerMatchList>()
                  .players[mySlot]
                  .state,
              1U);
    // Being attacked costs the defender no ticket.
    EXPECT_EQ(Balance(Purse::ArenaTicket), tickets);

    const auto mine = Ask(request::RequestArenaHistory{}).Get<reply::ArenaHistoryData>().data;
    ASSERT_EQ(mine.size(), 1U);
    // Type 1 is a match defended, state 2 a loss, and revenge 1 means that it may still be
    // avenged.
    EXPECT_EQ(mine[0].type, 1U);
    EXPECT_EQ(mine[0].state, 2U);
    EXPECT_EQ(mine[0].revenge, 1U);
    const uint32_t rankBefore = Ask(request::LeaderboardRequest{}).Get<reply::LeaderboardResult>().rank;
    // A larger rank number is a worse place, so the loss shows as a rise above the rank that the
    // list gave before the match.
    EXPECT_GT(rankBefore, list.rank);

    // With no slot given, Play takes the revenge path and names the lost match by its history id.
    Play(*client, {}, mine[0].history_id, 2, 0);
    const auto after = Ask(request::RequestArenaHistory{}).Get<reply::ArenaHistoryData>().data;
    ASSERT_EQ(after.size(), 2U);
    // The newest match comes first: entry 0 is the revenge (type 2) and its win (state 1), entry 1
    // the old loss, whose revenge is now used up.
    EXPECT_EQ(after[0].type, 2U);
    EXPECT_EQ(after[0].state, 1U);
    EXPECT_EQ(after[1].revenge, 0U);
    // One loss can be avenged once; the second request gets a dialog instead of a match.
    EXPECT_EQ(Ask(request::RequestPlayArenaRevenge{mine[0].history_id}).Get<reply::DialogCode>().code,
              "arena_no_revenge");
    EXPECT_LT(Ask(request::LeaderboardRequest{}).Get<reply::LeaderboardResult>().rank, rankBefore);
    const auto theirs = rival.client->Ask(request::RequestArenaHistory{}).Get<reply::ArenaHistoryData>().data;
    ASSERT_EQ(theirs.size(), 2U);
    // The rival sees the same revenge from the other side, as a defence that was lost.
    EXPECT_EQ(theirs[0].type, 1U);
    EXPECT_EQ(theirs[0].state, 2U);
}

TEST_F(ServedArena, AGivenUpMatchEndsWithoutPayAndCannotBeEnded) {
    Ask(Defence());
    Ask(request::MultiPlayerRequest{});
    Ask(request::RequestPlayArena{0});
    // The match has to be under way, or there would be nothing to give up.
    Ask(request::PlayArena{0, FIRST_SEVEN, FORMATION_2_3_1});
    const uint32_t silver = Balance(Purse::Silver);
    EXPECT_THAT(Ask(request::GiveupArena{}).ids, ElementsAre(reply::EndGameArenaGiveup::KIND.id));
    EXPECT_EQ(Balance(Purse::Silver), silver);
    // Giving up closes the match on the server, so a first half sent late is answered with a
    // dialog alone.
    EXPECT_THAT(Ask(request::EndArena1stHalf{FIRST_SEVEN, {}, NO_ENERGY, FORMATION_2_3_1}).ids,
                ElementsAre(reply::DialogCode::KIND.id));
}

TEST_F(ServedArena, AnArenaTicketCountdownIsToldWhenAsked) {
    const Replies told = Ask(request::UpdateRegenTicketMulti{});
    EXPECT_THAT(told.ids, Contains(reply::UpdateTicketMultiRegenTime::KIND.id));
}

TEST_F(ServedArena, AMatchPaysItsSilverAndIsRecordedByHowItEnded) {
    Ask(Defence());
    Ask(request::MultiPlayerRequest{});
    // The score to play, then the silver and the history state expected for it.
    struct Case {
        uint32_t goalsFor;
        uint32_t goalsAgainst;
        uint32_t silver;
        uint32_t state;
    };
    // Against made-up clubs, one offer each: a win, a draw, a loss.
    const Case cases[]{{3, 1, 600, 1}, {2, 2, 400, 3}, {0, 1, 200, 2}};
    // The slot moves on with each case, so the win is played at slot 0, the draw at slot 1 and the
    // loss at slot 2.
    for (uint32_t slot = 0; const Case& match : cases) {
        SCOPED_TRACE(testing::Message() << match.goalsFor << "-" << match.goalsAgainst);
        // Read again in each round because the pay adds up: 600 after the win, 1000 after the draw
        // and 1200 after the loss.
        const uint32_t silver = Balance(Purse::Silver);
        const uint32_t rank = Ask(request::LeaderboardRequest{}).Get<reply::LeaderboardResult>().rank;
        const auto end =
            Play(*client, slot++, {}, match.goalsFor, match.goalsAgainst).Get<reply::EndGameArena>();
        EXPECT_EQ(end.score_team1, match.goalsFor);
        EXPECT_EQ(end.score_team2, match.goalsAgainst);
        EXPECT_EQ(end.result.silver, match.silver);
        EXPECT_EQ(Balance(Purse::Silver), silver + match.silver);
        const auto history = Ask(request::RequestArenaHistory{}).Get<reply::ArenaHistoryData>().data;
        ASSERT_FALSE(history.empty());
        EXPECT_EQ(history[0].state, match.state);
        const uint32_t after = Ask(request::LeaderboardRequest{}).Get<reply::LeaderboardResult>().rank;
        // State 3 is a draw, the one result for which the rank must stay exactly where it was.
        if (match.state == 3) {
            EXPECT_EQ(after, rank) << "a draw moves no points";
        }
    }
}

TEST_F(ServedArena, ADrawWithAnotherAccountIsADrawForBothAndOffersNoRevenge) {
    Ask(Defence());
    Rival rival(server);
    rival.client->Ask(Defence());
    const auto theirList =
        rival.client->Ask(request::MultiPlayerRequest{}).Get<reply::MultiPlayerMatchList>();
    // Both ranks are taken after the two defence teams are saved and before the match, so only the
    // draw could move them.
    const uint32_t myRank = Ask(request::LeaderboardRequest{}).Get<reply::LeaderboardResult>().rank;
    const uint32_t theirRank =
        rival.client->Ask(request::LeaderboardRequest{}).Get<reply::LeaderboardResult>().rank;

    const auto end = Play(*rival.client, SlotOf(theirList, Name()), {}, 1, 1).Get<reply::EndGameArena>();
    EXPECT_EQ(end.result.silver, 400U);

    // Kind, result and revenge: a drawn defence here, a drawn attack there, and nothing to avenge.
    const auto row = [](Client& of) {
        // An empty history fails the check but yields zeros, which keeps the lambda from reading
        // an entry that is not there.
        const auto history = of.Ask(request::RequestArenaHistory{}).Get<reply::ArenaHistoryData>().data;
        EXPECT_EQ(history.size(), 1U);
        return history.empty() ? std::tuple(0U, 0U, 0U)
                               : std::tuple(history[0].type, history[0].state, history[0].revenge);
    };
    // Type 1 for the defender and type 0 for the attacker, with state 3 and no revenge on both
    // sides.
    EXPECT_EQ(row(*client), std::tuple(1U, 3U, 0U));
    EXPECT_EQ(row(*rival.client), std::tuple(0U, 3U, 0U));
    const uint32_t drawn =
        Ask(request::RequestArenaHistory{}).Get<reply::ArenaHistoryData>().data.at(0).history_id;
    EXPECT_EQ(Ask(request::RequestPlayArenaRevenge{drawn}).Get<reply::DialogCode>().code, "arena_no_revenge");
    EXPECT_EQ(Ask(request::LeaderboardRequest{}).Get<reply::LeaderboardResult>().rank, myRank);
    EXPECT_EQ(rival.client->Ask(request::LeaderboardRequest{}).Get<reply::LeaderboardResult>().rank,
              theirRank);
}

TEST_F(ServedArena, ASeasonsPrizeIsOfferedUntilItIsClaimedOnce) {
    Ask(Defence());
    Ask(request::MultiPlayerRequest{});
    // A 1-0 win in the first season gives the account a result to be paid for. No prize is offered
    // while that season still runs.
    Play(*client, 0, {}, 1, 0);
    EXPECT_THAT(Ask(request::MultiPlayerRequest{}).ids, Not(Contains(reply::LeaderboardRewardData::KIND.id)));

    // Moving the clock on by one week ends round 1. The next request for opponents brings both the
    // prize of round 1 and the list of round 2.
    now += WEEK;
    const Replies list = Ask(request::MultiPlayerRequest{});
    const auto prize = list.Get<reply::LeaderboardRewardData>();
    EXPECT_EQ(prize.round, 1U);
    EXPECT_GT(prize.rank, 0U);
    EXPECT_THAT(prize.reward, HasSubstr("type: silver"));
    EXPECT_EQ(list.Get<reply::MultiPlayerMatchList>().round, 2U);
    // The new season keeps the match history of the old one.
    EXPECT_TRUE(Ask(request::RequestArenaHistory{}).Get<reply::ArenaHistoryData>().data.size() == 1U);

    const uint32_t silver = Balance(Purse::Silver);
    const Replies claimed = Ask(request::LeaderboardRewardClaim{});
    const uint32_t won = claimed.Get<reply::LeaderboardRewardResult>().result.silver;
    EXPECT_GT(won, 0U);
    // The claim also puts a message in the inbox, which counts as unread until the inbox is asked
    // for.
    EXPECT_EQ(claimed.Get<reply::InboxUnread>().unread, 1U);
    EXPECT_EQ(Balance(Purse::Silver), silver + won);
    // Claiming again pays nothing, and the offer no longer comes with the list.
    EXPECT_EQ(Ask(request::LeaderboardRewardClaim{}).Get<reply::DialogCode>().code, "arena_no_prize");
    EXPECT_THAT(Ask(request::MultiPlayerRequest{}).ids, Not(Contains(reply::LeaderboardRewardData::KIND.id)));

    const auto inbox = Ask(request::InboxRequestMore{});
    ASSERT_EQ(inbox.Get<reply::InboxContent>().content.size(), 1U);
    // The first reading still reports 0 as the last message read, though it clears the unread
    // count. Only the next request reports message 1 as read.
    EXPECT_EQ(inbox.Get<reply::InboxContent>().read_msg_id, 0U);
    EXPECT_THAT(inbox.Get<reply::InboxContent>().content[0].content,
                HasSubstr("silver: " + std::to_string(won)));
    EXPECT_EQ(inbox.Get<reply::InboxUnread>().unread, 0U);
    EXPECT_EQ(Ask(request::InboxRequestMore{}).Get<reply::InboxContent>().read_msg_id, 1U);
}

TEST_F(ServedArena, TenDrawsMakeOneInboxEntry) {
    // The draw is paid in gold, so the account is given some first.
    Command("gold 1000");
    const auto drawn = Ask(request::GachaOpen{"standard", 1}).Get<reply::GachaResult>();
    // Ten results come back from one request, yet the inbox below gains a single entry of type 2.
    ASSERT_EQ(drawn.data.size(), 10U);
    const auto inbox = Ask(request::InboxRequestMore{}).Get<reply::InboxContent>().content;
    ASSERT_EQ(inbox.size(), 1U);
    EXPECT_EQ(inbox[0].type, 2U);
    EXPECT_FALSE(inbox[0].content.empty());
}

TEST_F(ServedArena, ANewClubSweepsAClearedStageWithTheTicketsItStartsWith) {
    // The numbers are the stage and how often to sweep it. Nothing is cleared yet, so even stage 0
    // is refused.
    EXPECT_EQ(Ask(request::PlaySinglePlayerSweep{0, 1}).Get<reply::DialogCode>().code, "stage_not_cleared");
    Command("clear 3");
    const uint32_t sweeps = Balance(Purse::SweepTicket);
    // Three sweeps follow; with fewer tickets the unsigned subtraction below would wrap round.
    ASSERT_GE(sweeps, 3U);
    const uint32_t tickets = Balance(Purse::StoryTicket);
    // The price comes from entry 1 of the first world, the same stage that is swept below. Three
    // sweeps cost three times as much.
    const auto cost =
        static_cast<uint32_t>(test::GameDatabase().GetWorldEntry().begin()->second.StageData[1].Cost);
    const Replies swept = Ask(request::PlaySinglePlayerSweep{1, 3});
    EXPECT_EQ(swept.ids.back(), reply::EndGameSweep::KIND.id);
    EXPECT_GT(swept.Get<reply::EndGameSweep>().result.silver, 0U);
    EXPECT_EQ(Balance(Purse::SweepTicket), sweeps - 3);
    EXPECT_EQ(Balance(Purse::StoryTicket), tickets - 3 * cost);
    // Asks for as many sweeps as there were at the start, three more than are left. The request is
    // refused as a whole and takes no ticket: from 5, 2 would be left and stay.
    EXPECT_EQ(Ask(request::PlaySinglePlayerSweep{1, sweeps}).ids.back(), reply::DialogCode::KIND.id);
    EXPECT_EQ(Balance(Purse::SweepTicket), sweeps - 3);
}

}  // namespace
}  // namespace qf::server
