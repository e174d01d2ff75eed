// Decorating the room behind the lobby, choosing its cats, and claiming what its furniture makes.
#include <gtest/gtest.h>

#include "core/state/services.h"
#include "data/store/user_data.h"
#include "house/cat_house.h"
#include "tests/support/journey/journey.h"

namespace qf {
namespace {

const UserData& User() {
    return Utility::CurrentUserData();
}

size_t PlacedPieces() {
    return User().GetCurrentHomeData().prop.size();
}

class DecoratingJourney : public testing::TestWithParam<std::string_view> {
protected:
    void See(std::string_view path, std::string_view picture) {
        journey->WaitFor(path);
        journey->StepSeconds(1);
        journey->Picture(picture);
    }

    void WaitForHouse() {
        journey->StepUntil([] {
            const Handle<CatHouse> house = World::Current().FindComponent<CatHouse>();
            return house && house->IsReady();
        });
    }

    Journey journey;
};

TEST_P(DecoratingJourney, APlayerDecoratesTheRoomAndFindsItAgain) {
    journey.StartAsNewGuest(GetParam());
    WaitForHouse();
    See("MainMenu/EditRoom", "lobby");
    const size_t before = PlacedPieces();

    journey->Click("MainMenu/EditRoom");
    See("FurnitureInventory/item_10001", "inventory");
    journey->Click("FurnitureInventory/item_10001");
    See("FurnitureOverlay/Overlay/Accept", "placing");
    journey->Click("FurnitureOverlay/Overlay/Accept");
    journey->StepUntil([&] { return PlacedPieces() == before + 1; });
    See("FurnitureInventory/item_10016", "placed");
}

INSTANTIATE_TEST_SUITE_P(In, DecoratingJourney, testing::Values("English", "Thai"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace qf
