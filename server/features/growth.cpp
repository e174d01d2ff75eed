// A cat's growth: levels from snacks, ranks from two cats like it, and ascension with a stone.
#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "data/formulas/cat_classes.h"
#include "data/tables/const_tables.h"
#include "data/tables/enum_text.h"
#include "match_engine/const.h"
#include "server/features/features.h"
#include "server/game/cats.h"
#include "server/game/inventory.h"
#include "server/game/wallet.h"

namespace qf::server {
namespace {

// Ranks 5, 10 and 15 are left only through Ascend, the ranks between them through RankUp, and 20
// is the end for both.
constexpr uint32_t TOP_RANK = 20;
constexpr uint32_t RANKS_IN_A_TIER = 5;
/// A snack meant for another class gives this share of its experience.
constexpr float OTHER_CLASS_SHARE = 0.15F;

const wire::Cat& CatAt(const Call& call, uint32_t slot) {
    return AtSlot(call.account.inventory.cats, slot);
}

CatClass ClassOf(const wire::Cat& cat) {
    return Utility::GetCatClassFromArchetype(static_cast<Archetype>(cat.archetype));
}

// The share is cut to a whole number for one snack, before Fed multiplies by the count: a snack of
// 105 for another class gives 15, so ten of them give 150 and not 157.
uint32_t ExpOfOne(const table::ItemEntry& snack, const wire::Cat& cat) {
    const bool forThisCat =
        snack.Params == "any" || ToLowerAscii(snack.Params) == ToLowerAscii(EnumName(ClassOf(cat)));
    // A negative value in the table counts as nothing instead of wrapping.
    const auto value = static_cast<uint32_t>(std::max(snack.Value, 0));
    return forThisCat ? value : static_cast<uint32_t>(static_cast<float>(value) * OTHER_CLASS_SHARE);
}

/// How many of each stack the list names, each stack checked against what it holds.
std::map<uint32_t, uint32_t> CountSnacks(const Call& call, const std::vector<uint32_t>& slots) {
    std::map<uint32_t, uint32_t> counts;
    // A slot may be named more than once, once for each snack. The tally has to be complete before
    // the check, or a stack of one could be named twice and pass both times.
    for (const uint32_t slot : slots) {
        ++counts[slot];
    }
    for (const auto& [slot, count] : counts) {
        const wire::Item& stack = AtSlot(call.account.inventory.items, slot);
        Require(count <= stack.quantity &&
                call.database.MapIdToItemEntry(stack.id).Type == ItemType::UPLEVEL);
    }
    return counts;
}

/// The cat after eating the snacks. At the top level the experience stops at a full bar.
wire::Cat Fed(const Call& call, wire::Cat cat, const std::map<uint32_t, uint32_t>& snacks) {
    // Experience times count can outgrow 32 bits. The cat is a copy, so the account stays as it
    // was until the caller stores the result.
    uint64_t exp = cat.exp;
    for (const auto& [slot, count] : snacks) {
        const uint32_t id = call.account.inventory.items[slot].id;
        exp += uint64_t{ExpOfOne(call.database.MapIdToItemEntry(id), cat)} * count;
    }
    // With bars of 100 and then 150, a total of 350 leaves 250 after the first level and 100 after
    // the second. UpdateGrowth belongs inside the loop, because the next comparison needs the bar
    // of the new level.
    while (cat.level < Qen::Const::MAX_LEVEL && exp >= cat.exp_max) {
        exp -= cat.exp_max;
        ++cat.level;
        UpdateGrowth(call, cat);
    }
    // Below the top level the loop has already brought the rest under a full bar, so the limit
    // matters only at the top.
    cat.exp = static_cast<uint32_t>(std::min<uint64_t>(exp, cat.exp_max));
    return cat;
}

// Goes through the same CountSnacks and Fed as LevelUp, so both reach the same figures, but stores
// nothing and takes no snacks.
void Preview(Call& call, const request::CatUpLevelPreview& preview) {
    const wire::Cat& cat = CatAt(call, preview.cat_slot);
    const wire::Cat fed = Fed(call, cat, CountSnacks(call, preview.item_slots));
    call.Send(reply::CatUpLevelPreviewResult{static_cast<uint32_t>(cat.id), fed.level, fed.exp, fed.exp_max,
                                             fed.stats});
}

void ExpToMax(Call& call, const request::ExpToMax& ask) {
    // A working copy is raised level by level to add up the bars. With 100 and 150 still to fill
    // and 30 already held, the answer is 220.
    wire::Cat cat = CatAt(call, ask.cat_slot);
    uint64_t needed = 0;
    while (cat.level < Qen::Const::MAX_LEVEL) {
        needed += cat.exp_max;
        ++cat.level;
        UpdateGrowth(call, cat);
    }
    // At the top level nothing is needed although the cat may hold experience; the limit keeps the
    // subtraction from going below zero.
    needed -= std::min<uint64_t>(needed, CatAt(call, ask.cat_slot).exp);
    call.Send(reply::ExpToMax{static_cast<uint32_t>(std::min<uint64_t>(needed, UINT32_MAX))});
}

void LevelUp(Call& call, const request::CatUpLevel& feed) {
    wire::Cat& cat = AtSlot(call.account.inventory.cats, feed.cat_slot);
    // A cat at the top level is refused, so that snacks aren't spent on levels it can't gain.
    Require(!feed.item_slots.empty() && cat.level < Qen::Const::MAX_LEVEL);
    const std::map<uint32_t, uint32_t> snacks = CountSnacks(call, feed.item_slots);
    // Fed looks up the snacks by slot, so it has to run before any stack is taken from.
    cat = Fed(call, cat, snacks);
    // The highest slot goes first, so a stack that disappears can't shift the slots still to be
    // taken from.
    for (auto stack = snacks.rbegin(); stack != snacks.rend(); ++stack) {
        TakeItem(call, stack->first, stack->second);
    }
    call.Count("level_up_cat");
    call.Send(reply::UpdateInventoryCat{feed.cat_slot, cat});
    call.Send(reply::CatUpLevelResult{static_cast<uint32_t>(cat.id), cat.level, cat.exp});
}

void RankUp(Call& call, const request::CatUpRank& rankUp) {
    const wire::Cat& cat = CatAt(call, rankUp.src1_slot);
    // The set drops duplicates, so two entries in it prove that the materials are two different
    // cats.
    const std::set<uint32_t> used(rankUp.src2_slots.begin(), rankUp.src2_slots.end());
    Require(cat.rank % RANKS_IN_A_TIER != 0 && rankUp.src2_slots.size() == 2 && used.size() == 2 &&
            !used.contains(rankUp.src1_slot));
    for (const uint32_t slot : used) {
        const wire::Cat& material = CatAt(call, slot);
        Require(material.rank == cat.rank && ClassOf(material) == ClassOf(cat));
    }
    // Kept because the reference to the cat can't be relied on once other cats are removed from
    // the list.
    const uint64_t id = cat.id;
    // Highest slot first, so that the first removal leaves the second slot number valid.
    for (auto slot = used.rbegin(); slot != used.rend(); ++slot) {
        for (wire::CatEquipment& worn : call.account.inventory.cats[*slot].equipments) {
            // The piece is taken off the cat before it is granted back to the inventory, so it is
            // never in both places. An id of 0 marks an empty place.
            const wire::CatEquipment piece = std::exchange(worn, {});
            if (piece.id != 0) {
                Grant(call, {{.Type = RewardTypeRaw::EQUIPMENT,
                              .Id = std::to_string(piece.id),
                              .Quantity = 1,
                              .Rank = static_cast<int>(piece.rank)}});
            }
        }
        RemoveCat(call, *slot);
    }
    // The removals may have moved the cat, so it is found again by id, and the reply names the
    // slot where it stands now.
    const auto slot =
        static_cast<uint32_t>(std::ranges::find(call.account.inventory.cats, id, &wire::Cat::id) -
                              call.account.inventory.cats.begin());
    wire::Cat& ranked = call.account.inventory.cats.at(slot);
    ++ranked.rank;
    UpdateGrowth(call, ranked);
    call.Send(reply::UpdateInventoryCat{slot, ranked});
    call.Send(reply::CatUpRankResult{static_cast<uint32_t>(id), ranked.rank});
}

void Ascend(Call& call, const request::CatAscension& ascension) {
    wire::Cat& cat = AtSlot(call.account.inventory.cats, ascension.cat_slot);
    Require(cat.rank % RANKS_IN_A_TIER == 0 && cat.rank < TOP_RANK && ascension.item_slots.size() == 1);
    const uint32_t slot = ascension.item_slots.front();
    const table::ItemEntry stone =
        call.database.MapIdToItemEntry(AtSlot(call.account.inventory.items, slot).id);
    // A stone fits one tier only: its value must be one above the cat's present rarity.
    Require(stone.Type == ItemType::ASCENSION &&
            stone.Value == static_cast<int>(Utility::GetRarityFromRank(cat.rank)) + 1);
    TakeItem(call, slot, 1);
    ++cat.rank;
    UpdateGrowth(call, cat);
    call.Send(reply::UpdateInventoryCat{ascension.cat_slot, cat});
    call.Send(reply::CatAscensionResult{static_cast<uint32_t>(cat.id), cat.rank});
}

constexpr size_t FUSION_MATERIALS = 5;
constexpr uint32_t TOP_EQUIPMENT_RANK = 20;

/// A piece from the outcome table: a group by its rate, then any of its pieces.
std::pair<uint32_t, uint32_t> RollFusion(Call& call) {
    const std::vector<table::EquipmentFusionRateData>& groups = call.database.GetEquipmentFusionRate().Rate;
    // The roll is made over the sum of the rates, so they needn't add up to a fixed whole. A
    // negative rate counts as 0.
    int total = 0;
    for (const table::EquipmentFusionRateData& group : groups) {
        total += std::max(group.GroupRate, 0);
    }
    Require(total > 0 && !groups.empty());
    auto roll = static_cast<int>(call.realm.Roll(static_cast<size_t>(total)));
    for (const table::EquipmentFusionRateData& group : groups) {
        // With rates 60, 30 and 10, a roll of 75 goes to 15 and then to -15, which draws the
        // second group. Once negative the roll stays so, and a drawn group without pieces passes
        // the draw to the next one that has some.
        roll -= std::max(group.GroupRate, 0);
        if (roll < 0 && !group.Equipments.empty()) {
            return {group.Equipments[call.realm.Roll(group.Equipments.size())],
                    static_cast<uint32_t>(group.Effect)};
        }
    }
    // Reached only when the drawn group and all those after it are empty.
    Require(false);
    return {};
}

/// Five pieces of one rank make one of the next: five of one stack make that piece again, a mixture a piece
/// from the outcome table.
void FuseEquipment(Call& call, const request::EquipmentFusionRequest& fusion) {
    Require(fusion.slots.size() == FUSION_MATERIALS);
    const std::vector<wire::Equipment>& stacks = call.account.inventory.equipments;
    std::map<uint32_t, uint32_t> used;
    for (const uint32_t slot : fusion.slots) {
        ++used[slot];
    }
    // The first slot sets the rank that all the others must match.
    const uint32_t rank = AtSlot(stacks, fusion.slots.front()).rank;
    for (const auto& [slot, count] : used) {
        const wire::Equipment& stack = AtSlot(stacks, slot);
        Require(stack.rank == rank && count <= stack.quantity);
    }
    Require(rank < TOP_EQUIPMENT_RANK);
    // The price is listed under the rank being made: fusing pieces of rank 3 looks up 4. A rank
    // without an entry costs nothing.
    const auto cost = Qen::Const::FUSION_COST.find(static_cast<int>(rank) + 1);
    Pay(call, Purse::Silver, cost == Qen::Const::FUSION_COST.end() ? 0 : static_cast<uint64_t>(cost->second));
    // The id is read before the materials are taken, while the slot still holds them. Sameness
    // goes by slot, so two stacks with equal ids count as a mixture.
    const auto [id, effect] =
        used.size() == 1 ? std::pair{stacks[fusion.slots.front()].id, 0U} : RollFusion(call);
    // Highest slot first, for the same reason as in LevelUp.
    for (auto stack = used.rbegin(); stack != used.rend(); ++stack) {
        TakeEquipment(call, stack->first, stack->second);
    }
    Grant(call, {{.Type = RewardTypeRaw::EQUIPMENT,
                  .Id = std::to_string(id),
                  .Quantity = 1,
                  .Rank = static_cast<int>(rank + 1)}});
    call.Count("fuse_equipment");
    call.Send(reply::EquipmentFusionResult{effect, id, rank + 1});
}

}  // namespace

void AddGrowth(Handlers& handlers) {
    handlers.Add(Preview);
    handlers.Add(ExpToMax);
    handlers.Add(LevelUp);
    handlers.Add(RankUp);
    handlers.Add(Ascend);
    handlers.Add(FuseEquipment);
}

}  // namespace qf::server
