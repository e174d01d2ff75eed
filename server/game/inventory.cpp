/*
 * Adds to and takes from an account's inventory, and sends the client a message for each change. A
 * slot is a position in a list, so a removal moves all later entries down by one, and whatever
 * stores slots has to follow. `Grant` passes rewards to a `Giver`, which updates the inventory and
 * a summary side by side; cats enter through `Adopt` and leave through `RemoveCat`, which also
 * corrects homes and teams.
 */
#include "server/game/inventory.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "data/tables/const_tables.h"
#include "match_engine/const.h"
#include "server/game/cats.h"
#include "server/game/match.h"
#include "server/game/wallet.h"

namespace qf::server {
namespace {

// What the messages can carry.
constexpr size_t MAX_SLOTS = 250;
constexpr uint32_t MAX_STACK = UINT16_MAX;
constexpr uint32_t MAX_CAT_ID = 65534;

void RequireSlotLeft(const auto& list) {
    Require(list.size() < MAX_SLOTS, "no_room");
}

// Kinds that have a rank stack only with the same rank. The choice falls at compile time, so
// `Stow` serves ranked and unranked stacks alike.
bool IsSameKind(const auto& one, const auto& other) {
    if constexpr (requires { one.rank; }) {
        return one.id == other.id && one.rank == other.rank;
    } else {
        return one.id == other.id;
    }
}

/// Adds to the stack of the same kind, or starts one. Returns its slot.
template <class Stack>
uint32_t Stow(std::vector<Stack>& stacks, const Stack& added) {
    auto stack = std::ranges::find_if(stacks, [&](const Stack& other) { return IsSameKind(other, added); });
    if (stack == stacks.end()) {
        RequireSlotLeft(stacks);
        // Here `stack` is the end, so this appends and existing slots keep their numbers. The
        // quantity is then zeroed, as the line after the branch adds it for old and new stacks
        // alike.
        stack = stacks.insert(stack, added);
        stack->quantity = 0;
    }
    // What exceeds the limit is dropped: 65530 and 10 more make 65535.
    stack->quantity = std::min(stack->quantity + added.quantity, MAX_STACK);
    return static_cast<uint32_t>(stack - stacks.begin());
}

/// What is left of the stack; null once it is used up and gone.
template <class Stack>
const Stack* Take(std::vector<Stack>& stacks, uint32_t slot, uint32_t quantity) {
    // Taking nothing, or more than the stack holds, is refused before anything changes. The
    // pointer returned holds only until the list changes again.
    Stack& stack = AtSlot(stacks, slot);
    Require(quantity > 0 && quantity <= stack.quantity);
    stack.quantity -= quantity;
    if (stack.quantity > 0) {
        return &stack;
    }
    stacks.erase(stacks.begin() + slot);
    return nullptr;
}

/// Follows the removal of a cat, whose own place goes to the default cat. False if nothing changed.
bool Renumber(std::vector<uint32_t>& catSlots, uint32_t removed) {
    bool changed = false;
    for (uint32_t& slot : catSlots) {
        // With cat 2 removed, slots 0, 2 and 5 become 0, the default and 4. Places that already
        // hold the default cat are skipped, or they would be counted down too.
        if (slot >= removed && slot != Qen::Const::DEFAULT_SLOT) {
            slot = slot == removed ? Qen::Const::DEFAULT_SLOT : slot - 1;
            changed = true;
        }
    }
    return changed;
}

/// The reward's id, which `rows` must have.
uint32_t KnownId(const Reward& reward, const auto& rows) {
    // Stays 0 if the text does not start with a number, and `rows` must then contain 0 for the
    // reward to pass.
    uint32_t id = 0;
    std::from_chars(reward.Id.data(), reward.Id.data() + reward.Id.size(), id);
    Require(rows.Contains(id));
    return id;
}

/// Gives rewards one by one, and sums them up for the client to show.
class Giver {
public:
    explicit Giver(Call& call)
        : call(call), inventory(call.account.inventory), tables(call.database.GetTables()) {}

