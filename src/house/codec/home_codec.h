/// Converts between the server's home records, which name things by the player's slots, and the rooms of the
/// cat house, which name them by id. Reads the player and the game data that Utility was set up with.
#pragma once

#include <cstdint>
#include <optional>

#include "data/store/user_data.h"
#include "house/room/room_codec.h"
#include "house/room/room_data.h"
#include "net/wire/records/home.h"

namespace qf::Utility {

/// None past the end of the player's furniture list.
std::optional<UserData::ItemFurnitureData> GetFurnitureDataFromSlot(uint32_t slot);
/// A missing id gives a row whose Value is 0.
Database::ItemFurnitureEntry GetFurnitureEntryById(uint32_t itemId);
/// The slot of the player's item for a furniture definition; 0 when there is no such item or the player has
/// none. Every copy of one piece maps to the same slot.
uint32_t GetFurnitureSlotFromRawValue(uint32_t furnitureId);
bool IsInteractableFurnitureFromItemId(uint32_t itemId);

wire::HomeParam GetEmptyRoom();
wire::HomeData GetEmptyHomeData();

/// Throws for a slot that the player does not have, or an item that names no furniture.
FurnitureRoomData ConvertHomeDataToFurnitureRoomData(const wire::HomeData& data);
/// The default cat is left out. A piece the player does not own packs slot 0, an unknown cat or theme -1.
wire::HomeParam ConvertFurnitureRoomDataToHomeParam(const FurnitureRoomData& data);
wire::HomeData ConvertFurnitureRoomDataToHomeData(const FurnitureRoomData& data);

}  // namespace qf::Utility
