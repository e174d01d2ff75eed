// The arena: a ladder of the accounts' defence teams and of teams made up around the player's strength,
// matches against them, the history with its revenge matches, and weekly seasons with their prizes.
#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "data/formulas/cat_classes.h"
#include "data/formulas/power.h"
#include "data/tables/const_tables.h"
#include "server/features/arena_clubs.h"
#include "server/features/features.h"
#include "server/game/inventory.h"
#include "server/game/match.h"
#include "server/game/wallet.h"

namespace qf::server {
namespace {

// Keeps an account's arena state in an ArenaRecord and its current match in an ArenaMatch, and
// answers the arena's requests from both. RecordOf closes a season that has ended before it hands
// the record out, so code that needs current points or offers goes through it. A match passes
// through KickOff, EndFirstHalf, StartSecondHalf and EndSecondHalf, each checking the phase;
// Settle then books points and history for both sides. The ladder is not stored but built from the
// records whenever it is needed.
constexpr uint32_t DEFENCE_SLOT = 3;
constexpr uint32_t ARENA_FEATURE = 2;
constexpr uint64_t WEEK = 7 * 24 * 60 * 60;
/// Monday, 1 January 2024, when the first season began. Seasons change at midnight UTC on Mondays.
constexpr uint64_t FIRST_SEASON_BEGAN = 1'704'067'200;
constexpr uint32_t START_POINTS = 1000;
// Attack and defence move different amounts: a won attack adds 25 to the attacker and takes at
// most 15 from the defender.
constexpr uint32_t WIN_POINTS = 25;
constexpr uint32_t LOSS_POINTS = 10;
constexpr uint32_t DEFENCE_LOSS_POINTS = 15;
constexpr uint32_t DEFENCE_WIN_POINTS = 10;
constexpr size_t OFFERS = 4;
/// How many of the nearest made-up teams a list is drawn from.
constexpr size_t NEAREST = 8;
constexpr size_t BOTS = 20;
constexpr uint32_t BOT_TOP_POINTS = 1400;
constexpr uint32_t BOT_STEP = 25;
constexpr size_t RANKING_ROWS = 50;
constexpr size_t HISTORY_ROWS = 20;

enum HistoryType : uint32_t { ATTACK, DEFENCE, REVENGE };
/// A history row shows its result as the page before this number.
enum HistoryResult : uint32_t { WON = 1, LOST = 2, DRAWN = 3 };

/// How a match ended, for the one who played it or for the other side; the tables below follow this order.
enum Outcome : uint8_t { WIN, DRAW, LOSS };

// Indexed by Outcome, whose order differs from that of the results: DRAW is 1 and gives DRAWN,
// which is 3.
constexpr std::array RESULT_OF{WON, DRAWN, LOST};

Outcome OutcomeOf(uint32_t goalsFor, uint32_t goalsAgainst) {
    if (goalsFor == goalsAgainst) {
        return DRAW;
    }
    return goalsFor > goalsAgainst ? WIN : LOSS;
}

/// The same match seen from the other side: a win is a loss there, a draw a draw.
Outcome Reversed(Outcome outcome) {
    // Relies on WIN, DRAW and LOSS being 0, 1 and 2: 2 - 0 turns a win into a loss, and 2 - 1
    // leaves a draw as it is.
    return static_cast<Outcome>(LOSS - outcome);
}

uint32_t SilverFor(const Rules::ArenaSilver& silver, Outcome outcome) {
    // The array has to follow the order of Outcome.
    return std::array{silver.win, silver.draw, silver.loss}.at(outcome);
}

/// A draw moves no points.
uint32_t PointsAfter(uint32_t points, Outcome outcome, uint32_t gain, uint32_t loss) {
    if (outcome == DRAW) {
        return points;
    }
    // Takes no more than there is: 6 points less a loss of 10 end at 0, where a plain unsigned
    // subtraction would wrap round.
    return outcome == WIN ? points + gain : points - std::min(points, loss);
}

/// One opponent of the current list. A made-up one has no account.
struct Offer {
    uint32_t account = 0;
    uint32_t points = 0;
    /// Of a made-up one: its place on the ladder and the story team that it fields.
    uint32_t bot = 0;
    uint32_t team = 0;
    // Becomes 1 when Settle books the match; ShowOpponent and PlayOffer then refuse the offer.
    uint32_t played = 0;

    static void Describe(auto& self, auto& fields) {
        fields(wire::U32(self.account), wire::U32(self.points), wire::U8(self.bot), wire::U16(self.team),
               wire::U8(self.played));
    }
};

struct ArenaRecord {
    static constexpr auto NAME = "Arena";