    void Give(const Reward& reward) {
        // A quantity or rank of 0 or less counts as 1, so a reward that leaves them out still
        // gives one piece of rank 1.
        const auto quantity = static_cast<uint32_t>(std::max(reward.Quantity, 1));
        const auto rank = static_cast<uint32_t>(std::max(reward.Rank, 1));
        switch (reward.Type) {
            case RewardTypeRaw::GOLD_FREE:
                return GiveCurrency(Purse::Gold, quantity, result.gold);
            case RewardTypeRaw::SILVER:
                return GiveCurrency(Purse::Silver, quantity, result.silver);
            case RewardTypeRaw::TICKET_SINGLE:
                return GiveCurrency(Purse::StoryTicket, quantity, result.ticket_single);
            case RewardTypeRaw::TICKET_MULTI:
                return GiveCurrency(Purse::ArenaTicket, quantity, result.ticket_multi);
            case RewardTypeRaw::FUSION:
                return GiveCurrency(Purse::Fusion, quantity, result.fusion);
            case RewardTypeRaw::ITEM:
                return GiveItem({KnownId(reward, tables.itemEntry), quantity});
            case RewardTypeRaw::EQUIPMENT:
                return GiveEquipment({KnownId(reward, tables.equipmentEntry), rank, quantity});
            case RewardTypeRaw::FURNITURE:
                return GiveFurniture({KnownId(reward, tables.itemFurnitureEntry), quantity});
            case RewardTypeRaw::UNIQUE:
                // The quantity is ignored here, since a unique is owned once or not at all.
                return GiveUnique({KnownId(reward, tables.itemUniqueEntry)});
            case RewardTypeRaw::CAT:
                // A cat's id is the key of its template and not a number, so `NewCat` checks it
                // instead of `KnownId`.
                return GiveCats(reward, rank, quantity);
        }
    }

    wire::RewardResult result{};

private:
    // `shown` is the field of `result` for this currency. It grows by the reward's amount, not by
    // the difference in the balance.
    void GiveCurrency(Purse purse, uint32_t amount, uint32_t& shown) {
        Earn(call, purse, amount);
        shown += amount;
    }

    void GiveItem(const wire::Item& item) {
        const uint32_t slot = Stow(inventory.items, item);
        // The message carries the stack's new total, while `result` sums up only what this `Giver`
        // gave. With 5 owned and 3 given, the client is sent 8 and the summary says 3.
        call.Send(reply::UpdateInventoryItem{slot, item.id, inventory.items[slot].quantity});
        Stow(result.items, item);
    }

    void GiveEquipment(const wire::Equipment& piece) {
        Require(piece.rank <= table::EquipmentEntry::RANKS);
        const uint32_t slot = Stow(inventory.equipments, piece);
        call.Send(
            reply::UpdateInventoryEquipment{slot, piece.id, piece.rank, inventory.equipments[slot].quantity});
        Stow(result.equipments, piece);
    }

    void GiveFurniture(const wire::Furniture& piece) {
        const uint32_t slot = Stow(inventory.furnitures, piece);
        call.Send(reply::UpdateInventoryFurniture{slot, piece.id, inventory.furnitures[slot].quantity});
        Stow(result.furnitures, piece);
    }

    void GiveUnique(const wire::Unique& unique) {
        // A unique that is already owned is passed over, without a message or a place in the
        // summary.
        if (std::ranges::count(inventory.unique, unique) == 0) {
            // The size before the insertion is the slot the unique is about to get, so this has to
            // precede `push_back`.
            call.Send(reply::UpdateInventoryUnique{inventory.unique.size(), unique.id});
            inventory.unique.push_back(unique);
            result.unique.push_back(unique);
        }
    }

    void GiveCats(const Reward& reward, uint32_t rank, uint32_t count) {
        for (uint32_t i = 0; i < count; ++i) {
            wire::Cat born = NewCat(call, reward.Id, rank);
            born.appearance = reward.Appearance.value_or(born.appearance);
            // Each cat is adopted before the next is made, so `NewName` already sees its name as
            // taken. The reference is used at once, because the next adoption may move the list.
            const wire::Cat& cat = Adopt(call, std::move(born));
            result.cats.push_back({cat.id, cat.name, cat.rank, cat.appearance});
        }
    }

