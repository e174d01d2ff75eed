/*
 * Supplies the house demo with a player, a home and a saved copy of that home. SetupUserData fills
 * the player from a generated inventory and then gives it a home, either the saved one or the
 * starter built from DEMO_PROPS. Homes are stored in slots, so the player must be filled before
 * GetRoomDemoData turns one into a room. WriteHome and ReadHome are the two ends of the JSON kept
 * in Prefs and must agree on its keys. LoadSceneHouseDemo prepares the data behind the loading
 * screen and then opens the scene.
 */
#include "house/demo/cat_house_demo_helper.h"

#include "data/tables/const_tables.h"
#include "engine/io/json.h"
#include "engine/io/prefs.h"
#include "house/codec/home_codec.h"
#include "house/house_loaders.h"
#include "ui/game/scene_loading.h"

namespace qf::CatHouseDemoHelper {
namespace {

constexpr uint32_t FIRST_FURNITURE_ITEM = 10001;
constexpr uint32_t FIRST_THEME_UNIQUE = 9002;
constexpr uint32_t FURNITURE_STOCK = 100;
constexpr uint32_t CATS_PER_FACE = 7;

using enum FurnitureFace;

std::vector<FurnitureParam> Props() {
    std::vector<FurnitureParam> props;
    for (const PropData& prop : DEMO_PROPS) {
        props.push_back({prop.Id, prop.Position, prop.Direction});
    }
    return props;
}

std::optional<uint32_t> Number(const Json& json) {
    return json.Integer<uint32_t>();
}

}  // namespace

// Piece 28 stands here twice; both copies pack the same item_slot and differ only in their
// position value. The size in the type must match the list, since a larger one would add
// zero-filled entries that Props() copies as furniture.
const std::array<PropData, 16> DEMO_PROPS{{
    {41, {0, 0}, FRONT},
    {39, {0, 0}, BACK},
    {38, {4, 0}, FRONT},
    {29, {6, 0}, FRONT},
    {40, {18, 0}, LEFT},
    {34, {18, 4}, LEFT},
    {36, {12, 2}, FRONT},
    {26, {12, 0}, FRONT},
    {27, {18, 8}, LEFT},
    {32, {6, 5}, FRONT},
    {33, {0, 10}, BACK},
    {37, {3, 10}, FRONT},
    {28, {4, 6}, LEFT},
    {28, {12, 6}, LEFT},
    {30, {7, 1}, FRONT},
    {31, {10, 2}, FRONT},
}};

// Shapes run through 0 to 6 and the look goes up by one after each round: id 1 gives shape 0 and
// look 1, id 7 shape 6 and look 1, id 8 shape 0 and look 2. Ids start at 1, because 0 would wrap
// around in the unsigned subtraction.
RoomCatParam DemoCat(uint32_t id) {
    const uint32_t look = (id - 1) / CATS_PER_FACE + 1;
    return {id,
            {.shape = static_cast<int32_t>((id - 1) % CATS_PER_FACE),
             .texture = static_cast<int32_t>(look),
             .face = static_cast<int32_t>(look)}};
}

wire::Inventory GetHouseDemoInventory(const Database& database) {
    wire::Inventory inventory;
    // Item ids are counted up from FIRST_FURNITURE_ITEM, one for each definition, on the
    // assumption that they are consecutive. SetupUserData drops those the tables don't have.
    const auto furniture = static_cast<uint32_t>(database.GetFurnitureDataList().size());
    for (uint32_t i = 0; i < furniture; ++i) {
        inventory.furnitures.push_back({FIRST_FURNITURE_ITEM + i, FURNITURE_STOCK});
    }
    uint32_t themes = 0;
    for (const auto& [id, unique] : database.GetTables().itemUniqueEntry) {
        themes += unique.Type == UniqueType::THEME ? 1 : 0;
    }
    // Grants as many themes as there are beyond the default ones: with 5 themes and 2 defaults, i
    // runs from 0 to 2 and gives 9002, 9003 and 9004. Adding on the left instead of subtracting on
    // the right avoids an unsigned wrap when there are fewer themes than defaults.
    for (uint32_t i = 0; i + Qen::Const::DEFAULT_THEME.size() < themes; ++i) {
        inventory.unique.push_back({FIRST_THEME_UNIQUE + i});
    }
    for (uint32_t id = 1; id <= DEMO_CAT_COUNT; ++id) {
        inventory.cats.push_back({.id = id, .appearance = DemoCat(id).Appearance});
    }
    return inventory;
}

void SetupUserData(UserData& userData, const Database& database) {
    const wire::Inventory inventory = GetHouseDemoInventory(database);
    // Only the cats go in here; furniture and uniques follow one by one so that each can be
    // checked against the tables.
    userData.SetInventory({.cats = inventory.cats}, database);
    // A piece or a unique that the tables lack is left out; the others keep their place as their slot.
    for (uint32_t slot = 0; slot < inventory.furnitures.size(); ++slot) {
        const wire::Furniture& piece = inventory.furnitures[slot];
        if (database.GetTables().itemFurnitureEntry.Contains(piece.id)) {
            userData.UpdateFurnitureData(slot, piece.id, piece.quantity);
        }
    }
    for (uint32_t slot = 0; slot < inventory.unique.size(); ++slot) {
        if (const Database::UniqueEntry* unique =
                database.MapIdToItemUniqueEntry(inventory.unique[slot].id)) {
            userData.UpdateUniqueData(slot, *unique);
        }
    }
    // Must come last: the starter home looks up its slots through CurrentUserData(), so userData
    // has to be that same player and already hold its furniture and themes. Earlier, the pieces
    // would not be found and would all pack slot 0.
    userData.SetHomeData(0, {GetHomeData(database)});
}

wire::HomeData GetStarterHomeData(const Database& /*database*/) {
    wire::HomeData home = Utility::ConvertFurnitureRoomDataToHomeData({START_THEME, {}, Props()});
    // These are slots, not cat ids. The room passed above has no cats, so nothing is overwritten.
    home.cats_slot = {1, 2, 3};
    return home;
}

// A save counts only once the tutorial is complete. One that is absent or unreadable falls back to
// the starter home.
wire::HomeData GetHomeData(const Database& database) {
    if (Prefs::GetString(TUTORIAL_KEY) == TUTORIAL_COMPLETE) {
        if (const std::optional<wire::HomeData> saved = ReadHome(Prefs::GetString(DEMO_HOUSE_SAVE))) {
            return *saved;
        }
    }
    return GetStarterHomeData(database);
}

// Needs SetupUserData first, as the conversion throws for a slot the player does not have.
FurnitureRoomData GetRoomDemoData(const Database& database) {
    return Utility::ConvertHomeDataToFurnitureRoomData(GetHomeData(database));
}

void SaveRoomDemoData(const wire::HomeData& home) {
    Prefs::SetString(DEMO_HOUSE_SAVE, WriteHome(home));
}

void LoadSceneHouseDemo(SceneHouseDemoState::Param param, bool fadeUp, const ResourceLoader& resourceLoader,
                        DatabaseLoader& databaseLoader) {
    // Loading goes on after this function returns, so the parameters are shared by the preparing
    // task and the final callback.
    const auto shared = std::make_shared<SceneHouseDemoState::Param>(std::move(param));
    // The two loaders are captured by reference and must outlive the loading.
    const auto prepare = [shared, &resourceLoader, &databaseLoader](Handle<Component>, Action done) {
        PrepareLoadCatHouseData(shared->InitHouseData, shared->PreloadParentObject, shared->CharacterBuilder,
                                resourceLoader.GetCharacterConfig(), *shared->Database, resourceLoader,
                                [&databaseLoader, done] {
                                    // English stands as the current language, so the Thai texts are read
                                    // whatever was shown before.
                                    databaseLoader.ChangeLanguage(Language::th, Language::en, done);
                                });
    };
    // The callback moves the parameters out, so it may run only once and only after the preparing
    // task has finished with them.
    SceneLoading::LoadScene({.Callback = [shared] { SceneHouseDemo::LoadScene(std::move(*shared)); },
                             .FadeUp = fadeUp,
                             .FadeDown = true},
                            LoadingTasks{LoadingTaskAction::New(prepare)});
}

// Builds the room directly from ids, without slots, so it needs no player data.
FurnitureRoomData GetMockFurnitureRoomData(const Database& /*database*/) {
    FurnitureRoomData room{START_THEME, {}, Props()};
    for (uint32_t shape = 1; shape <= 3; ++shape) {
        // The id is shape + 1 to agree with DemoCat: DemoCat(2) also has shape 1, texture 1 and
        // face 1.
        room.Cats.push_back({shape + 1, {.shape = static_cast<int32_t>(shape), .texture = 1, .face = 1}});
    }
    return room;
}

std::string WriteHome(const wire::HomeData& home) {
    Json::Array props;
    for (const wire::HomeProp& prop : home.prop) {
        props.emplace_back(Json::Object{{"item_slot", prop.item_slot}, {"position", prop.position}});
    }
    Json::Array cats;
    for (const uint32_t cat : home.cats_slot) {
        cats.emplace_back(cat);
    }
    return Json(Json::Object{{"theme_slot", home.theme_slot}, {"prop", props}, {"cats_slot", cats}}).Dump();
}

// Yields a whole home or none: one prop or cat without a usable number rejects the text, since
// skipping it would quietly change the player's room. Only the theme is lenient and falls back to
// slot 0.
std::optional<wire::HomeData> ReadHome(const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    try {
        const Json json = Json::Parse(text);
        if (!json.IsObject()) {
            return std::nullopt;
        }
        wire::HomeData home;
        home.theme_slot = Number(json["theme_slot"]).value_or(0);
        for (const Json& prop : json["prop"].Items()) {
            const std::optional<uint32_t> slot = Number(prop["item_slot"]);
            const std::optional<uint32_t> position = Number(prop["position"]);
            if (!slot || !position) {
                return std::nullopt;
            }
            home.prop.push_back({*slot, *position});
        }
        for (const Json& cat : json["cats_slot"].Items()) {
            const std::optional<uint32_t> slot = Number(cat);
            if (!slot) {
                return std::nullopt;
            }
            home.cats_slot.push_back(*slot);
        }
        // Reached with empty lists too, so a home without furniture or cats is a valid save.
        return home;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace qf::CatHouseDemoHelper