    // 0 until EnableArena opens the arena; RequireArena refuses requests before that.
    uint32_t enabled = 0;
    // The season that `points` and `offers` belong to, 0 until RecordOf first sets it.
    uint32_t season = 0;
    uint32_t points = 0;
    /// What the account had when its last season ended.
    uint32_t lastPoints = 0;
    std::vector<Offer> offers;
    /// Newest first; `rivals` holds the other account of each, 0 for a made-up team.
    std::vector<wire::ArenaHistory> history;
    // Shares its indexes with `history`, so the two must be inserted into and trimmed together, as
    // AddHistory does.
    std::vector<uint32_t> rivals;
    // Only goes up, so an id is not used again after its row has dropped out.
    uint32_t lastHistoryId = 0;
    /// The season whose prize has not been claimed, 0 for none, and the rank in it.
    uint32_t prizeSeason = 0;
    uint32_t prizeRank = 0;
    // The prize band, fixed when the season is closed. The rewards themselves are looked up by
    // this key when they are shown or claimed.
    std::string prizeKey;

    static void Describe(auto& self, auto& fields) {
        using namespace wire;
        fields(U8(self.enabled), U32(self.season), U32(self.points), U32(self.lastPoints), self.offers,
               self.history, U32(self.rivals), U32(self.lastHistoryId), U32(self.prizeSeason),
               U32(self.prizeRank), self.prizeKey);
    }
};

// The account's one arena match, kept between requests so that ResumeArenaMatch can send it again.
// KickOff copies the rival's name, badge and team into it, so what the rival changes later doesn't
// reach a match under way.
struct ArenaMatch {
    static constexpr auto NAME = "ArenaMatch";

    Match match{};
    std::string rivalName;
    wire::UserBadge rivalBadge{};
    // The other account, or 0 for a made-up team, in which case Settle has no second side to book.
    uint32_t rival = 0;
    /// The offer that is played, or the history entry that is avenged.
    uint32_t offer = 0;
    // 0 for a match from the offers. History ids start at 1, so 0 can't be mistaken for one.
    uint32_t revengeOf = 0;

