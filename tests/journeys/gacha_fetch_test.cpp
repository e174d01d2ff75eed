// A gacha whose icons or pictures cannot be downloaded, such as while the bundle server is away: the window
// still opens for drawing instead of loading for good.
#include <gtest/gtest.h>

#include "data/store/current_data.h"
#include "tests/journeys/draw_journey.h"

namespace qf {
namespace {

class GachaFetch : public testing::TestWithParam<const char*> {};

TEST_P(GachaFetch, TheWindowOpensAndDrawsWithoutThem) {
    Journey journey{{.ownBundles = true}};
    journey.StartAsNewGuest();
    journey->log.Allow("could not be downloaded");
    journey->log.Allow("is unavailable until its bundle can be downloaded");
    journey.WithdrawBundle(GetParam());
    const size_t cats = Utility::CurrentUserData().GetCatData().size();

    journey->Click("MainMenu/Gacha");
    journey->WaitFor("Gacha/Tabs/Tab_standard");
    journey->WaitUntilGone("Gacha/Loading");
    journey->StepSeconds(1);
    journey->Picture(fmt::format("without-{}", GetParam()));
    // Open for drawing: the first gacha is chosen and its price shows.
    EXPECT_FALSE(journey->Find("Gacha/Loading"));
    EXPECT_EQ(journey->TextOf("Gacha/OpenGacha/Price/Label"), "50");
    journey->Click("Tab_star");
    journey->Click("Tab_standard");
    journey->Click("Gacha/OpenGacha");
    RevealTheDraw(journey);
    EXPECT_EQ(Utility::CurrentUserData().GetCatData().size(), cats + 1);
}

INSTANTIATE_TEST_SUITE_P(Without, GachaFetch, testing::Values("gacha-icons", "gachas"), [](const auto& run) {
    std::string name(run.param);
    std::erase(name, '-');
    return name;
});

}  // namespace
}  // namespace qf
