/// The demo house: a full stock of furniture, every theme and 21 cats, whose room stays on the device.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/loading/database_loader.h"
#include "data/store/user_data.h"
#include "data/tables/database.h"
#include "house/demo/scene_house_demo.h"
#include "house/room/room_data.h"
#include "net/wire/records/home.h"
#include "net/wire/records/inventory.h"

namespace qf::CatHouseDemoHelper {

/// The preference that keeps the demo room.
inline constexpr auto DEMO_HOUSE_SAVE = "demo-save";
/// Holds "complete" once the house tutorial has been played.
inline constexpr auto TUTORIAL_KEY = "tutorial_id";
inline constexpr auto TUTORIAL_COMPLETE = "complete";
inline constexpr uint32_t START_THEME = 2;
inline constexpr uint32_t DEMO_CAT_COUNT = 21;

struct PropData {
    uint32_t Id = 0;
    RoomPosition Position{};
    FurnitureFace Direction = FurnitureFace::FRONT;
};

/// The starter room, in this order.
extern const std::array<PropData, 16> DEMO_PROPS;

/// Cat n has face and texture (n - 1) / 7 + 1 and shape (n - 1) % 7.
RoomCatParam DemoCat(uint32_t id);

wire::Inventory GetHouseDemoInventory(const Database& database);
/// Fills a player state of its own with the demo inventory and its one home.
void SetupUserData(UserData& userData, const Database& database);
/// The saved room once the house tutorial is complete, else the starter room.
wire::HomeData GetHomeData(const Database& database);
FurnitureRoomData GetRoomDemoData(const Database& database);
/// The starter room in the slots of the player that `Utility` holds now.
wire::HomeData GetStarterHomeData(const Database& database);
void SaveRoomDemoData(const wire::HomeData& home);
/// Opens the demo behind the loading screen, which builds its room first and then shows the game's texts in
/// Thai, the demo's language (`FadeUp` as the loading screen takes it).
void LoadSceneHouseDemo(SceneHouseDemoState::Param param, bool fadeUp, const ResourceLoader& resourceLoader,
                        DatabaseLoader& databaseLoader);
/// What the lobby shows during the menu tutorial.
FurnitureRoomData GetMockFurnitureRoomData(const Database& database);

/// The JSON form of a home; nothing for text that is not one.
std::string WriteHome(const wire::HomeData& home);
std::optional<wire::HomeData> ReadHome(const std::string& text);

}  // namespace qf::CatHouseDemoHelper
