/*
 * Checks the demo house, which works without a server: its inventory, its starter room, and the
 * room saved in the preferences. The fixture redirects the data folder first and then fills a
 * UserData from the shared game database, so the order in its constructor matters. Tests turn the
 * saved home data into a FurnitureRoom to try placements with the room's real rules. A saved room
 * counts only once the tutorial is marked complete, and an unreadable one gives way to the starter
 * room.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "data/store/current_data.h"
#include "engine/base/run_state.h"
#include "engine/io/crypto.h"
#include "engine/io/folders.h"
#include "engine/io/prefs.h"
#include "house/codec/home_codec.h"
#include "house/demo/cat_house_demo_helper.h"
#include "house/room/furniture_room.h"
#include "tests/support/game_data/game_data.h"

namespace qf::test {
namespace {

using namespace CatHouseDemoHelper;

class DemoHouse : public testing::Test, public Lifetime {
protected:
    // The demo keeps its room in the preferences, so each test has a data folder of its own: the player's
    // preferences hold their login and are never touched.
    DemoHouse() {
        // Has to come before the set-up below, which may already look at the preferences.
        Folders::Override(folder);
        Utility::SetupData({&user, &database, {}});
        SetupUserData(user, database);
    }
    ~DemoHouse() override {
        // Ends the run while the folder is still there, then deletes it.
        EndRun();
        // With an error code, remove_all reports a failed deletion without throwing, which in a
        // destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // Builds a new room from the user's first home on each call, so edits to it never reach the
    // user data.
    FurnitureRoom Room() const {
        FurnitureRoom room({20, 12, 4, [this](uint32_t id) { return database.GetFurnitureData(id); }});
        room.SetupRoom(Utility::ConvertHomeDataToFurnitureRoomData(user.GetHomeData().at(0)));
        return room;
    }

    // The random part keeps tests that run at the same time out of each other's folders.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quillfen-" + Crypto::RandomIdentifier());
    const Database& database = GameDatabase();
    UserData user;
};

TEST_F(DemoHouse, HasEveryPieceEveryThemeAndItsCats) {
    const wire::Inventory inventory = GetHouseDemoInventory(database);
    // Stops the test here on a mismatch, before front() and back() are read.
    ASSERT_EQ(inventory.furnitures.size(), database.GetFurnitureDataList().size());
    // Item numbers start at 10001 and end at 10000 plus the number of pieces: 50 pieces would end
    // at 10050.
    EXPECT_EQ(inventory.furnitures.front().id, 10001U);
    EXPECT_EQ(inventory.furnitures.back().id, 10000U + inventory.furnitures.size());
    EXPECT_EQ(inventory.furnitures.front().quantity, 100U);
    EXPECT_EQ(inventory.unique.size(), 3U);
    EXPECT_EQ(inventory.unique.front().id, 9002U);
    EXPECT_EQ(user.GetCatData().size(), DEMO_CAT_COUNT);
    EXPECT_EQ(DemoCat(15).Appearance, (wire::CatAppearance{.shape = 0, .texture = 3, .face = 3}));
    EXPECT_EQ(DemoCat(7).Appearance, (wire::CatAppearance{.shape = 6, .texture = 1, .face = 1}));
}

TEST_F(DemoHouse, TheStarterRoomStandsWholeAndLeavesRoomForTheTutorialsPieces) {
    const wire::HomeData home = user.GetHomeData().at(0);
    EXPECT_EQ(home.prop.size(), DEMO_PROPS.size());
    EXPECT_THAT(home.cats_slot, testing::ElementsAre(1, 2, 3));
    FurnitureRoom room = Room();
    EXPECT_EQ(room.GetFurnitureRoomData().Furnitures.size(), DEMO_PROPS.size());
    EXPECT_EQ(room.GetTheme(), START_THEME);
    // The window and the aquarium share the corner cell, one on the wall and one on the floor.
    EXPECT_NE(database.GetFurnitureData(41).Type, database.GetFurnitureData(39).Type);

    const FurnitureData& bed = database.GetFurnitureData(1);
    // The -1 says that no piece already in the room is to be left out of the test, as one being
    // carried would be.
    ASSERT_TRUE(room.CanPlaceFurniture(bed.Type, 10, 6, FurnitureFace::FRONT, bed.Size, -1));
    ASSERT_FALSE(room.IsGroundFurnitureFull(bed));
    room.AddFurniture(10, 6, FurnitureFace::FRONT, bed);
    const FurnitureData& yarn = database.GetFurnitureData(16);
    EXPECT_FALSE(room.IsGroundFurnitureFull(yarn));
    bool fits = false;
    // Tries the 240 cells in turn and stops at the first fit. The bed is already in, so both
    // pieces have to fit together.
    for (uint32_t y = 0; y < 12 && !fits; ++y) {
        for (uint32_t x = 0; x < 20 && !fits; ++x) {
            fits = room.CanPlaceFurniture(yarn.Type, x, y, FurnitureFace::FRONT, yarn.Size, -1);
        }
    }
    EXPECT_TRUE(fits);
}

TEST_F(DemoHouse, TheSavedRoomComesBackOnlyOnceTheTutorialIsDone) {
    // Differs from the starter room in its pieces and in its cats, so the comparisons below can
    // tell the two apart.
    wire::HomeData changed = user.GetHomeData().at(0);
    changed.prop.pop_back();
    changed.cats_slot = {4, 5};
    SaveRoomDemoData(changed);
    // Checks the codec on its own first, so that a mismatch further down points at the rule for
    // choosing a room.
    EXPECT_EQ(ReadHome(WriteHome(changed)), changed);
    EXPECT_EQ(GetHomeData(database), GetStarterHomeData(database)) << "before the house tutorial";

    // The saved text is the same as before; this key alone makes it count.
    Prefs::SetString(TUTORIAL_KEY, TUTORIAL_COMPLETE);
    EXPECT_EQ(GetHomeData(database), changed);
    Prefs::Save();
    EXPECT_TRUE(std::filesystem::exists(folder / "preferences.json"))
        << "the saved room went to another folder";
    // The tutorial stays complete here, so the starter room can only come from the failed read. A
    // list in place of an object, or text in item_slot, rejects the whole save.
    for (const std::string broken : {"", "not json", "[1, 2]", R"({"prop": [{"item_slot": "x"}]})"}) {
        Prefs::SetString(DEMO_HOUSE_SAVE, broken);
        EXPECT_EQ(GetHomeData(database), GetStarterHomeData(database)) << broken;
    }
}

// Needs only the database, so it runs without the fixture's user and folder.
TEST(DemoMockRoom, ShowsThreeCatsInTheStarterFurniture) {
    const FurnitureRoomData mock = GetMockFurnitureRoomData(GameDatabase());
    EXPECT_EQ(mock.Theme, START_THEME);
    ASSERT_EQ(mock.Cats.size(), 3U);
    EXPECT_EQ(mock.Cats[0].CatId, 2U);
    EXPECT_EQ(mock.Cats[2].Appearance.shape, 3);
    EXPECT_EQ(mock.Furnitures.size(), DEMO_PROPS.size());
}

}  // namespace
}  // namespace qf::test
