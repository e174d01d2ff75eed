/*
 * Keeps one set of missions for each period, daily and weekly, and turns counted events into
 * progress, points and reward tiers. Events come in through the counter that AddMissions
 * registers, and each is offered to both sets. The sets are reached through SetOf, which first
 * replaces one whose period has ended, so renewal happens on use and needs no timer. Logins count
 * once per UTC day.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "server/features/features.h"
#include "server/game/inventory.h"

namespace qf::server {
namespace {

constexpr uint64_t DAY = 24 * 60 * 60;
/// By mission type.
constexpr std::array PERIOD_SECONDS{DAY, 7 * DAY};
/// Periods begin at midnight UTC, weeks on Monday; Unix time began on a Thursday.
constexpr uint64_t SINCE_MONDAY = 3 * DAY;

struct MissionSet {
    // Starts at 0, so a set that was never used counts as ended and SetOf begins its first period.
    uint64_t endsAt = 0;
    /// In the table's order.
    std::vector<uint32_t> progress;
    // Claiming doesn't spend points; they last until the set is replaced.
    uint32_t points = 0;
    // Tiers are claimed in order, so this is also the index of the next one.
    uint32_t claimedTiers = 0;

    static void Describe(auto& self, auto& fields) {
        fields(wire::Vu64(self.endsAt), wire::U32(self.progress), wire::U32(self.points),
               wire::U8(self.claimedTiers));
    }
};

struct MissionSets {
    static constexpr auto NAME = "Missions";

    std::vector<MissionSet> byType;
    uint64_t lastLoginDay = 0;

    static void Describe(auto& self, auto& fields) { fields(self.byType, wire::Vu64(self.lastLoginDay)); }
};

const table::MissionStruct& TableOf(const Call& call, uint32_t type) {
    return call.database.GetMissionByMissionType(static_cast<int>(type));
}

wire::GameMission Show(const Call& call, uint32_t type, const MissionSet& set) {
    // The time left would wrap if the set had ended, so callers pass a set that SetOf has just
    // returned.
    wire::GameMission shown{
        .point = set.points, .received_reward = set.claimedTiers, .duration = set.endsAt - call.now};
    for (size_t i = 0; const table::MissionDetail& mission : TableOf(call, type).Mission) {
        shown.data.push_back({mission.Id, set.progress.at(i++), static_cast<uint32_t>(mission.Cond.Count)});
    }
    for (const table::MissionReward& tier : TableOf(call, type).Reward) {
        shown.point_max += static_cast<uint32_t>(tier.Point);
    }
    return shown;
}

/// The running set of that type; one that has ended is replaced first.
MissionSet& SetOf(Call& call, uint32_t type) {
    std::vector<MissionSet>& sets = call.Record<MissionSets>().byType;
    sets.resize(PERIOD_SECONDS.size());
    MissionSet& set = AtSlot(sets, type);
    const bool ended = call.now >= set.endsAt;
    if (ended) {
        const uint64_t period = PERIOD_SECONDS[type];
        // The remainder is the time already spent in this period. At 100000 seconds, 13600 of the
        // day have passed and the daily set ends at 172800, the next midnight; the weekly one ends
        // at 345600, the first Monday. The added three days are whole days, so they leave the
        // daily result alone.
        set = {.endsAt = call.now + period - (call.now + SINCE_MONDAY) % period};
    }
    // Fits the progress to the table's present length, with 0 for added missions. It must precede
    // Show, which reads one value per mission.
    set.progress.resize(TableOf(call, type).Mission.size());
    if (ended) {
        call.Send(reply::NewMission{type, Show(call, type, set)});
    }
    return set;
}

void CountInSet(Call& call, uint32_t type, std::string_view event, uint32_t times) {
    MissionSet& set = SetOf(call, type);
    for (size_t i = 0; const table::MissionDetail& mission : TableOf(call, type).Mission) {
        // The index moves on before any mission is skipped, to stay in step with the table.
        uint32_t& progress = set.progress[i++];
        const auto goal = static_cast<uint32_t>(mission.Cond.Count);
        // A mission at its goal is passed over, so its points are given only once.
        if (mission.Cond.Type != event || times == 0 || progress >= goal) {
            continue;
        }
        // Progress of 2 towards 3 with 5 more events stops at 3.
        progress = std::min(progress + times, goal);
        call.Send(reply::MissionProgressUpdate{type, mission.Id, progress});
        if (progress == goal) {
            set.points += static_cast<uint32_t>(mission.Point);
            call.Send(reply::MissionProgressRewardUpdate{type, set.points, set.claimedTiers});
        }
    }
}

void Count(Call& call, std::string_view event, uint32_t times) {
    for (uint32_t type = 0; type < PERIOD_SECONDS.size(); ++type) {
        CountInSet(call, type, event, times);
    }
}

void Claim(Call& call, const request::MissionGetReward& claim) {
    MissionSet& set = SetOf(call, claim.mission_type);
    const table::MissionStruct& table = TableOf(call, claim.mission_type);
    const auto reached = static_cast<uint32_t>(table.CountReachedTiers(set.points));
    // With two tiers reached and one claimed, one more claim passes and the next is refused.
    Require(set.claimedTiers < reached);

    // A claim collects the next tier only: each chest of the track is opened by its own press.
    const wire::RewardResult result = Grant(call, table.Reward.at(set.claimedTiers++).Reward);
    AddToInbox(call, INBOX_REWARD, result);
    call.Send(reply::MissionProgressRewardUpdate{claim.mission_type, set.points, set.claimedTiers});
    call.Send(reply::MissionReward{result});
}

void Renew(Call& call, const request::MissionTimeTrigger& trigger) {
    // Counts a login for a player who stays connected past midnight, before the missions are
    // shown, so that the reply includes it.
    CountLogin(call);
    call.Send(reply::NewMission{trigger.mission_type, CurrentMissions(call, trigger.mission_type)});
}

}  // namespace

wire::GameMission CurrentMissions(Call& call, uint32_t type) {
    return Show(call, type, SetOf(call, type));
}

void CountLogin(Call& call) {
    const uint64_t today = call.now / DAY;
    // The new day is stored in the same step that reads the old one, so a second call on that day
    // counts nothing.
    if (std::exchange(call.Record<MissionSets>().lastLoginDay, today) != today) {
        call.Count("login");
    }
}

void AddMissions(Handlers& handlers) {
    handlers.counters.push_back(Count);
    handlers.Add(Claim);
    handlers.Add(Renew);
}

}  // namespace qf::server
