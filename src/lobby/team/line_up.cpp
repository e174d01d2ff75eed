/*
 * Builds a line-up from one of three sources (a saved preset, a list of slots or a running match)
 * and answers questions about it. The sources name things differently, by id, by slot or by raw
 * value, so each loader first turns its keys into slots and then shares the same lookups and
 * fallbacks. The lists are parallel by position, and a position gets its role from the current
 * formation, so a change of formation or order also changes power and suitability. Slots turns the
 * result back into slot numbers for the outside.
 */
#include "lobby/team/line_up.h"

#include <algorithm>
#include <numeric>

#include "core/rules/tiredness.h"
#include "core/state/lookups.h"
#include "data/formulas/cat_classes.h"
#include "data/formulas/power.h"
#include "data/store/current_data.h"
#include "data/store/player_cats.h"
#include "data/tables/const_tables.h"
#include "data/tables/enum_utility.h"
#include "data/tables/wrapping_sum.h"

namespace qf {

namespace {

using Qen::Const::DEFAULT_ITEM_SLOT;
using Qen::Const::DEFAULT_SLOT;

UserData::CatData CatInSlot(uint32_t slot) {
    return Utility::CurrentUserData().GetCatDataSlot(slot).value_or(Utility::GetDefaultCatData());
}

// A slot that holds another type of unique counts as empty, so a formation can never end up among
// the instructions. The last field marks slots from DEFAULT_ITEM_SLOT up, where the built-in ones
// are numbered.
std::optional<UserData::UniqueData> UniqueInSlot(uint32_t slot, UniqueType type) {
    const std::optional<Database::UniqueEntry> entry = Utility::GetUniqueEntryBySlot(slot);
    if (!entry || entry->Type != type) {
        return std::nullopt;
    }
    return UserData::UniqueData{*entry, slot, slot >= DEFAULT_ITEM_SLOT};
}

UserData::UniqueData FormationInSlot(uint32_t slot) {
    if (const auto formation = UniqueInSlot(slot, UniqueType::FORMATION)) {
        return *formation;
    }
    const uint32_t firstBuiltIn = DEFAULT_ITEM_SLOT + Qen::Const::FORMATION_DEFAULT.begin()->second;
    // There is no further fallback: `value()` throws if the first built-in formation cannot be
    // found.
    return UniqueInSlot(firstBuiltIn, UniqueType::FORMATION).value();
}

/// Past the end of the list for a unique that the player lacks.
uint32_t SlotOfUnique(uint32_t id) {
    const std::vector<UserData::UniqueData>& owned = Utility::CurrentUserData().GetUniqueData();
    // The position in this list serves as the slot, so the result is only good as long as the list
    // keeps its order.
    const auto found = std::ranges::find(owned, id, [](const auto& data) { return data.Unique.Id; });
    return static_cast<uint32_t>(found - owned.begin());
}

// Writes every place, so nothing of an earlier load stays behind; surplus keys are ignored. With
// two places and the keys {7}, the first becomes find(7) and the second empty. `find` has to
// return an optional.
template <class Entry, std::size_t N>
void Fill(std::array<std::optional<Entry>, N>& places, const std::vector<uint32_t>& keys, auto find) {
    for (std::size_t i = 0; i < N; ++i) {
        places[i] = i < keys.size() ? find(keys[i]) : std::nullopt;
    }
}

// Closes gaps: places holding nothing, slot 5 and slot 9 give {5, 9}, so loading the result again
// moves both one place forward.
template <class Entry, std::size_t N>
std::vector<uint32_t> FilledSlots(const std::array<std::optional<Entry>, N>& places) {
    std::vector<uint32_t> slots;
    for (const std::optional<Entry>& place : places) {
        if (place) {
            slots.push_back(place->Slot);
        }
    }
    return slots;
}

/// In whole percent.
int Suitability(const UserData::CatData& cat, Role role) {
    const int axis = EnumUtility::ConvertRoleBadgeToNumber(EnumUtility::ConvertRoleRawToRoleBadge(role));
    // The cast cuts off the fraction: 0.876 becomes 87. Cats within the same whole percent
    // therefore tie.
    return static_cast<int>(CombineData::NormalizeStatsToRadarChart(cat.GetTotalStat()).at(axis) * 100);
}

// The index decides the role, so `cats` must be in position order and may not be longer than the
// formation's list of roles.
int SumOfPowers(uint32_t formation, const auto& cats, auto statsOf) {
    int power = 0;
    for (std::size_t i = 0; i < cats.size(); ++i) {
        AddWrapping(
            power, CombineData::CalculateFormationRolePower(RoleInFormation(formation, i), statsOf(cats[i])));
    }
    return power;
}

}  // namespace

void LineUp::LoadPreset(uint32_t presetSlot) {
    const UserData& user = Utility::CurrentUserData();
    const UserData::PresetTeamData preset =
        user.GetPresetTeamData(static_cast<int>(presetSlot)).value_or(UserData::PresetTeamData{});

    // Starts with the default cat everywhere, so a short preset, an empty place or a cat that is
    // no longer owned needs no treatment of its own.
    playerList.assign(POSITIONS, Utility::GetDefaultCatData());
    for (std::size_t i = 0; i < std::min(POSITIONS, preset.Players.size()); ++i) {
        if (preset.Players[i] != DEFAULT_SLOT) {
            playerList[i] = user.GetCatDataById(preset.Players[i]).value_or(playerList[i]);
        }
    }
    // A preset stores a built-in formation by its slot but an owned one by its id. Only numbers
    // below DEFAULT_ITEM_SLOT may go through the id lookup.
    const bool isBuiltIn = preset.Formation >= DEFAULT_ITEM_SLOT;
    formation = FormationInSlot(isBuiltIn ? preset.Formation : SlotOfUnique(preset.Formation));
    Fill(instructionList, preset.Instructions,
         [](uint32_t id) { return UniqueInSlot(SlotOfUnique(id), UniqueType::INSTRUCTION); });
}

void LineUp::LoadSlots(const SetupTeamData& slots) {
    playerList.clear();
    for (std::size_t i = 0; i < POSITIONS; ++i) {
        // A missing entry is read as DEFAULT_SLOT, so the list has POSITIONS entries however short
        // the input is.
        playerList.push_back(CatInSlot(i < slots.Players.size() ? slots.Players[i] : DEFAULT_SLOT));
    }
    formation = FormationInSlot(slots.Formation);
    Fill(instructionList, slots.Instructions,
         [](uint32_t slot) { return UniqueInSlot(slot, UniqueType::INSTRUCTION); });
    Fill(itemList, slots.Items, Utility::GetItemDataFromSlot);
}

// Expects `playerList` to be empty, since Power prefers that list whenever it has entries.
void LineUp::LoadInGame(const wire::InGameTeam& team, const std::vector<uint32_t>& itemSlots) {
    inGamePlayer = team.players;
    const int formationSlot = Utility::GetSlotFromRawData(UniqueType::FORMATION, team.formation);
    formation = FormationInSlot(static_cast<uint32_t>(formationSlot));
    Fill(instructionList, team.instruction, [](uint32_t value) {
        const int slot = Utility::GetSlotFromRawData(UniqueType::INSTRUCTION, value);
        return UniqueInSlot(static_cast<uint32_t>(slot), UniqueType::INSTRUCTION);
    });
    Fill(itemList, itemSlots, Utility::GetItemDataFromSlot);
}

// Throws if the position is out of range, and so for any position while only the running match's
// cats are loaded.
void LineUp::PlaceCat(std::size_t position, uint32_t catSlot) {
    playerList.at(position) = CatInSlot(catSlot);
}

// Swaps in all lists at once, because they must stay parallel; the list of cats not in use is
// empty and is passed over. From the starting order, Swap(1, 4) makes the layout index {0, 4, 2,
// 3, 1, 5, 6}.
void LineUp::Swap(std::size_t first, std::size_t second) {
    const auto swapIn = [&](auto& list) {
        if (!list.empty()) {
            std::swap(list.at(first), list.at(second));
        }
    };
    swapIn(formationLayoutIndex);
    swapIn(playerList);
    swapIn(inGamePlayer);
}

void LineUp::SetFormation(uint32_t slot) {
    formation = FormationInSlot(slot);
    std::iota(formationLayoutIndex.begin(), formationLayoutIndex.end(), 0U);
}

std::set<uint32_t> LineUp::UsedCats() const {
    std::set<uint32_t> used;
    for (const UserData::CatData& cat : playerList) {
        used.insert(cat.Slot);
    }
    // All empty places share this one slot, which must not count as a cat in use.
    used.erase(DEFAULT_SLOT);
    return used;
}

uint32_t LineUp::BestCatFor(std::size_t position) const {
    const std::set<uint32_t> used = UsedCats();
    std::vector<UserData::CatData> candidates = Utility::CurrentUserData().GetCatData();
    // The cat now standing at the position is in use too, so it only competes if its place was
    // emptied before.
    std::erase_if(candidates, [&](const UserData::CatData& cat) { return used.contains(cat.Slot); });
    // Keeps the list from being empty, in which case the result below could not be dereferenced.
    // It goes last because max_element returns the first of equals, so an owned cat wins a tie
    // against it.
    candidates.push_back(Utility::GetDefaultCatData());

    const Role role = RoleAt(position);
    return std::ranges::max_element(candidates, {},
                                    [role](const auto& cat) { return Suitability(cat, role); })
        ->Slot;
}

Role LineUp::RoleAt(std::size_t position) const {
    return RoleInFormation(formation.Unique.Value, position);
}

int LineUp::Power() const {
    // No own cats means that the line-up came from a running match, whose cats carry their stats
    // with them.
    if (playerList.empty()) {
        return SumOfPowers(formation.Unique.Value, inGamePlayer, [](const auto& cat) { return cat.stats; });
    }
    return SumOfPowers(formation.Unique.Value, playerList,
                       [](const auto& cat) { return cat.GetTotalStat(); });
}

bool LineUp::HasTiredCat() const {
    // Empty places are not in the set and cannot count as tired. For a running match the set is
    // empty and the answer is false.
    return std::ranges::any_of(UsedCats(), [](uint32_t slot) {
        return Utility::IsTired(Utility::CurrentUserData().GetCatSlotEnergy(slot));
    });
}

SetupTeamData LineUp::Slots() const {
    SetupTeamData slots{{}, formation.Slot, FilledSlots(instructionList), FilledSlots(itemList)};
    // Players keep their positions, with the default cat's slot for an empty place, unlike the
    // instructions and items above, whose gaps are closed.
    for (const UserData::CatData& cat : playerList) {
        slots.Players.push_back(cat.Slot);
    }
    return slots;
}

Role RoleInFormation(uint32_t formation, std::size_t position) {
    return Utils::GetRole(Utility::CurrentDatabase().GetFormation(formation).RoleInfo.at(position).Role);
}

int GetOpponentTeamPower(const wire::InGameTeam& team) {
    return SumOfPowers(team.formation, team.players,
                       [](const auto& cat) { return Utility::GetTotalStat(cat.stats, cat.equipments); });
}

}  // namespace qf
