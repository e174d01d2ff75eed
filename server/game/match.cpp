/*
 * Turns the slots a client names into a team snapshot held in the Match, and later charges the
 * account for what a half used up. StartHalf and Rearrange both go through FieldTeam, which checks
 * a line-up against the inventory. EndHalf then relies on the stored line-up and item ids to know
 * whose energy and which items to take. The phase moves on without being checked here, so callers
 * must alternate StartHalf and EndHalf.
 */
#include "server/game/match.h"

#include <algorithm>
#include <utility>

#include "data/formulas/team_builder.h"
#include "match_engine/const.h"
#include "server/game/cats.h"
#include "server/game/inventory.h"

namespace qf::server {
namespace {

using Qen::Const::DEFAULT_SLOT;

// DEFAULT_SLOT points at no owned cat, so the database's default player fills that position.
wire::InGameCat FieldCat(const Call& call, uint32_t slot) {
    if (slot == DEFAULT_SLOT) {
        return CombineData::CreateInGameCat(call.database.GetDefaultPlayer());
    }
    const wire::Cat& cat = AtSlot(call.account.inventory.cats, slot);
    return {cat.name,   cat.rank,       cat.level, cat.archetype,
            cat.energy, cat.appearance, cat.stats, cat.equipments};
}

uint32_t ValueAt(const Call& call, uint32_t slot, UniqueType type) {
    return static_cast<uint32_t>(UniqueAt(call, slot, type).Value);
}

// A slot appears once per piece: {3, 3} needs a stack of at least two at slot 3 and yields its id
// twice.
std::vector<uint32_t> ItemIdsAt(const Call& call, const std::vector<uint32_t>& slots) {
    Require(slots.size() <= Qen::Const::MAX_ITEM);
    std::vector<uint32_t> ids;
    for (const uint32_t slot : slots) {
        const wire::Item& stack = AtSlot(call.account.inventory.items, slot);
        Require(call.database.MapIdToItemEntry(stack.id).Type == ItemType::SIMULATION);
        Require(std::ranges::count(slots, slot) <= stack.quantity);
        ids.push_back(stack.id);
    }
    return ids;
}

}  // namespace

wire::InGameTeam FieldTeam(const Call& call, const wire::Team& lineUp) {
    Require(lineUp.cats_slot.size() == Qen::Const::MAX_PLAYER);
    Require(lineUp.instruction_slot.size() <= Qen::Const::MAX_TACTIC);

    wire::InGameTeam team{};
    team.outfit = static_cast<uint32_t>(call.database.GetValueFromUniqueId(call.account.outfit));
    team.formation = ValueAt(call, lineUp.formation_slot, UniqueType::FORMATION);
    for (const uint32_t slot : lineUp.instruction_slot) {
        Require(std::ranges::count(lineUp.instruction_slot, slot) == 1);
        team.instruction.push_back(ValueAt(call, slot, UniqueType::INSTRUCTION));
    }
    for (const uint32_t slot : lineUp.cats_slot) {
        // DEFAULT_SLOT may fill several positions, but an owned cat can play in only one.
        Require(slot == DEFAULT_SLOT || std::ranges::count(lineUp.cats_slot, slot) == 1);
        team.players.push_back(FieldCat(call, slot));
    }
    return team;
}

void StartHalf(Call& call, Match& match, const wire::Team& lineUp, const std::vector<uint32_t>& itemSlots) {
    match.phase = match.phase == Match::NONE ? Match::FIRST_HALF : Match::SECOND_HALF;
    match.team = FieldTeam(call, lineUp);
    match.lineUp = lineUp;
    // The items stay in the inventory for now; EndHalf takes only those that were used.
    match.itemIds = ItemIdsAt(call, itemSlots);
    match.seed = call.realm.NewSeed();
}

void Rearrange(const Call& call, Match& match, const std::vector<uint32_t>& order, uint32_t formation,
               const std::vector<uint32_t>& instructions) {
    wire::Team lineUp{formation, instructions, {}};
    for (const uint32_t position : order) {
        // `order` indexes the previous line-up. Looking at three positions, cats {7, 4, 9} with
        // order {2, 0, 1} become {9, 7, 4}. FieldTeam then checks that the length is right.
        lineUp.cats_slot.push_back(AtSlot(match.lineUp.cats_slot, position));
        Require(std::ranges::count(order, position) == 1);
    }
    match.team = FieldTeam(call, lineUp);
    match.lineUp = std::move(lineUp);
}

void EndHalf(Call& call, Match& match, const HalfReport& half) {
    // Goals are running totals for the match: after 2-1, a report of 1-1 is refused.
    Require(half.goalsFor >= match.goalsFor && half.goalsAgainst >= match.goalsAgainst);
    Require(half.usedEnergy.size() == match.lineUp.cats_slot.size());

    // All slots are turned into ids before anything is taken, because TakeItem can renumber slots.
    // Each id's slot is then looked up afresh.
    for (const uint32_t id : ItemIdsAt(call, half.usedItemSlots)) {
        const auto brought = std::ranges::find(match.itemIds, id);
        Require(brought != match.itemIds.end());
        // Erases one occurrence, so using an item twice requires having brought it twice.
        match.itemIds.erase(brought);
        TakeItem(call, SlotOfItem(call, id), 1);
    }
    for (size_t position = 0; position < half.usedEnergy.size(); ++position) {
        if (const uint32_t slot = match.lineUp.cats_slot[position]; slot != DEFAULT_SLOT) {
            // Widened to a signed type before negating, since a negated uint32_t would wrap.
            ChangeEnergy(call, slot, -int64_t{half.usedEnergy[position]});
        }
    }
    match.phase = match.phase == Match::FIRST_HALF ? Match::HALF_TIME : Match::NONE;
    match.goalsFor = half.goalsFor;
    match.goalsAgainst = half.goalsAgainst;
    match.report = half.report;
}

std::vector<uint32_t> ItemSlots(const Call& call, const Match& match) {
    std::vector<uint32_t> slots;
    for (const uint32_t id : match.itemIds) {
        slots.push_back(SlotOfItem(call, id));
    }
    return slots;
}

std::vector<uint32_t> Energies(const Call& call, const Match& match) {
    std::vector<uint32_t> energies;
    for (const uint32_t slot : match.lineUp.cats_slot) {
        // Reads the inventory's current energy, not the snapshot in match.team.
        energies.push_back(FieldCat(call, slot).energy);
    }
    return energies;
}

}  // namespace qf::server
