// Drawing from the gacha: the window of open gachas, the draw's animation, and the slots that it reveals.
#include <gtest/gtest.h>

#include "core/state/services.h"
#include "tests/support/journey/journey.h"

namespace qf {
namespace {

// Limit for the waits that span a whole draw; other waits here keep their default.
constexpr float DRAW_SECONDS = 60;

uint32_t Gold() {
    return Utility::CurrentUserData().GetCurrency(CurrencyType::Gold);
}

size_t CatCount() {
    return Utility::CurrentUserData().GetCatData().size();
}

/// Each journey is played in every language of the game, so that every window is seen in each.
class GachaJourney : public testing::TestWithParam<const char*> {
protected:
    // Starts from the lobby. The extra second after the art appears comes before any picture or
    // tap.
    void OpenGacha() {
        journey->Click("MainMenu/Gacha");
        journey->WaitFor("Gacha/Page_standard/Art");
        journey->StepSeconds(1);
    }

    /// The cut-in's parts, once in place, each on its own stretch of the screen.
    void ExpectApart(std::initializer_list<const char*> parts) {
        const Handle<Node> cutin = journey->Find("Cutin(Clone)");
        std::vector<std::pair<const char*, Rect>> placed;
        for (const char* part : parts) {
            const Rect rect = cutin->Find(part)->WorldRect();
            // Compares a part with those placed before it, so a pair is measured once: three parts
            // make 0 + 1 + 2 = 3 comparisons.
            for (const auto& [other, otherRect] : placed) {
                const Vec2 common = rect.Intersect(otherRect).size;
                // An overlap needs both a common width and a common height, so parts that share
                // just an edge give 0 and pass.
                EXPECT_EQ(common.x * common.y, 0) << part << " over " << other;
            }
            placed.emplace_back(part, rect);
        }
    }

    /// Taps away every rare cat's cut-in until `slots` slots are shown, and returns how many cut-ins came.
    int RevealAll(size_t slots) {
        int cutins = 0;
        journey->StepUntil(
            [&] {
                // The condition also acts: it runs again as the game steps, and a run that finds a
                // cut-in taps it away before counting the slots.
                if (journey->Find("Cutin(Clone)")) {
                    // The layout is checked and pictured for the first cut-in alone. The two
                    // seconds let its parts come to rest; measured while moving, they might
                    // overlap.
                    if (cutins++ == 0) {
                        journey->StepSeconds(2);
                        ExpectApart({"Name", "Stars", "Hint"});
                        journey->Picture("rare-cat");
                    }
                    journey->Click("Cutin(Clone)");
                }
                return journey->FindAll("GachaResult/Slot(Clone)").size() == slots;
            },
            DRAW_SECONDS);
        return cutins;
    }

    Journey journey;
};

TEST_P(GachaJourney, ASingleDrawPlaysItsAnimationAndRevealsOneSlot) {
    journey.StartAsNewGuest(GetParam());
    OpenGacha();
    journey->Picture("gacha");
    journey->Click("Gacha/Rates");
    journey->WaitFor("RateDialog(Clone)/Row(Clone)");
    journey->StepSeconds(1);
    journey->Picture("rates");
    journey->Click("RateDialog(Clone)/CloseButton");
    journey->WaitUntilGone("RateDialog(Clone)");

    // Read before the draw, so the checks below hold whatever a new guest starts with.
    const uint32_t gold = Gold();
    const size_t cats = CatCount();

    journey->Click("Gacha/OpenGacha");
    // The best grade drawn chooses the animation.
    journey->StepUntil([&] {
        return journey->Find("GachaAnim2(Clone)") || journey->Find("GachaAnim3(Clone)") ||
               journey->Find("GachaAnim4(Clone)");
    });
    journey->StepSeconds(2.5F);
    journey->Picture("draw");
    journey->WaitFor("GachaResult");
    RevealAll(1);
    journey->StepSeconds(1);
    journey->Picture("one-slot");
    EXPECT_EQ(Gold(), gold - 50);
    EXPECT_EQ(CatCount(), cats + 1);
}

TEST_P(GachaJourney, TenDrawsRevealTenSlotsAndOfferTheDrawAgain) {
    journey.StartAsNewGuest(GetParam());
    // Ten draws cost 450, as checked below, so 3000 covers both rounds of this test.
    journey.Command("gold 3000");
    OpenGacha();
    journey->Click("Tab_standard");
    // The space at the end belongs to the button's name in the path, so it has to stay.
    journey->Click("Gacha/OpenTenGacha ");
    journey->WaitFor("GachaResult", DRAW_SECONDS);
    journey->StepSeconds(0.5F);
    journey->Picture("revealing");
    RevealAll(10);
    journey->StepSeconds(1);
    journey->Picture("ten-slots");

    // Read after the first ten draws are paid for, so the 450 checked below is the price of the
    // second ten alone.
    const uint32_t gold = Gold();
    const Handle<Node> first = journey->Find("GachaResult");
    journey->Click("GachaResult/OpenTenGacha ");
    // The handle turns empty once the old result is gone. Without this wait, RevealAll(10) could
    // count the old result's ten slots and return before the new draw had shown any.
    journey->StepUntil([&] { return !first; }, DRAW_SECONDS);
    RevealAll(10);
    EXPECT_EQ(Gold(), gold - 450);

    journey->Click("HeaderBackBtn");
    journey->WaitFor("Gacha/Page_standard/Art");
}

TEST_P(GachaJourney, TooLittleGoldForADrawOffersTheShop) {
    journey.StartAsNewGuest(GetParam());
    OpenGacha();
    journey->Click("Tab_star");
    journey->Click("Gacha/OpenTenGacha ");
    journey->WaitFor("InsufficientCurrencyDialog");
    journey->StepSeconds(1);
    journey->Picture("too-little-gold");
    journey->Click("InsufficientCurrencyDialog/CloseButton");
    journey->StepSeconds(1);
    // The window must be usable again: the button has to be there and nothing left of the dialog
    // may cover it.
    EXPECT_TRUE(journey->CanTouch("Gacha/OpenTenGacha "));
}

// The language becomes the end of the test's name, such as
// In/GachaJourney.TooLittleGoldForADrawOffersTheShop/Thai.
INSTANTIATE_TEST_SUITE_P(In, GachaJourney, testing::Values("English", "Thai", "Japanese"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace qf
