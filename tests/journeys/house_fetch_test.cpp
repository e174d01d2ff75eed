// A house whose furniture, room shells or generator icons cannot be downloaded, such as while the bundle
// server is away: the room is still built, the drawer still furnishes it and the photo is still taken, only
// without the pictures that are missing.
#include <gtest/gtest.h>

#include "data/store/current_data.h"
#include "engine/io/folders.h"
#include "tests/journeys/lobby_journey.h"

namespace qf {
namespace {

size_t PlacedPieces() {
    return Utility::CurrentUserData().GetCurrentHomeData().prop.size();
}

class HouseFetch : public testing::TestWithParam<const char*> {
protected:
    void See(std::string_view path, std::string_view picture) {
        journey->WaitFor(path);
        journey->StepSeconds(1);
        journey->Picture(fmt::format("{} without {}", picture, GetParam()));
    }

    Journey journey{{.ownBundles = true}};
};

// Started again without the bundle, so that no model of the room is at hand already.
TEST_P(HouseFetch, TheRoomIsBuiltFurnishedAndPhotographedWithoutIt) {
    journey.StartAsNewGuest();
    journey.WithdrawBundle(GetParam());
    journey.Start();
    journey->log.Allow("could not be downloaded");
    journey->log.Allow("is unavailable until its bundle can be downloaded");
    journey->log.Allow("No model for furniture");
    journey.WaitForLobby();
    const Handle<CatHouse> house = WaitForTheHouse(journey);
    See("MainMenu/EditRoom", "lobby");
    EXPECT_EQ(house->GetFurnitureRoomData().Furnitures.size(), PlacedPieces());

    // A piece from the drawer is carried and put down, seen or not.
    const size_t before = PlacedPieces();
    journey->Click("MainMenu/EditRoom");
    See("FurnitureInventory/item_10001", "drawer");
    journey->Click("FurnitureInventory/item_10001");
    journey->Click("FurnitureOverlay/Overlay/Accept");
    journey->StepUntil([&] { return PlacedPieces() == before + 1; });
    See("FurnitureInventory/item_10016", "placed");
    journey->Click("FurnitureInventory/Kinds/Themes");
    See("FurnitureInventory/Kinds/Themes", "themes");
    journey->Click("HeaderBackBtn");
    journey->WaitFor("MainMenu/EditRoom");

    // The photo hides the menu and brings it back.
    journey->Click("MainMenu/Capture");
    journey->StepUntil([&] { return journey->Find("Header") && journey->CanTouch("MainMenu/Capture"); });
    bool photographed = false;
    for (const auto& entry : std::filesystem::directory_iterator(Folders::Data())) {
        photographed = photographed || entry.path().string().ends_with("_cat_house.png");
    }
    EXPECT_TRUE(photographed);

    // With the bundle back, the next start shows the room whole again.
    journey.RestoreBundles();
    journey.Start();
    journey.WaitForLobby();
    EXPECT_EQ(WaitForTheHouse(journey)->GetFurnitureRoomData().Furnitures.size(), before + 1);
    See("MainMenu/EditRoom", "back");
}

INSTANTIATE_TEST_SUITE_P(Without, HouseFetch, testing::Values("furnitures", "theme", "home-gen"),
                         [](const auto& run) {
                             std::string name(run.param);
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
}  // namespace qf