    static void Describe(auto& self, auto& fields) {
        using namespace wire;
        fields(self.match, self.rivalName, self.rivalBadge, U32(self.rival), U8(self.offer),
               U32(self.revengeOf));
    }
};

/// The badge that others see: one that was never chosen is the default one.
wire::UserBadge BadgeOf(const Account& account) {
    return account.badge == wire::UserBadge{} ? Qen::Const::DEFAULT_PLAYER_BADGE : account.badge;
}

uint32_t SeasonAt(uint64_t now) {
    // Seasons count from 1. Eight days after the first began, 691200 / 604800 is 1, plus 1 makes
    // season 2. Earlier times are caught first, as the unsigned subtraction would wrap.
    return now < FIRST_SEASON_BEGAN ? 1 : static_cast<uint32_t>((now - FIRST_SEASON_BEGAN) / WEEK + 1);
}

uint32_t BotPoints(uint32_t bot) {
    // Runs from 1400 for bot 0 down to 925 for bot 19. The subtraction is unsigned, so `bot` must
    // not go above 56.
    return BOT_TOP_POINTS - bot * BOT_STEP;
}

// A row of the ladder. Accounts are told apart by `account`; the made-up teams all have 0 there
// and are told apart by `bot`.
struct Entrant {
    uint32_t points = 0;
    /// 0 for a made-up team.
    uint32_t account = 0;
    uint32_t bot = 0;
    std::string name;
    wire::UserBadge badge{};
};

/// An account's points in `season`, if it took part in it.
std::optional<uint32_t> PointsIn(const ArenaRecord& record, uint32_t season, uint32_t current) {
    if (record.enabled == 0) {
        return std::nullopt;
    }
    if (record.season == season) {
        return record.points;
    }
    if (record.season > season) {
        // Only one earlier figure is kept, so a record that stands at season 7 can answer for
        // season 6 but not for 5.
        return record.season == season + 1 ? std::optional(record.lastPoints) : std::nullopt;
    }
    // It has not come back since the season began.
    return season == current ? std::optional(START_POINTS) : std::nullopt;
}

/// The other accounts whose arena is open, each with its points in `season`.
std::vector<Entrant> Accounts(Call& call, uint32_t season) {
    std::vector<Entrant> accounts;
    for (const Sql::Row& row : call.realm.sql.Run("SELECT account FROM records WHERE name = ?",
                                                  {std::string_view(ArenaRecord::NAME)})) {
        const auto id = static_cast<uint32_t>(std::stoul(row.at(0)));
        // Ladder adds the player itself, with the points that its caller passes in.
        if (id == call.userId) {
            continue;
        }
        Call other(call.realm, id);
        // Reads the record as it stands. RecordOf might close that account's season, which builds
        // a ladder and would lead back here.
        if (const auto points = PointsIn(other.Record<ArenaRecord>(), season, SeasonAt(call.now))) {
            accounts.push_back({*points, id, 0, other.account.name, BadgeOf(other.account)});
        }
    }
    return accounts;
}

/// Best first: the made-up teams and the accounts, the player included.
std::vector<Entrant> Ladder(Call& call, uint32_t season, uint32_t playerPoints) {
    std::vector<Entrant> ladder = Accounts(call, season);
    for (uint32_t bot = 0; bot < BOTS; ++bot) {
        ladder.push_back({BotPoints(bot), 0, bot, BotName(call, bot), Qen::Const::DEFAULT_PLAYER_BADGE});
    }
    ladder.push_back({playerPoints, call.userId, 0, call.account.name, BadgeOf(call.account)});
    // The player stands above those with as many points.
    std::ranges::stable_sort(ladder, [&](const Entrant& a, const Entrant& b) {
        // Comparing both accounts keeps the player from being placed before itself, as a strict
        // order requires. Other ties stay in the order of insertion, accounts ahead of made-up
        // teams.
        return a.points != b.points ? a.points > b.points
                                    : a.account == call.userId && b.account != call.userId;
    });
    return ladder;
}

uint32_t RankIn(const std::vector<Entrant>& ladder, uint32_t account) {
    const auto found = std::ranges::find(ladder, account, &Entrant::account);
    // An account that isn't on the ladder gets the place after the last: 31 among 30. Made-up
    // teams can't be looked up this way, since they share account 0.
    return static_cast<uint32_t>(found - ladder.begin() + 1);
}

std::string PrizeKey(uint32_t rank, size_t entrants);

/// The record of the current season. One of an earlier season is closed first, and its prize kept.
ArenaRecord& RecordOf(Call& call) {
    ArenaRecord& record = call.Record<ArenaRecord>();
    const uint32_t season = SeasonAt(call.now);
    if (record.season == season) {
        return record;
    }
    // A record whose arena is closed, or that has no season yet, took part in nothing and gets no
    // prize.
    if (record.enabled != 0 && record.season != 0) {
        // Has to be built before the points are reset below. The others' points for that season
        // come from PointsIn, whether or not they have closed it themselves.
        const std::vector<Entrant> ladder = Ladder(call, record.season, record.points);
        // There is room for one prize only: closing a further season replaces one that is still
        // unclaimed.
        record.prizeSeason = record.season;
        record.prizeRank = RankIn(ladder, call.userId);
        record.prizeKey = PrizeKey(record.prizeRank, ladder.size());
    }
    record.lastPoints = record.points;
    record.season = season;
    record.points = START_POINTS;
    // The old offers carry points of the ended season. ShowList draws new ones when it finds the
    // list empty.
    record.offers.clear();
    return record;
}

std::optional<wire::InGameTeam> DefenceOf(Call& other) {
    // Turns a refusal into an empty result, so that one account's unusable team doesn't fail a
    // request that looks at many accounts.
    try {
        return FieldTeam(other, AtSlot(other.account.teams, DEFENCE_SLOT));
    } catch (const Refusal&) {
        return std::nullopt;
    }
}

/// As the team set-up shows it, so that a challenger sees one figure for a club on both screens.
uint32_t PowerOf(const Call& call, const wire::InGameTeam& team) {
    return Utility::GetInGameTeamLineUpPower(team, call.database);
}

uint32_t PlayerPower(Call& call) {
    const std::optional<wire::InGameTeam> team = DefenceOf(call);
    // With no team to field this is 0, and a search around 0 finds the weakest story team.
    return team ? PowerOf(call, *team) : 0;
}

/// The story team whose power is nearest to `power`.
uint32_t TeamAround(const Call& call, const std::vector<wire::InGameTeam>& teams, uint32_t power) {
    uint32_t best = 0;
    int64_t bestGap = INT64_MAX;
    for (uint32_t i = 0; i < teams.size(); ++i) {
        // Signed 64-bit values keep the difference from wrapping when the team is weaker than
        // `power`.
        const int64_t gap = std::abs(int64_t{PowerOf(call, teams[i])} - int64_t{power});
        // The strict comparison keeps the first of equally near teams. An empty list would return
        // 0, which is no valid index then.
        if (gap < bestGap) {
            best = i;
            bestGap = gap;
        }
    }
    return best;
}

/// A made-up team of the ranking: those higher up are stronger. One that the player is offered shows the
/// power of the team it fields, as the list of challengers does.
uint32_t BotPower(const Call& call, const std::vector<wire::InGameTeam>& teams,
                  const std::vector<Offer>& offers, uint32_t power, uint32_t bot) {
    for (const Offer& offer : offers) {
        if (offer.account == 0 && offer.bot == bot) {
            return PowerOf(call, teams.at(offer.team));
        }
    }
    constexpr uint32_t HIGHEST = 120;
    constexpr uint32_t PERCENT = 100;
    // Bot 0 aims at 120 percent of the player's power and bot 19 at 82: with a power of 1000, at
    // 1200 and 820.
    return PowerOf(call, teams.at(TeamAround(call, teams, power * (HIGHEST - 2 * bot) / PERCENT)));
}

/// The accounts nearest on the ladder come first, then made-up teams near the player's place.
void NewOffers(Call& call, ArenaRecord& record) {
    const std::vector<Entrant> ladder = Ladder(call, record.season, record.points);
    // RankIn counts from 1, while the loop below compares indexes that count from 0.
    const uint32_t place = RankIn(ladder, call.userId) - 1;
    // Both lists point into `ladder`, which must stay unchanged for as long as they are used.
    std::vector<std::pair<int64_t, const Entrant*>> accounts;
    std::vector<std::pair<int64_t, const Entrant*>> bots;
    for (size_t i = 0; i < ladder.size(); ++i) {
        const Entrant& entrant = ladder[i];
        // The distance in places, not in points.
        const int64_t gap = std::abs(static_cast<int64_t>(i) - int64_t{place});
        if (entrant.account == call.userId) {
            continue;
        }
        (entrant.account == 0 ? bots : accounts).emplace_back(gap, &entrant);
    }
    // Being stable, it puts the higher placed of two equally distant entrants first.
    std::ranges::stable_sort(accounts, {}, &std::pair<int64_t, const Entrant*>::first);
    std::ranges::stable_sort(bots, {}, &std::pair<int64_t, const Entrant*>::first);

    record.offers.clear();
    for (const auto& [gap, entrant] : accounts) {
        // Stops at three accounts, which leaves at least one of the four places for a made-up
        // team.
        if (record.offers.size() + 1 >= OFFERS) {
            break;
        }
        Call other(call.realm, entrant->account);
        // An account that can't field a defence is passed over, and the next nearest is tried.
        if (DefenceOf(other)) {
            record.offers.push_back({.account = entrant->account, .points = entrant->points});
        }
    }
    bots.resize(std::min(bots.size(), NEAREST));
    const std::vector<wire::InGameTeam> teams = StoryTeams(call);
    const uint32_t power = PlayerPower(call);
    constexpr uint32_t PERCENT = 100;
    constexpr uint32_t LOWEST = 80;
    constexpr uint32_t SPREAD = 36;
    while (record.offers.size() < OFFERS && !bots.empty()) {
        const auto pick = bots.begin() + call.realm.Roll(bots.size());
        // Roll also yields an index above, so its result lies below its argument. That gives 80 to
        // 115 percent: a power of 1000 looks for a team around 800 to 1150.
        const uint32_t around = power * (LOWEST + call.realm.Roll(SPREAD)) / PERCENT;
        record.offers.push_back({.points = pick->second->points,
                                 .bot = pick->second->bot,
                                 .team = TeamAround(call, teams, around)});
        // Keeps a made-up team from being offered twice. It comes last because erasing makes
        // `pick` invalid.
        bots.erase(pick);
    }
    // The order after this sort is the one the player sees, and requests name an offer by its slot
    // in it.
    std::ranges::stable_sort(record.offers, std::greater{}, &Offer::points);
}

struct Opponent {
    std::string name;
    wire::UserBadge badge{};
    wire::InGameTeam team{};
};

/// Refuses an account whose defence can no longer be fielded.
Opponent OpponentOf(Call& call, const Offer& offer) {
    if (offer.account == 0) {
        // Two made-up offers may field the same story team, so the name goes by `bot` and not by
        // `team`.
        return {BotName(call, offer.bot), Qen::Const::DEFAULT_PLAYER_BADGE,
                ClubTeam(call, StoryTeams(call).at(offer.team), offer.bot)};
    }
    Call other(call.realm, offer.account);
    std::optional<wire::InGameTeam> team = DefenceOf(other);
    Require(team.has_value(), "arena_opponent_gone");
    return {other.account.name, BadgeOf(other.account), *team};
}

void SendList(Call& call, ArenaRecord& record) {
    const std::vector<Entrant> ladder = Ladder(call, record.season, record.points);
    const std::vector<wire::InGameTeam> teams = StoryTeams(call);
    reply::MultiPlayerMatchList list{record.season, RankIn(ladder, call.userId), {}};
    for (const Offer& offer : record.offers) {
        wire::PlayerInfoArena shown{.state = offer.played};
        if (offer.account == 0) {
            shown.display_name = BotName(call, offer.bot);
            shown.power = PowerOf(call, teams.at(offer.team));
            // Sets the place after the last as a fallback, by asking for an id that isn't on the
            // ladder. The loop then finds the real place by `bot`, as account 0 fits every made-up
            // team.
            shown.rank = RankIn(ladder, UINT32_MAX);
            for (size_t i = 0; i < ladder.size(); ++i) {
                if (ladder[i].account == 0 && ladder[i].bot == offer.bot) {
                    shown.rank = static_cast<uint32_t>(i + 1);
                }
            }
        } else {
            Call other(call.realm, offer.account);
            const std::optional<wire::InGameTeam> team = DefenceOf(other);
            shown.display_name = other.account.name;
            shown.badge = BadgeOf(other.account);
            shown.power = team ? PowerOf(call, *team) : 0;
            shown.rank = RankIn(ladder, offer.account);
            // A rival whose defence can't be fielded is shown as already played, with a power of
            // 0, since OpponentOf would refuse it.
            shown.state = team ? offer.played : 1;
        }
        list.players.push_back(shown);
    }
    call.Send(list);
}

/// The season's prize band of a rank among `entrants`.
std::string PrizeKey(uint32_t rank, size_t entrants) {
    // The first band that reaches the rank wins, so they must stay in rising order: rank 7 passes
    // 1, 2 and 3 and gets top10.
    constexpr std::pair<uint32_t, const char*> BANDS[]{{1, "first_place"}, {2, "second_place"},
                                                       {3, "third_place"}, {10, "top10"},
                                                       {50, "top50"},      {100, "top100"}};
    for (const auto& [last, key] : BANDS) {
        if (rank <= last) {
            return key;
        }
    }
    constexpr size_t TENTH = 10;
    // Only ranks beyond 100 come here. Of 1200 entrants, rank 120 gives 1200 and still makes the
    // top tenth, while 121 gives 1210 and doesn't. Multiplying avoids the rounding of a division.
    return rank * TENTH <= entrants ? "top10percent" : "participation";
}

const std::vector<Reward>& PrizeOf(const Call& call, const std::string& key) {
    // Static, because a reference to it is returned for a key without rewards.
    static const std::vector<Reward> none;
    const auto& rewards = call.database.GetArena().Reward;
    const std::vector<Reward>* prize = rewards.Find(key);
    return prize == nullptr ? none : *prize;
}

std::string RewardsText(const std::vector<Reward>& rewards) {
    // Indexed by the number of the reward's type, so the names have to stay in the order of that
    // enum.
    static constexpr const char* TYPES[]{"item",          "equipment",    "cat",    "gold_free", "silver",
                                         "ticket_single", "ticket_multi", "fusion", "unique",    "furniture"};
    std::string text;
    for (const Reward& reward : rewards) {
        text += "- {type: " + std::string(TYPES[static_cast<size_t>(reward.Type)]) + ", id: '" + reward.Id +
                "', quantity: " + std::to_string(reward.Quantity) + ", rank: " + std::to_string(reward.Rank) +
                "}\n";
    }
    return text;
}

/// Tells of a prize that has not been claimed. Only the lobby hears it, so it goes with the answers to
/// the arena's own requests.
void OfferPrize(Call& call) {
    // Going through RecordOf closes an ended season first, so its prize is already there for the
    // check below.
    const ArenaRecord& record = RecordOf(call);
    if (record.prizeSeason != 0) {
        call.Send(reply::LeaderboardRewardData{record.prizeSeason, record.prizeRank,
                                               RewardsText(PrizeOf(call, record.prizeKey))});
    }
}

void RequireArena(Call& call) {
    Require(call.Record<ArenaRecord>().enabled != 0, "arena_locked");
}

void RequireNoMatch(Call& call) {
    // Both records have to be idle, so an arena match can't begin while a match of the other kind
    // is under way.
    Require(call.Record<Match>().phase == Match::NONE &&
            call.Record<ArenaMatch>().match.phase == Match::NONE);
}

void ShowList(Call& call, const request::MultiPlayerRequest&) {
    RequireArena(call);
    OfferPrize(call);
    ArenaRecord& record = RecordOf(call);
    if (record.offers.empty()) {
        NewOffers(call, record);
    }
    SendList(call, record);
}

void Refresh(Call& call, const request::MultiPlayerRefresh&) {
    RequireArena(call);
    ArenaRecord& record = RecordOf(call);
    // Paid before the draw, so if the payment is refused the old list stays.
    Pay(call, Purse::Gold, static_cast<uint64_t>(call.database.GetConst().ArenaRefreshCost));
    NewOffers(call, record);
    SendList(call, record);
}

void ShowRanking(Call& call, const request::LeaderboardRequest&) {
    RequireArena(call);
    OfferPrize(call);
    const ArenaRecord& record = RecordOf(call);
    const std::vector<Entrant> ladder = Ladder(call, record.season, record.points);
    // The player's rank is sent apart from the rows, so it is known even when it lies below the
    // last row shown.
    reply::LeaderboardResult result{RankIn(ladder, call.userId), {}, static_cast<uint32_t>(call.now)};
    const std::vector<wire::InGameTeam> teams = StoryTeams(call);
    const uint32_t power = PlayerPower(call);
    for (size_t i = 0; i < ladder.size() && i < RANKING_ROWS; ++i) {
        const Entrant& entrant = ladder[i];
        // Holds for the player's own row; the branches below replace it for the others.
        uint32_t shown = power;
        if (entrant.account == 0) {
            shown = BotPower(call, teams, record.offers, power, entrant.bot);
        } else if (entrant.account != call.userId) {
            Call other(call.realm, entrant.account);
            const std::optional<wire::InGameTeam> team = DefenceOf(other);
            shown = team ? PowerOf(call, *team) : 0;
        }
        result.players.push_back({static_cast<uint32_t>(i + 1), shown, entrant.name, entrant.badge});
    }
    call.Send(result);
}

void ShowHistory(Call& call, const request::RequestArenaHistory&) {
    RequireArena(call);
    call.Send(reply::ArenaHistoryData{call.Record<ArenaRecord>().history});
}

void ShowOpponent(Call& call, const request::RequestPlayArena& play) {
    RequireArena(call);
    const Offer& offer = AtSlot(RecordOf(call).offers, play.team_slot);
    Require(offer.played == 0, "arena_already_played");
    call.Send(reply::PlayArena{OpponentOf(call, offer).team});
}

size_t HistoryIndex(const ArenaRecord& record, uint32_t historyId) {
    const auto found = std::ranges::find(record.history, historyId, &wire::ArenaHistory::history_id);
    // Refuses an unknown id as well as a row that can't be avenged, or that has been avenged
    // already.
    Require(found != record.history.end() && found->revenge != 0, "arena_no_revenge");
    return static_cast<size_t>(found - record.history.begin());
}

Offer RevengeOffer(Call& call, uint32_t historyId) {
    ArenaRecord& record = RecordOf(call);
    const uint32_t rival = record.rivals.at(HistoryIndex(record, historyId));
    Require(rival != 0, "arena_no_revenge");
    // The account is all that OpponentOf needs for a real rival; the other fields keep their
    // defaults.
    return {.account = rival};
}

void ShowRevengeOpponent(Call& call, const request::RequestPlayArenaRevenge& revenge) {
    RequireArena(call);
    call.Send(reply::PlayArena{OpponentOf(call, RevengeOffer(call, revenge.history_id)).team});
}

void SendMatch(Call& call, const ArenaMatch& arena, bool resume) {
    const Match& match = arena.match;
    const std::vector<uint32_t> items = ItemSlots(call, match);
    // Picks the reply by phase and takes whatever is neither the first half nor half-time for the
    // second half, so callers must rule out NONE beforehand.
    if (match.phase == Match::FIRST_HALF) {
        call.Send(reply::StartArena1stHalf{arena.rivalName, arena.rivalBadge, match.team, match.opponent,
                                           match.seed, items, resume});
    } else if (match.phase == Match::HALF_TIME) {
        call.Send(reply::ManageArenaTeam{arena.rivalName, arena.rivalBadge, match.lineUp.cats_slot,
                                         match.opponent, match.lineUp.formation_slot,
                                         match.lineUp.instruction_slot, items, match.goalsFor,
                                         match.goalsAgainst, Energies(call, match)});
    } else {
        call.Send(reply::StartArena2ndHalf{arena.rivalName, arena.rivalBadge, match.team, match.opponent,
                                           match.seed, items, match.goalsFor, match.goalsAgainst, resume,
                                           match.report});
    }
}

void KickOff(Call& call, const Offer& offer, uint32_t offerSlot, uint32_t revengeOf, const wire::Team& lineUp,
             const std::vector<uint32_t>& items) {
    RequireArena(call);
    RequireNoMatch(call);
    RequireRoom(call);
    Opponent opponent = OpponentOf(call, offer);
    // The checks and the search for the opponent come first, so a refusal by them costs no ticket.
    Pay(call, Purse::ArenaTicket, static_cast<uint64_t>(call.database.GetConst().ArenaPlayCost));
    ArenaMatch& arena = call.Record<ArenaMatch>();
    // Replaces the whole record, so nothing of an earlier match is left in it.
    arena = {.match = {.opponent = std::move(opponent.team)},
             .rivalName = opponent.name,
             .rivalBadge = opponent.badge,
             .rival = offer.account,
             .offer = offerSlot,
             .revengeOf = revengeOf};
    // Has to come before SendMatch, which chooses its message by the phase.
    StartHalf(call, arena.match, lineUp, items);
    SendMatch(call, arena, /*resume=*/false);
}

void PlayOffer(Call& call, const request::PlayArena& play) {
    const Offer offer = AtSlot(RecordOf(call).offers, play.opponent_team_slot);
    Require(offer.played == 0, "arena_already_played");
    KickOff(call, offer, play.opponent_team_slot, 0, {play.formation, play.instruction, play.team},
            play.items);
}

void PlayRevenge(Call& call, const request::PlayArenaRevenge& play) {
    const Offer offer = RevengeOffer(call, play.history_id);
    // The slot of 0 is only a filler: Settle looks at the offers just for matches that avenge
    // nothing.
    KickOff(call, offer, 0, play.history_id, {play.formation, play.instruction, play.team}, play.items);
}

void EndFirstHalf(Call& call, const request::EndArena1stHalf& end) {
    ArenaMatch& arena = call.Record<ArenaMatch>();
    Match& match = arena.match;
    // A request sent again finds the match at half-time, skips the booking and gets the same state
    // as an answer. In any other phase the check below refuses it.
    if (match.phase == Match::FIRST_HALF) {
        Rearrange(call, match, end.team, end.formation, end.instruction);
        EndHalf(call, match, {end.used_items, end.used_energy, end.score_team1, end.score_team2, end.report});
    }
    Require(match.phase == Match::HALF_TIME);
    SendMatch(call, arena, /*resume=*/false);
}

void StartSecondHalf(Call& call, const request::PlayArena2ndHalf& play) {
    ArenaMatch& arena = call.Record<ArenaMatch>();
    // Works the same way as at half-time: a repeated request doesn't start the half again but is
    // sent the running one.
    if (arena.match.phase == Match::HALF_TIME) {
        StartHalf(call, arena.match, {play.formation, play.instruction, play.team}, play.items);
    }
    Require(arena.match.phase == Match::SECOND_HALF);
    SendMatch(call, arena, /*resume=*/false);
}

void AddHistory(ArenaRecord& record, wire::ArenaHistory entry, uint32_t rival) {
    // Counting up before use makes the first id 1, which leaves 0 free to mean none.
    entry.history_id = ++record.lastHistoryId;
    record.history.insert(record.history.begin(), entry);
    record.rivals.insert(record.rivals.begin(), rival);
    record.history.resize(std::min(record.history.size(), HISTORY_ROWS));
    // Cut to the length of the history, so that each rival keeps the index of its row.
    record.rivals.resize(record.history.size());
}

void Settle(Call& call, const ArenaMatch& arena, Outcome outcome) {
    // If a new season began during the match, this closes the old one, and the result counts for
    // the new. The offers are then empty, which is why the slot is checked against their size
    // below.
    ArenaRecord& record = RecordOf(call);
    record.points = PointsAfter(record.points, outcome, WIN_POINTS, LOSS_POINTS);
    if (arena.revengeOf != 0) {
        // The row may be gone by now, since attacks by others during the match add rows and the
        // list keeps only 20.
        if (const auto entry =
                std::ranges::find(record.history, arena.revengeOf, &wire::ArenaHistory::history_id);
            entry != record.history.end()) {
            entry->revenge = 0;
        }
    } else if (arena.offer < record.offers.size()) {
        record.offers[arena.offer].played = 1;
    }
    const auto time = static_cast<uint32_t>(call.now);
    AddHistory(record,
               {.display_name = arena.rivalName,
                .badge = arena.rivalBadge,
                .type = arena.revengeOf != 0 ? REVENGE : ATTACK,
                .state = RESULT_OF.at(outcome),
                .time = time},
               arena.rival);
    if (arena.rival == 0) {
        return;
    }
    Call other(call.realm, arena.rival);
    ArenaRecord& theirs = RecordOf(other);
    // When the attacker wins, the defender loses up to 15 points and gets a row that may be
    // avenged. When the attacker loses, the defender gains 10.
    const Outcome defence = Reversed(outcome);
    theirs.points = PointsAfter(theirs.points, defence, DEFENCE_WIN_POINTS, DEFENCE_LOSS_POINTS);
    // Only a lost defence may be avenged.
    AddHistory(theirs,
               {.display_name = call.account.name,
                .badge = BadgeOf(call.account),
                .type = DEFENCE,
                .state = RESULT_OF.at(defence),
                .time = time,
                .revenge = defence == LOSS ? 1U : 0U},
               call.userId);
    // The rival's changes were made through a Call of its own, so they are stored here explicitly.
    other.Store();
}

void EndSecondHalf(Call& call, const request::EndArena2ndHalf& end) {
    ArenaMatch& arena = call.Record<ArenaMatch>();
    Match& match = arena.match;
    // Guards the points and silver below: in any other phase nothing is booked or granted.
    Require(match.phase == Match::SECOND_HALF);
    EndHalf(call, match, {end.used_items, end.used_energy, end.score_team1, end.score_team2, end.report});
    // Read only after EndHalf, which has just been given the second half's scores.
    const Outcome outcome = OutcomeOf(match.goalsFor, match.goalsAgainst);
    Settle(call, arena, outcome);
    call.Count("play_arena");
    call.Count("score_goal", match.goalsFor);
    if (outcome == WIN) {
        call.Count("win_arena");
    }
    const auto silver = static_cast<int>(SilverFor(call.rules.arenaSilver, outcome));
    const wire::RewardResult reward = Grant(call, {{.Type = RewardTypeRaw::SILVER, .Quantity = silver}});
    call.Send(reply::EndGameArena{arena.rivalName, arena.rivalBadge, match.goalsFor, match.goalsAgainst,
                                  reward, match.report});
}

void GiveUp(Call& call, const request::GiveupArena&) {
    // An empty record has no match in progress, so a new one can be kicked off. Settle isn't
    // called, so points and history stay as they are and the offer isn't marked as played.
    call.Record<ArenaMatch>() = {};
    call.Send(reply::EndGameArenaGiveup{});
}

void ClaimPrize(Call& call, const request::LeaderboardRewardClaim&) {
    ArenaRecord& record = RecordOf(call);
    Require(record.prizeSeason != 0, "arena_no_prize");
    // Looked up before the key is cleared, as the empty key would no longer lead to this prize.
    const std::vector<Reward> prize = PrizeOf(call, record.prizeKey);
    // Marks the prize as claimed, so a second claim is refused by the check above.
    record.prizeSeason = 0;
    record.prizeRank = 0;
    record.prizeKey.clear();
    const wire::RewardResult result = Grant(call, prize);
    AddToInbox(call, INBOX_REWARD, result);
    call.Send(reply::LeaderboardRewardResult{result});
}

}  // namespace

void EnableArena(Call& call) {
    // While the arena is still closed, RecordOf closes no season and gives no prize; it sets the
    // current season and the 1000 starting points.
    ArenaRecord& record = RecordOf(call);
    // An account whose arena is already open keeps its state and isn't told again.
    if (record.enabled == 0) {
        record.enabled = 1;
        call.Send(reply::EnableFeature{ARENA_FEATURE});
    }
}

void SendArenaFeature(Call& call) {
    // Only reads whether the arena is open, so it doesn't go through RecordOf and can't close a
    // season.
    if (call.Record<ArenaRecord>().enabled != 0) {
        call.Send(reply::EnableFeature{ARENA_FEATURE});
    }
}

bool ResumeArenaMatch(Call& call) {
    const ArenaMatch& arena = call.Record<ArenaMatch>();
    if (arena.match.phase == Match::NONE) {
        // Tells the caller that there was nothing to resume and that nothing was sent.
        return false;
    }
    SendMatch(call, arena, /*resume=*/true);
    return true;
}

bool InArenaMatch(Call& call) {
    return call.Record<ArenaMatch>().match.phase != Match::NONE;
}

void AddArena(Handlers& handlers) {
    // Each handler takes a request type of its own as its second parameter, which is what tells
    // them apart here.
    handlers.Add(ShowList);
    handlers.Add(Refresh);
    handlers.Add(ShowRanking);
    handlers.Add(ShowHistory);
    handlers.Add(ShowOpponent);
    handlers.Add(ShowRevengeOpponent);
    handlers.Add(PlayOffer);
    handlers.Add(PlayRevenge);
    handlers.Add(EndFirstHalf);
    handlers.Add(StartSecondHalf);
    handlers.Add(EndSecondHalf);
    handlers.Add(GiveUp);
    handlers.Add(ClaimPrize);
}

}  // namespace qf::server
