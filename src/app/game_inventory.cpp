#include <limits>

#include "app/game.h"

namespace qf {

void Game::OnRecvUpdateInventoryItem(uint32_t slot, uint32_t id, uint32_t quantity) {
    userData.UpdateItemData(slot, database.MapIdToItemEntry(id), quantity);
    userData.InvokeOnUpdateItem();
}

void Game::OnRecvRemoveInventoryItem(uint32_t slot) {
    userData.RemoveItemSlot(slot);
    userData.InvokeOnUpdateItem();
}

void Game::OnRecvUpdateInventoryUnique(uint64_t slot, uint32_t id) {
    if (slot > std::numeric_limits<uint32_t>::max()) {
        Fail("there is no unique slot {}", slot);
    }
    userData.UpdateUniqueData(static_cast<uint32_t>(slot), UserData::KnownOrPlaceholder(id, database));
    userData.InvokeOnUpdateUnique();
}

void Game::OnRecvUpdateInventoryEquipment(uint32_t slot, uint32_t id, uint32_t rank, uint32_t quantity) {
    userData.UpdateEquipmentData(slot, database.MapIdToEquipmentEntry(id), quantity, rank);
    userData.InvokeOnUpdateEquipment();
}

void Game::OnRecvRemoveInventoryEquipment(uint32_t slot) {
    userData.RemoveEquipmentSlot(slot);
    userData.InvokeOnUpdateEquipment();
}

void Game::OnRecvUpdateInventoryFurniture(uint32_t slot, uint32_t id, uint32_t quantity) {
    userData.UpdateFurnitureData(slot, id, quantity);
    userData.InvokeOnUpdateFurniture();
}

void Game::OnRecvRemoveInventoryFurniture(uint32_t slot) {
    userData.RemoveFurnitureSlot(slot);
    userData.InvokeOnUpdateFurniture();
}

void Game::OnRecvUpdateInventoryCat(uint32_t slot, const wire::Cat& cat) {
    userData.UpdateCatData(cat, slot);
}

void Game::OnRecvRemoveInventoryCat(uint32_t slot) {
    userData.RemoveCatSlot(slot);
    userData.InvokeOnUpdateCat();
}

void Game::OnRecvUpdateCatEnergy(uint32_t slot, uint32_t energy) {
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
