/*
 * Checks how a saved home, which refers to things by slot, becomes a room of furniture, cats and a
 * theme, and how that room is saved again. The fixture registers one user and the game database as
 * shared state, and the Utility functions resolve slots and ids against them. Reading a home
 * throws on a slot that holds nothing, while saving a room writes fallback values for things the
 * user does not own. The last test works on a FurnitureRoom directly, testing each piece before
 * adding it.
 */
#include <gmock/gmock.h>

#include "data/store/current_data.h"
#include "engine/base/run_state.h"
#include "house/codec/home_codec.h"
#include "house/room/furniture_room.h"
#include "match_engine/const.h"
#include "server/game/rules.h"
#include "tests/support/game_data/game_data.h"

namespace qf::test {
namespace {

using enum FurnitureFace;
using testing::ElementsAre;
using testing::IsEmpty;

// The packed value is x + 20 * y + 256 * facing. A cell in a 20 by 12 room is at most 19 + 20 * 11
// = 239, so it stays below 256 and leaves the higher bits to the facing.
TEST(FurniturePacking, CellAndFacingShareSixteenBits) {
    using namespace Utility;
    EXPECT_EQ(EncodePositionAndDirectionToSingleValue(FurnitureType::GROUND, {3, 7}, 0), 143U);
    // Cell {3, 7} gives 3 + 140 = 143, and facing 3 adds 768.
    EXPECT_EQ(EncodePositionAndDirectionToSingleValue(FurnitureType::GROUND, {3, 7}, 3), 911U);
    EXPECT_EQ(EncodePositionAndDirectionToSingleValue(FurnitureType::WALL_DECORATE, {19, 11}, 1), 495U);
    EXPECT_EQ(DecodeValueToFurniturePosition(911), (RoomPosition{3, 7}));
    EXPECT_EQ(DecodeValueToFurnitureDirection(911), 3U);
    EXPECT_EQ(DecodeValueToFurniturePosition(495), (RoomPosition{19, 11}));
    // Decoding does not check the row against the room: 250 is 12 * 20 + 10, which gives row 12
    // although rows end at 11.
    EXPECT_EQ(DecodeValueToFurniturePosition(250), (RoomPosition{10, 12}));
}

class HomeCodecTest : public testing::Test, public Lifetime {
protected:
    // The user is registered while still empty and filled afterwards; the conversions see these
    // records through the registered pointer. The tests rely on the slots set here: furniture slot
    // 0 is item 10002 (furniture id 2), slot 1 is item 10001 (furniture id 1), and cat slots 0 and
    // 1 hold cats 501 and 502.
    HomeCodecTest() {
        Utility::SetupData({&user, &database, {}});
        user.UpdateFurnitureData(0, 10002, 1);  // Wicker Basket
        user.UpdateFurnitureData(1, 10001, 2);  // Cat Bed
        user.UpdateCatData({.id = 501, .appearance = {1, 2, 3}}, 0);
        user.UpdateCatData({.id = 502, .appearance = {2, 1, 0}}, 1);
    }
    // Members are destroyed after this body, so the run ends while the registered user still
    // exists.
    ~HomeCodecTest() override { EndRun(); }

