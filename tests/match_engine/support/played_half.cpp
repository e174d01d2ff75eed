/*
 * Plays whole halves without a display, either to boil one down to a hash or to add up the results
 * of many. HashRandomHalf draws teams, items and changes of plan from one generator while the
 * match draws from another, so a seed settles everything that happens. After each tick the whole
 * display is folded into the hash, and the event totals and energy used follow at the end.
 * PlayTick is the step that both ways of playing share.
 */
#include "tests/match_engine/support/played_half.h"

#include <bit>
#include <numeric>
#include <utility>

#include "tests/match_engine/support/event_counter.h"
#include "tests/match_engine/support/sample_teams.h"

namespace qf {
namespace {

constexpr int TICKS_PER_ITEM = 250;
constexpr int TICKS_PER_PLAN_CHANGE = 1500;
constexpr int ITEM_COUNT = 16;

/// Folds values in by their bits, so that the last bit of a double counts.
class StateHash {
public:
    uint64_t Get() const { return hash; }

    // Order counts: each value is mixed into the result of those before it, so moving an argument
    // or a call changes the hashes recorded in the tests.
    template <typename... Values>
    void Add(const Values&... values) {
        (AddOne(values), ...);
    }

private:
    // Multiplying by an odd number, like rotating, can be undone, so two hashes that differ before
    // this step still differ after taking in the same bits.
    void AddBits(uint64_t bits) { hash = std::rotl(hash ^ bits, 29) * 0x9E3779B97F4A7C15; }

    template <typename Value>
    void AddOne(const Value& value) {
        // Numbers, flags and enums all go through double. Anything else is taken as a range,
        // unless one of the overloads below fits its type exactly and so wins over this template.
        if constexpr (std::is_scalar_v<Value>) {
            AddBits(std::bit_cast<uint64_t>(static_cast<double>(value)));
        } else {
            for (const auto& element : value) {
                AddOne(element);
            }
        }
    }

    void AddOne(const Vector3& v) { Add(v.x, v.y, v.z); }
    // The flag keeps an empty optional apart from one that holds a zero vector.
    void AddOne(const std::optional<Vector3>& v) { Add(v.has_value(), v.value_or(Vector3{})); }
    void AddOne(const Catnit& catnit) { Add(catnit.IsEnabled, catnit.Position); }

    void AddOne(const ItemEffectDisplay& item) {
        Add(item.teamUsed, item.itemId, item.endTick, item.playerTeam1, item.playerTeam2);
    }

    void AddOne(const BallDisplay& ball) {
        Add(ball.teamOwner, ball.playerOwner, ball.position, ball.target, ball.velocity);
    }

    void AddOne(const PlayerDisplay& player) {
        Add(player.index, player.role, player.isRecover, player.hasBall, player.isSomeoneTackle,
            player.speed);
        Add(player.stamina, player.action, player.state, player.target, player.position, player.direction);
    }

    void AddOne(const MatchDisplayData& match) {
        Add(match.Tick, match.State, match.Scoreline.team0, match.Scoreline.team1, match.CelebrateTeam);
        Add(match.Scorer.Team, match.Scorer.PlayerId, match.GoalOneScale, match.GoalTwoScale);
        Add(match.teamDisplayOne, match.teamDisplayTwo, match.ballDisplay, match.itemDisplay, match.Catnit);
    }

