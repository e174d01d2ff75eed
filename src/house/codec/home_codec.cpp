/*
 * Translates a room between ids and the player's slots, in both directions, through the current
 * player and database. Going out, ConvertToHome fills either wire type and puts fallback values
 * where a lookup finds nothing. Coming in, ConvertHomeDataToFurnitureRoomData follows each slot
 * back to a definition and gives up on the first one it can't resolve. Both directions need the
 * player's items loaded first.
 */
#include "house/codec/home_codec.h"

#include "core/state/lookups.h"
#include "data/store/current_data.h"
#include "engine/base/log.h"
#include "match_engine/const.h"

namespace qf::Utility {

namespace {

// One body serves HomeParam and HomeData, so the two must keep the same names for theme_slot,
// cats_slot and prop.
template <class Home>
Home ConvertToHome(const FurnitureRoomData& data) {
    Home home;
    // The cast to unsigned turns a slot of -1 into 4294967295.
    home.theme_slot = static_cast<uint32_t>(GetSlotFromRawData(UniqueType::THEME, data.Theme));
    const UserData& user = CurrentUserData();
    for (const RoomCatParam& cat : data.Cats) {
        if (cat.CatId != DEFAULT_ROOM_CAT_ID) {
            home.cats_slot.push_back(static_cast<uint32_t>(user.GetCatSlotById(cat.CatId)));
        }
    }
    const Database& database = CurrentDatabase();
    for (const FurnitureParam& furniture : data.Furnitures) {
        const FurnitureData* definition = database.TryGetFurnitureData(furniture.Id);
        // Packing needs a type, so a piece without a definition is packed as GROUND instead of
        // being dropped.
        const FurnitureType type = definition != nullptr ? definition->Type : FurnitureType::GROUND;
        home.prop.push_back({GetFurnitureSlotFromRawValue(furniture.Id),
                             EncodePositionAndDirectionToSingleValue(
                                 type, furniture.Position, static_cast<uint32_t>(furniture.Direction))});
    }
    return home;
}

}  // namespace

// The slot is used as an index here, while GetFurnitureSlotFromRawValue returns the item's Slot
// field. A room survives the round trip only while each item's Slot equals its place in the list.
std::optional<UserData::ItemFurnitureData> GetFurnitureDataFromSlot(uint32_t slot) {
    const std::vector<UserData::ItemFurnitureData>& owned = CurrentUserData().GetFurnitureData();
    return slot < owned.size() ? std::optional(owned[slot]) : std::nullopt;
}

Database::ItemFurnitureEntry GetFurnitureEntryById(uint32_t itemId) {
    return CurrentDatabase().MapIdToItemFurnitureEntry(itemId);
}

// Takes two steps: the definition id finds the item row whose Value it is, then that row's Id
// finds the player's item. The result 0 may also be a real slot, so it can't serve as a test for
// ownership.
uint32_t GetFurnitureSlotFromRawValue(uint32_t furnitureId) {
    const Database::ItemFurnitureEntry* row =
        CurrentDatabase().GetFurnitureEntryFromValue(static_cast<int>(furnitureId));
    if (row == nullptr) {
        return 0;
    }
    for (const UserData::ItemFurnitureData& item : CurrentUserData().GetFurnitureData()) {
        if (item.furniture.id == row->Id) {
            return item.Slot;
        }
    }
    return 0;
}

bool IsInteractableFurnitureFromItemId(uint32_t itemId) {
    const FurnitureData* definition = CurrentDatabase().GetFurnitureDataByItemId(itemId);
    return definition != nullptr && definition->Interact;
}

wire::HomeParam GetEmptyRoom() {
    return {Qen::Const::DEFAULT_THEME_SLOT, {}, {}};
}

wire::HomeData GetEmptyHomeData() {
    return {Qen::Const::DEFAULT_THEME_SLOT, {}, {}};
}

// The room is built locally, so a failure part of the way through hands no partial room to the
// caller.
FurnitureRoomData ConvertHomeDataToFurnitureRoomData(const wire::HomeData& data) {
    FurnitureRoomData room;
    const std::optional<Database::UniqueEntry> theme = GetUniqueEntryBySlot(data.theme_slot);
    if (!theme) {
        Fail("Theme slot {} not found", data.theme_slot);
    }
    room.Theme = static_cast<uint32_t>(theme->Value);
    for (const uint32_t slot : data.cats_slot) {
        const std::optional<UserData::CatData> cat = GetCattDataFromSlot(slot);
        if (!cat) {
            Fail("Cat slot {} not found", slot);
        }
        room.Cats.push_back({cat->cat.id, cat->cat.appearance});
    }
    const Database& database = CurrentDatabase();
    for (const wire::HomeProp& prop : data.prop) {
        const std::optional<UserData::ItemFurnitureData> item = GetFurnitureDataFromSlot(prop.item_slot);
        if (!item) {
            Fail("Furniture slot {} not found", prop.item_slot);
        }
        // The slot gives an item id, the item's row gives a Value, and that Value is the
        // definition id the room uses. A missing row has Value 0, which then goes into the
        // definition lookup.
        const Database::ItemFurnitureEntry row = GetFurnitureEntryById(item->furniture.id);
        const FurnitureData& definition = database.GetFurnitureData(static_cast<uint32_t>(row.Value));
        room.Furnitures.push_back(
            {definition.Id, DecodeValueToFurniturePosition(prop.position),
             static_cast<FurnitureFace>(DecodeValueToFurnitureDirection(prop.position))});
    }
    return room;
}

wire::HomeParam ConvertFurnitureRoomDataToHomeParam(const FurnitureRoomData& data) {
    return ConvertToHome<wire::HomeParam>(data);
}

wire::HomeData ConvertFurnitureRoomDataToHomeData(const FurnitureRoomData& data) {
    return ConvertToHome<wire::HomeData>(data);
}

}  // namespace qf::Utility