    const Database& database = GameDatabase();
    UserData user;
};

TEST_F(HomeCodecTest, AHomeRecordBecomesARoomAndBack) {
    // Each prop is a furniture slot and a packed cell with facing. 911 is cell 143 with facing 3
    // (RIGHT), and 495 is cell 239 with facing 1 (LEFT). Two props share cell {3, 7} on purpose of
    // the data alone: the conversion does not test whether pieces fit.
    const wire::HomeData home{59001, {{1, 143}, {0, 911}, {1, 495}}, {1, 0}};
    const FurnitureRoomData room = Utility::ConvertHomeDataToFurnitureRoomData(home);
    EXPECT_EQ(room.Theme, 1U);
    // Cats follow the order of the saved slots {1, 0}, not the order in which the user owns them.
    EXPECT_THAT(room.Cats, ElementsAre(RoomCatParam{502, {2, 1, 0}}, RoomCatParam{501, {1, 2, 3}}));
    EXPECT_THAT(room.Furnitures,
                ElementsAre(FurnitureParam{1, {3, 7}, FRONT}, FurnitureParam{2, {3, 7}, RIGHT},
                            FurnitureParam{1, {19, 11}, LEFT}));
    EXPECT_EQ(Utility::ConvertFurnitureRoomDataToHomeData(room), home);
    const wire::HomeParam param = Utility::ConvertFurnitureRoomDataToHomeParam(room);
    EXPECT_EQ(param.theme_slot, 59001U);
    EXPECT_EQ(param.prop, home.prop);  // both copies of the bed carry the same slot
    EXPECT_EQ(param.cats_slot, home.cats_slot);
}

TEST_F(HomeCodecTest, TheDefaultCatAndUnownedThingsAreNotSavedAsTheirs) {
    const FurnitureRoomData room{
        1, {{DEFAULT_ROOM_CAT_ID, {}}, {777, {}}}, {{5, {0, 0}, FRONT}, {9999, {1, 1}, BACK}}};
    const wire::HomeParam param = Utility::ConvertFurnitureRoomDataToHomeParam(room);
    // The default cat is left out altogether, while cat 777, which the user does not own, keeps
    // its place in the list as the largest uint32_t.
    EXPECT_THAT(param.cats_slot, ElementsAre(static_cast<uint32_t>(-1)));
    // Unowned furniture is written with slot 0 but keeps its cell and facing: {1, 1} is 1 + 20 =
    // 21, and BACK is 2 * 256 = 512.
    EXPECT_THAT(param.prop, ElementsAre(wire::HomeProp{0, 0}, wire::HomeProp{0, 21 + 512}));
    EXPECT_EQ(
        Utility::ConvertFurnitureRoomDataToHomeParam({1, {{DEFAULT_ROOM_CAT_ID, {}}}, {}}).cats_slot.size(),
        0U);
    EXPECT_EQ(Utility::ConvertFurnitureRoomDataToHomeParam({42, {}, {}}).theme_slot,
              static_cast<uint32_t>(-1));
}

TEST_F(HomeCodecTest, AnEmptyHomeIsTheBuiltInThemeAlone) {
    const FurnitureRoomData room = Utility::ConvertHomeDataToFurnitureRoomData(Utility::GetEmptyHomeData());
    EXPECT_EQ(room, (FurnitureRoomData{1, {}, {}}));
    EXPECT_EQ(Utility::GetEmptyRoom(), (wire::HomeParam{59001, {}, {}}));
}

// Furniture slot 7, cat slot 9 and theme 4000 are tried one at a time with the rest of the home
// valid or empty, so each lookup has to throw by itself.
TEST_F(HomeCodecTest, MissingSlotsStopTheConversion) {
    EXPECT_ANY_THROW(Utility::ConvertHomeDataToFurnitureRoomData({59001, {{7, 0}}, {}}));
    EXPECT_ANY_THROW(Utility::ConvertHomeDataToFurnitureRoomData({59001, {}, {9}}));
    EXPECT_ANY_THROW(Utility::ConvertHomeDataToFurnitureRoomData({4000, {}, {}}));
}

TEST_F(HomeCodecTest, ItemsKnowWhetherCatsPlayOnThem) {
    EXPECT_TRUE(Utility::IsInteractableFurnitureFromItemId(10001));
    EXPECT_FALSE(Utility::IsInteractableFurnitureFromItemId(1));
    // An unknown id yields an entry whose Value is 0 instead of an exception.
    EXPECT_EQ(Utility::GetFurnitureEntryById(123456).Value, 0);
    EXPECT_EQ(Utility::GetFurnitureDataFromSlot(2), std::nullopt);
    EXPECT_EQ(Utility::GetFurnitureSlotFromRawValue(1), 1U);
    // Furniture 3 is not owned, and the answer is 0, which is also the basket's slot; the result
    // alone does not tell the two apart.
    EXPECT_EQ(Utility::GetFurnitureSlotFromRawValue(3), 0U);
}

// A new account's room: every piece fits, and the tutorial's bed and ball fit after it.
TEST_F(HomeCodecTest, TheStarterRoomFitsAndLeavesRoomForTheTutorial) {
    // The path is relative, so the test has to run from the directory that contains config.
    const server::Rules rules = server::Rules::Load("config/server/rules.yaml");
    FurnitureRoom room({20, 12, 4, [&](uint32_t id) { return database.GetFurnitureData(id); }});
    uint32_t placed = 0;
    for (const server::Rules::Prop& prop : rules.starter.room) {
        const FurnitureData* data = database.GetFurnitureDataByItemId(prop.item);
        // This has to be fatal, because data is dereferenced just below.
        ASSERT_NE(data, nullptr) << prop.item;
        const auto face = static_cast<FurnitureFace>(prop.facing);
        // Both checks come before the add, so they judge the room as the earlier pieces left it.
        // They are not fatal: a misfit is reported with its item id and the loop goes on.
        EXPECT_TRUE(
            room.CanPlaceFurniture(data->Type, prop.x, prop.y, face, data->Size, FurnitureRoom::EMPTY_ID))
            << prop.item;
        EXPECT_FALSE(room.IsGroundFurnitureFull(*data)) << prop.item;
        room.AddFurniture(prop.x, prop.y, face, *data);
        ++placed;
    }
    EXPECT_EQ(room.GetFurnitures().size(), placed);
    EXPECT_LE(room.GetGroundUsed(), 40U);
    // Stores the used ground in the test report, so the figure can be read even when the test
    // passes.
    RecordProperty("starter_budget", static_cast<int>(room.GetGroundUsed()));

    const FurnitureData& bed = *database.GetFurnitureDataByItemId(10001);
    EXPECT_TRUE(room.CanPlaceFurniture(bed.Type, 10, 6, FRONT, bed.Size, FurnitureRoom::EMPTY_ID));
    EXPECT_FALSE(room.IsGroundFurnitureFull(bed));
    room.AddFurniture(10, 6, FRONT, bed);
    const FurnitureData& ball = *database.GetFurnitureDataByItemId(10016);
    bool fits = false;
    // The bed is already in the room here. The scan tries the ball facing FRONT from each cell and
    // stops both loops at the first fit.
    for (uint32_t x = 0; x < 20 && !fits; ++x) {
        for (uint32_t y = 0; y < 12 && !fits; ++y) {
            fits = room.CanPlaceFurniture(ball.Type, x, y, FRONT, ball.Size, FurnitureRoom::EMPTY_ID);
        }
    }
    EXPECT_TRUE(fits);
    EXPECT_FALSE(room.IsGroundFurnitureFull(ball));
}

}  // namespace
}  // namespace qf::test