    // Not 0, because a zero hash would stay 0 for as long as the values coming in were 0.
    uint64_t hash = 1;
};

// Gives a shuffled 0 to n - 1 for a random n, so an order may be empty or shorter than the team
// but never names a slot twice.
std::vector<uint32_t> DrawOrder(RandomGenerator& random) {
    std::vector<uint32_t> order(DrawBetween(random, 0, Qen::Const::MAX_PLAYER));
    std::iota(order.begin(), order.end(), 0);
    for (int i = 1; i < std::ssize(order); ++i) {
        // May pick i itself, which leaves the entry in place; without that, some orders could
        // never come up.
        const int other = DrawBetween(random, 0, i);
        std::swap(order[i], order[other]);
    }
    return order;
}

void Interfere(Soccer& soccer, RandomGenerator& random) {
    // Drawn on each call, even if nothing comes of it. With chances of 1 in 250 and 1 in 1500,
    // 6000 calls bring about 24 items and 4 changes of plan.
    const int team = DrawBetween(random, 0, 1);
    if (DrawBetween(random, 1, TICKS_PER_ITEM) == 1) {
        soccer.UseItem(team, DrawBetween(random, 1, ITEM_COUNT));
    }
    if (DrawBetween(random, 1, TICKS_PER_PLAN_CHANGE) == 1) {
        const SoccerTeamData plan = CreateRandomTeam(random);
        soccer.ChangeTeamPlan(team, plan, DrawOrder(random));
    }
}

}  // namespace

bool PlayTick(Soccer& soccer) {
    if (soccer.GetSoccerTimer().state == SoccerState::CELEBRATE) {
        // Cuts the celebration short and gives the kick-off to the team that didn't score.
        soccer.PrepareStart(OtherTeam(soccer.GetTeamScored()));
    }
    // Runs before every tick and not just at a kick-off, so this relies on StartGame leaving a
    // running match alone.
    soccer.StartGame();
    soccer.Simulation();
    return soccer.GetSoccerTimer().state != SoccerState::END;
}

uint64_t HashRandomHalf(uint32_t seed) {
    // Flipping the bits gives this generator another seed than the match's own, so the two don't
    // draw the same numbers.
    RandomGenerator random(~seed);
    const SoccerTeamData home = seed % 2 == 0 ? CreateSampleTeam() : CreateRandomTeam(random);
    const SoccerTeamData away = seed % 3 == 0 ? CreateSampleTeam() : CreateRandomTeam(random);
    EventCounter events;
    Soccer soccer(home, away, {.randomSeed = seed}, &events);

    StateHash hash;
    for (bool isPlaying = true; isPlaying;) {
        Interfere(soccer, random);
        isPlaying = PlayTick(soccer);
        hash.Add(soccer.GetMatchDisplay());
    }
    hash.Add(events.passes, events.receptions, events.shots, events.shotsOnTarget, events.tackles);
    hash.Add(events.tacklesWon, events.interceptions, events.possessionOfTeam1);
    hash.Add(soccer.GetSoccerTeam(0).GetUsedEnergy(), soccer.GetSoccerTeam(1).GetUsedEnergy());
    // Depends on how many numbers the match has drawn, so an extra draw shows here even if nothing
    // on display changed.
    hash.Add(soccer.GetRandomGenerator().Random());
    return hash.Get();
}

Season PlaySeason(const SoccerTeamData& mine, const SoccerTeamData& theirs, uint32_t matches) {
    const auto playHalf = [](const SoccerTeamData& team0, const SoccerTeamData& team1, uint32_t seed) {
        Soccer soccer(team0, team1, {.randomSeed = seed}, nullptr);
        while (PlayTick(soccer)) {
        }
        return soccer.GetScoreline();
    };
    Season season;
    for (uint32_t match = 0; match < matches; ++match) {
        const ScoreLine first = playHalf(mine, theirs, 2 * match);
        // The teams swap sides for the second half, so mine is team 1 there. Seeds 2n and 2n + 1
        // keep all halves of a season different.
        const ScoreLine second = playHalf(theirs, mine, 2 * match + 1);
        // With halves of 2:1 and 0:3, mine scored 2 + 3 = 5 and conceded 1 + 0 = 1: a win with 6
        // goals. A draw adds to neither wins nor losses.
        const uint32_t scored = first.team0 + second.team1;
        const uint32_t conceded = first.team1 + second.team0;
        season.wins += scored > conceded ? 1 : 0;
        season.losses += scored < conceded ? 1 : 0;
        season.goals += scored + conceded;
    }
    return season;
}

}  // namespace qf
