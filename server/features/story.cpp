/*
 * Runs story matches from kick-off to reward, and sweeps of stages already cleared. The Match
 * record keeps the phase between requests: StartHalf and EndHalf move it on, the handlers refuse
 * requests that do not fit it, and SendMatch picks its reply by it, also after a new login.
 * Progress is in clearedStages, which has one count for each open world in the order of the world
 * table. A stage index below the count is a repeat, and one equal to it is the next new stage.
 */
#include <algorithm>
#include <iterator>

#include "data/formulas/team_builder.h"
#include "server/features/features.h"
#include "server/game/inventory.h"
#include "server/game/match.h"
#include "server/game/wallet.h"

namespace qf::server {
namespace {

/// Refuses a world that is not open.
uint32_t& ClearedStages(Call& call) {
    const auto& worlds = call.database.GetWorldEntry();
    const auto world =
        std::ranges::find_if(worlds, [&](const auto& row) { return row.first == call.account.map; });
    // The world's position in the table is its index in the list, and an unknown map gives the
    // position past the last world. The reference points into the vector, so it must not be kept
    // across a push_back; WinStage calls this anew each time.
    return AtSlot(call.account.clearedStages, static_cast<size_t>(world - worlds.begin()));
}

const std::vector<table::StageData>& Stages(const Call& call) {
    return call.database.GetWorld(call.account.map).StageData;
}

/// The reply that takes the client to where the match stands.
void SendMatch(Call& call, const Match& match, bool resume) {
    const std::vector<uint32_t> items = ItemSlots(call, match);
    if (match.phase == Match::FIRST_HALF) {
        call.Send(reply::Start1stHalf{match.stage, match.team, match.opponent, match.seed, items, resume});
    } else if (match.phase == Match::HALF_TIME) {
        call.Send(reply::ManageTeam{match.stage, match.lineUp.cats_slot, match.opponent,
                                    match.lineUp.formation_slot, match.lineUp.instruction_slot, items,
                                    match.goalsFor, match.goalsAgainst, Energies(call, match)});
    } else {
        // Every phase other than the first half and half-time lands here, so callers must rule out
        // Match::NONE first.
        call.Send(reply::Start2ndHalf{match.stage, match.team, match.opponent, match.seed, items,
                                      match.goalsFor, match.goalsAgainst, resume, match.report});
    }
}

std::vector<Reward> RollDrops(Call& call, const table::StageData& stage) {
    constexpr uint32_t PERCENT = 100;
    std::vector<Reward> drops;
    std::ranges::copy_if(
        stage.RepeatReward.DisplayRewards, std::back_inserter(drops), [&](const Reward& reward) {
            // Currencies always drop, and only the other rewards are rolled for. The test is a
            // range, so it relies on the currency types lying together in RewardTypeRaw: a type
            // added between GOLD_FREE and FUSION would become a sure drop.
            const bool isCurrency =
                reward.Type >= RewardTypeRaw::GOLD_FREE && reward.Type <= RewardTypeRaw::FUSION;
            return isCurrency || call.realm.Roll(PERCENT) < call.rules.dropPercent;
        });
    return drops;
}

wire::RewardResult WinStage(Call& call, uint32_t index) {
    const table::StageData& stage = AtSlot(Stages(call), index);
    call.Count("win_story");
    // A stage won before gives rolled drops; its first reward is given once.
    if (index < ClearedStages(call)) {
        return Grant(call, RollDrops(call, stage));
    }
    std::vector<uint32_t>& worlds = call.account.clearedStages;
    // The count goes up by one on a first win, and finishing a world opens the next with a count
    // of 0. In a world of 10 stages with 9 cleared, winning index 9 makes the count 10 and opens
    // it. The size check stops this after the last world, where there is nothing to open.
    if (++ClearedStages(call) == Stages(call).size() &&
        worlds.size() < call.database.GetWorldEntry().size()) {
        worlds.push_back(0);
    }
    SendStoryProgress(call);
    return Grant(call, stage.FirstReward.Rewards);
}

void ChangeMap(Call& call, const request::ChangeMap& change) {
    // WinStage reads the account's current map, so changing it during a match would credit the win
    // to another world.
    Require(call.Record<Match>().phase == Match::NONE);
    call.account.map = change.map_id;
    call.Send(reply::UpdateMap{change.map_id, ClearedStages(call)});
}

void KickOff(Call& call, const request::PlaySinglePlayer& play) {
    Match& match = call.Record<Match>();
    const table::StageData& stage = AtSlot(Stages(call), play.stage);
    // The next new stage may be played as well as the cleared ones: with 3 cleared, indexes 0 to 3
    // pass. This and the room check come before Pay, so a refused kick-off costs no tickets.
    Require(match.phase == Match::NONE && !InArenaMatch(call) && play.stage <= ClearedStages(call));
    RequireRoom(call);
    Pay(call, Purse::StoryTicket, static_cast<uint64_t>(stage.Cost));

    // Replaces the whole record, so that no goals or report of an earlier match carry over into
    // this one.
    match = {.stage = play.stage, .opponent = CombineData::CreateInGameTeam(stage.OpponentData)};
    StartHalf(call, match, {play.formation, play.instruction, play.team}, play.items);
    SendMatch(call, match, /*resume=*/false);
}

// After a lost connection the client may repeat these two. It gets the same answer again.

void EndFirstHalf(Call& call, const request::End1stHalf& end) {
    Match& match = call.Record<Match>();
    // Only the first copy of the request finds FIRST_HALF. A repeat finds HALF_TIME, skips this
    // block and is answered from the record, so the half's items, energy and goals are not counted
    // twice.
    if (match.phase == Match::FIRST_HALF) {
        Rearrange(call, match, end.team, end.formation, end.instruction);
        EndHalf(call, match, {end.used_items, end.used_energy, end.score_team1, end.score_team2, end.report});
    }
    Require(match.phase == Match::HALF_TIME);
    SendMatch(call, match, /*resume=*/false);
}

void StartSecondHalf(Call& call, const request::Play2ndHalf& play) {
    Match& match = call.Record<Match>();
    // In the same way a repeat finds SECOND_HALF and does not start the half again.
    if (match.phase == Match::HALF_TIME) {
        StartHalf(call, match, {play.formation, play.instruction, play.team}, play.items);
    }
    Require(match.phase == Match::SECOND_HALF);
    SendMatch(call, match, /*resume=*/false);
}

void EndSecondHalf(Call& call, const request::End2ndHalf& end) {
    Match& match = call.Record<Match>();
    Require(match.phase == Match::SECOND_HALF);
    EndHalf(call, match, {end.used_items, end.used_energy, end.score_team1, end.score_team2, end.report});
    call.Count("play_story");
    call.Count("score_goal", match.goalsFor);
    // EndHalf must have run, as it takes in the second half's score. A draw counts as no win: 1 to
    // 1 gives an empty reward and leaves the progress as it was.
    const wire::RewardResult reward =
        match.goalsFor > match.goalsAgainst ? WinStage(call, match.stage) : wire::RewardResult{};
    call.Send(reply::EndGame{match.stage, match.goalsFor, match.goalsAgainst, reward, match.report});
}

/// Each round costs a sweep ticket and the stage's tickets, and gives what a repeated win would.
void Sweep(Call& call, const request::PlaySinglePlayerSweep& sweep) {
    const table::StageData& stage = AtSlot(Stages(call), sweep.stage);
    // Stricter than KickOff: with 3 stages cleared, index 3 can be played but not swept.
    Require(sweep.stage < ClearedStages(call), "stage_not_cleared");
    // A cost below zero would turn into a huge number in the cast to unsigned below, and a cost of
    // zero would make the rounds free of story tickets.
    Require(sweep.round > 0 && stage.Cost > 0);
    RequireRoom(call);
    Pay(call, Purse::SweepTicket, sweep.round);
    // One factor is widened first, so that the product is computed in 64 bits and cannot wrap at
    // 32. Three rounds of a stage that costs 5 take 15 tickets.
    Pay(call, Purse::StoryTicket, uint64_t{sweep.round} * static_cast<uint64_t>(stage.Cost));
    std::vector<Reward> rewards;
    // Each round rolls its own drops, but they are granted together, so that the client gets a
    // single result.
    for (uint32_t round = 0; round < sweep.round; ++round) {
        const std::vector<Reward> drops = RollDrops(call, stage);
        rewards.insert(rewards.end(), drops.begin(), drops.end());
    }
    call.Count("play_story", sweep.round);
    call.Count("win_story", sweep.round);
    call.Send(reply::EndGameSweep{Grant(call, rewards)});
}

// Works in any phase and puts the record back to its initial state. The tickets paid at kick-off
// are not returned.
void GiveUp(Call& call, const request::GiveupSinglePlayer&) {
    call.Record<Match>() = {};
    call.Send(reply::EndGameGiveup{});
}

}  // namespace

void SendStoryProgress(Call& call) {
    call.Send(reply::UpdateMap{call.account.map, ClearedStages(call)});
    reply::UnlockedMap unlocked;
    for (const auto& [id, world] : call.database.GetWorldEntry()) {
        // Worlds open in table order, so the open ones are the first as many as clearedStages has
        // entries: with 2 entries, the first two ids are sent. This must match how ClearedStages
        // finds its index.
        if (unlocked.maps.size() < call.account.clearedStages.size()) {
            unlocked.maps.push_back(id);
        }
    }
    call.Send(unlocked);
}

bool ResumeStoryMatch(Call& call) {
    const Match& match = call.Record<Match>();
    if (match.phase == Match::NONE) {
        return false;
    }
    // The true returned after this tells SendSnapshot that the client already has its scene.
    SendMatch(call, match, /*resume=*/true);
    return true;
}

void AddStory(Handlers& handlers) {
    handlers.Add(ChangeMap);
    handlers.Add(KickOff);
    handlers.Add(EndFirstHalf);
    handlers.Add(StartSecondHalf);
    handlers.Add(EndSecondHalf);
    handlers.Add(Sweep);
    handlers.Add(GiveUp);
}

}  // namespace qf::server