    Call& call;
    wire::Inventory& inventory;
    const table::Tables& tables;
};

// Tells whether a unique belongs to every account without being in its inventory: the default
// formations, themes and outfits, and the free badge parts.
bool EverybodyHas(const Call& call, uint32_t id) {
    using namespace Qen::Const;
    const auto isId = [id](const auto& entry) { return entry.second == id; };
    return std::ranges::any_of(FORMATION_DEFAULT, isId) || std::ranges::any_of(DEFAULT_THEME, isId) ||
           std::ranges::count(OUTFIT_DEFAULT, id) > 0 ||
           std::ranges::count(call.rules.freeBadgeParts, id) > 0;
}

}  // namespace

// Checks the limits from the game's tables, apart from the `MAX_SLOTS` that `Stow` and `Adopt`
// enforce. A list at its limit counts as full even if the next reward would fit an existing stack,
// and all full lists are reported together. `Grant` does not call this, so a caller that wants the
// check makes it beforehand.
void RequireRoom(const Call& call) {
    const wire::Inventory& inventory = call.account.inventory;
    const table::Const& limits = call.database.GetConst();
    const bool items = std::ssize(inventory.items) >= limits.InvItemSlotsLimit;
    const bool equipment = std::ssize(inventory.equipments) >= limits.InvEquipmentSlotsLimit;
    const bool cats = std::ssize(inventory.cats) >= limits.InvCatSlotsLimit;
    if (items || equipment || cats) {
        throw InventoryFull{{"no_room"}, {items, equipment, cats}};
    }
}

wire::RewardResult Grant(Call& call, const std::vector<Reward>& rewards) {
    Giver giver(call);
    for (const Reward& reward : rewards) {
        giver.Give(reward);
    }
    return giver.result;
}

const wire::Cat& Adopt(Call& call, wire::Cat cat) {
    std::vector<wire::Cat>& cats = call.account.inventory.cats;
    RequireSlotLeft(cats);
    do {
        // Ids run from 1 to `MAX_CAT_ID` and then start over: after 65533 comes 65534, and after
        // that 1. Ids still in use are skipped, and the loop ends because a list of at most 250
        // cats cannot use them all.
        cat.id = call.account.lastCatId = call.account.lastCatId % MAX_CAT_ID + 1;
    } while (std::ranges::count(cats, cat.id, &wire::Cat::id) > 0);
    // Sent before the insertion, while the size is still the new slot and `cat` has not been moved
    // from.
    call.Send(reply::UpdateInventoryCat{static_cast<uint32_t>(cats.size()), cat});
    return cats.emplace_back(std::move(cat));
}

void TakeItem(Call& call, uint32_t slot, uint32_t quantity) {
    if (const wire::Item* left = Take(call.account.inventory.items, slot, quantity)) {
        call.Send(reply::UpdateInventoryItem{slot, left->id, left->quantity});
    } else {
        call.Send(reply::RemoveInventoryItem{slot});
    }
}

void TakeEquipment(Call& call, uint32_t slot, uint32_t quantity) {
    if (const wire::Equipment* left = Take(call.account.inventory.equipments, slot, quantity)) {
        call.Send(reply::UpdateInventoryEquipment{slot, left->id, left->rank, left->quantity});
    } else {
        call.Send(reply::RemoveInventoryEquipment{slot});
    }
}

void RemoveCat(Call& call, uint32_t slot) {
    Account& account = call.account;
    // Refused while a match is in any phase but `NONE`.
    Require(slot < account.inventory.cats.size() && call.Record<Match>().phase == Match::NONE);
    account.inventory.cats.erase(account.inventory.cats.begin() + slot);
    call.Send(reply::RemoveInventoryCat{slot});

    for (wire::HomeData& home : account.homes) {
        // A home simply loses the cat, so `Renumber` has only later slots left to move. A team
        // keeps its number of places, and there the default cat steps in.
        std::erase(home.cats_slot, slot);
        Renumber(home.cats_slot, slot);
    }
    call.Send(reply::SetHome{account.activeHome, account.homes});
    for (uint32_t index = 0; index < account.teams.size(); ++index) {
        if (Renumber(account.teams[index].cats_slot, slot)) {
            call.Send(reply::UpdateTeam{index, account.teams[index]});
        }
    }
}

// Finds the only stack of the item, as `Stow` keeps one for each id. An item that is not owned is
// refused.
uint32_t SlotOfItem(const Call& call, uint32_t id) {
    const std::vector<wire::Item>& items = call.account.inventory.items;
    const auto stack = std::ranges::find(items, id, &wire::Item::id);
    Require(stack != items.end());
    return static_cast<uint32_t>(stack - items.begin());
}

const table::UniqueEntry& UniqueAt(const Call& call, uint32_t slot, UniqueType type) {
    // Slots from `DEFAULT_ITEM_SLOT` up carry an id instead of a position: `DEFAULT_ITEM_SLOT` + 7
    // means the unique with id 7.
    const bool builtIn = slot >= Qen::Const::DEFAULT_ITEM_SLOT;
    const uint32_t id =
        builtIn ? slot - Qen::Const::DEFAULT_ITEM_SLOT : AtSlot(call.account.inventory.unique, slot).id;
    const table::UniqueEntry* unique = call.database.MapIdToItemUniqueEntry(id);
    // The type must match, so a slot of one type cannot stand in for another. A built-in id must
    // also be one that everybody has, or a client could name uniques it does not own.
    Require(unique != nullptr && unique->Type == type && (!builtIn || EverybodyHas(call, id)));
    return *unique;
}

}  // namespace qf::server
