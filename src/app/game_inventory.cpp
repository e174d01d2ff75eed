/*
 * Applies inventory messages to userData, one handler for each kind of change. The data is changed
 * before an InvokeOnUpdate call, so listeners that read it back see the new state. Updates of
 * items, equipment, furniture and cats first pass CheckUpdatedSlot, which stops a bad slot before
 * anything is written. A new energy or name is announced for the one cat concerned, not for the
 * whole list.
 */
#include <limits>

#include "app/game.h"

namespace qf {
namespace {

/// An update names an entry of the list or the place right after it; one further on would leave a gap,
/// and every later entry would stand where its slot does not say.
void CheckUpdatedSlot(uint32_t slot, std::size_t count, const char* list) {
    // With a count of 5, slots 0 to 4 replace an entry, 5 adds one and 6 fails.
    if (slot > count) {
        Fail("there is no {} slot {} in a list of {}", list, slot, count);
    }
}

}  // namespace

void Game::OnRecvUpdateInventoryItem(uint32_t slot, uint32_t id, uint32_t quantity) {
    CheckUpdatedSlot(slot, userData.GetItemData().size(), "item");
    userData.UpdateItemData(slot, database.MapIdToItemEntry(id), quantity);
    userData.InvokeOnUpdateItem();
}

void Game::OnRecvRemoveInventoryItem(uint32_t slot) {
    userData.RemoveItemSlot(slot);
    userData.InvokeOnUpdateItem();
}

void Game::OnRecvUpdateInventoryUnique(uint64_t slot, uint32_t id) {
    // The slot arrives with 64 bits but is stored with 32. Unchecked, 4294967296 would be cast to
    // 0 and overwrite the first entry.
    if (slot > std::numeric_limits<uint32_t>::max()) {
        Fail("there is no unique slot {}", slot);
    }
    userData.UpdateUniqueData(static_cast<uint32_t>(slot), UserData::KnownOrPlaceholder(id, database));
    userData.InvokeOnUpdateUnique();
}

void Game::OnRecvUpdateInventoryEquipment(uint32_t slot, uint32_t id, uint32_t rank, uint32_t quantity) {
    CheckUpdatedSlot(slot, userData.GetEquiupmentData().size(), "equipment");
    // Quantity goes before rank here, the reverse of the handler's own parameters. Both are
    // uint32_t, so the compiler would not notice a swap.
    userData.UpdateEquipmentData(slot, database.MapIdToEquipmentEntry(id), quantity, rank);
    userData.InvokeOnUpdateEquipment();
}

void Game::OnRecvRemoveInventoryEquipment(uint32_t slot) {
    userData.RemoveEquipmentSlot(slot);
    userData.InvokeOnUpdateEquipment();
}

void Game::OnRecvUpdateInventoryFurniture(uint32_t slot, uint32_t id, uint32_t quantity) {
    CheckUpdatedSlot(slot, userData.GetFurnitureData().size(), "furniture");
    // The id is passed on as it is, while item and equipment ids are first mapped to a database
    // entry.
    userData.UpdateFurnitureData(slot, id, quantity);
    userData.InvokeOnUpdateFurniture();
}

void Game::OnRecvRemoveInventoryFurniture(uint32_t slot) {
    userData.RemoveFurnitureSlot(slot);
    userData.InvokeOnUpdateFurniture();
}

void Game::OnRecvUpdateInventoryCat(uint32_t slot, const wire::Cat& cat) {
    CheckUpdatedSlot(slot, userData.GetCatData().size(), "cat");
    userData.UpdateCatData(cat, slot);
}

void Game::OnRecvRemoveInventoryCat(uint32_t slot) {
    userData.RemoveCatSlot(slot);
    userData.InvokeOnUpdateCat();
}

void Game::OnRecvUpdateCatEnergy(uint32_t slot, uint32_t energy) {
    // EditCat returns a reference, so the setter below changes the stored cat itself and the event
    // carries that same object.
    UserData::CatData& cat = userData.EditCat(slot);
    cat.SetEnergy(energy);
    userData.InvokeOnUpdateIndividualCat(cat);
}

void Game::OnRecvUpdateCatName(uint32_t slot, const std::string& name) {
    UserData::CatData& cat = userData.EditCat(slot);
    cat.SetName(name);
    userData.InvokeOnUpdateIndividualCat(cat);
}

}  // namespace qf
