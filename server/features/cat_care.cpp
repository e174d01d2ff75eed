/*
 * Handles what a player does with single cats and belongings: naming, equipping, unequipping and
 * discarding. The handlers find their target by its slot in the account's inventory, change it,
 * and send the new state or leave the change to the shared inventory functions. A worn piece lives
 * in the cat's own record and not in the inventory, so equipping and PutAway move it between the
 * two.
 */
#include <algorithm>
#include <utility>

#include "server/features/features.h"
#include "server/game/inventory.h"

namespace qf::server {
namespace {

/// Twelve letters, with room for the marks of Thai ones.
constexpr size_t MAX_NAME_BYTES = 108;

void Rename(Call& call, const request::ChangeCatName& change) {
    // The size counts bytes, not letters: a Thai character takes three in UTF-8, so twelve letters
    // with two marks each just fit.
    Require(!change.name.empty() && change.name.size() <= MAX_NAME_BYTES);
    AtSlot(call.account.inventory.cats, change.slot).name = change.name;
    call.Send(reply::UpdateCatName{change.slot, change.name});
}

void Equip(Call& call, const request::CatEquip& equip) {
    wire::Cat& cat = AtSlot(call.account.inventory.cats, equip.cat_slot);
    // A copy, because its id and rank are still needed after TakeEquipment has changed the
    // inventory.
    const wire::Equipment piece = AtSlot(call.account.inventory.equipments, equip.inv_equipment_slot);
    const auto place = std::ranges::find(cat.equipments, wire::CatEquipment{});
    // The rank sets how many places are open, with rank 1 at entry 0. If the entry is 2, places 0
    // and 1 can be filled and a third piece is refused, before anything is taken.
    Require(place != cat.equipments.end() &&
            place - cat.equipments.begin() < call.database.GetConst().EquipmentLock.at(cat.rank - 1));
    TakeEquipment(call, equip.inv_equipment_slot, 1);
    *place = {piece.id, piece.rank};
    call.Send(reply::UpdateInventoryCat{equip.cat_slot, cat});
}

void PutAway(Call& call, wire::CatEquipment& worn) {
    const wire::CatEquipment piece = std::exchange(worn, {});
    Grant(call, {{.Type = RewardTypeRaw::EQUIPMENT,
                  .Id = std::to_string(piece.id),
                  .Quantity = 1,
                  .Rank = static_cast<int>(piece.rank)}});
}

void Unequip(Call& call, const request::CatUnequip& unequip) {
    wire::Cat& cat = AtSlot(call.account.inventory.cats, unequip.cat_slot);
    PutAway(call, AtSlot(cat.equipments, unequip.unequip_slot));
    call.Send(reply::UpdateInventoryCat{unequip.cat_slot, cat});
}

void DiscardCat(Call& call, const request::RemoveInventoryCat& discard) {
    // The last cat cannot be discarded.
    Require(call.account.inventory.cats.size() > 1);
    // Worn pieces go back to the inventory first, as they would vanish with the cat's record.
    for (wire::CatEquipment& worn : AtSlot(call.account.inventory.cats, discard.slot).equipments) {
        if (worn.id != 0) {
            PutAway(call, worn);
        }
    }
    RemoveCat(call, discard.slot);
}

void DiscardItems(Call& call, const request::RemoveInventoryItem& discard) {
    TakeItem(call, discard.slot, discard.quantity);
}

void DiscardEquipment(Call& call, const request::RemoveInventoryEquipment& discard) {
    TakeEquipment(call, discard.slot, discard.quantity);
}

}  // namespace

void AddCatCare(Handlers& handlers) {
    handlers.Add(Rename);
    handlers.Add(Equip);
    handlers.Add(Unequip);
    handlers.Add(DiscardCat);
    handlers.Add(DiscardItems);
    handlers.Add(DiscardEquipment);
}

}  // namespace qf::server
