// The special offers: their banners, the pop-up of one, and the day's offer at the lobby's start.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/state/services.h"
#include "engine/canvas/image.h"
#include "tests/support/journey/journey.h"
#include "ui/kit/buttons/button_manager.h"
#include "ui/kit/localization/localized_string.h"

namespace qf {
namespace {

constexpr double ONE_DAY = 24 * 60 * 60;

/// The journey is played in every language of the game, so that every window is seen in each.
class PromotionJourney : public testing::TestWithParam<const char*> {};

TEST_P(PromotionJourney, AnOfferIsBoughtOnceAndTheNextDayOffersAnother) {
    Journey journey;
    journey.StartAsNewGuest(GetParam());
    EXPECT_FALSE(journey->Find("PromotionWindow"));
    journey->Click("MainMenu/Promotion");
    journey->WaitFor("promotion_9/Art/Mount/Picture");
    journey->StepSeconds(1);
    journey->Picture("offers");
    journey->Resize({800, 600});
    journey->StepSeconds(1);
    journey->Picture("offers-800x600");
    journey->Resize({1280, 720});
    journey->StepSeconds(1);
    // Each banner's sticker is drawn in the player's language.
    const std::string sticker = LocalizedTextCenter::GetText("promotion_once_sprite");
    const std::map<std::string, std::string> codes{{"English", "en"}, {"Thai", "th"}, {"Japanese", "ja"}};
    EXPECT_EQ(sticker, "promotion_once_" + codes.at(GetParam()));
    for (const char* banner : {"promotion_7", "promotion_8", "promotion_9"}) {
        const Handle<Image> once =
            journey->Find(std::string(banner) + "/Art/Mount/Once")->GetComponent<Image>();
        ASSERT_TRUE(once->sprite) << banner;
        EXPECT_THAT(once->sprite->name, testing::EndsWith(sticker)) << banner;
    }

    const uint32_t gold = Utility::CurrentUserData().GetCurrency(CurrencyType::Gold);
    journey->Click("promotion_7/Buy");
    journey->Click("PurchasePrompt/Confirm");
    journey->WaitFor("GetRewardTemplate");
    journey->StepSeconds(1);
    journey->Click("GetRewardTemplate/Collect");
    journey->WaitUntilGone("GetRewardTemplate");
    EXPECT_EQ(Utility::CurrentUserData().GetCurrency(CurrencyType::Gold), gold + 120);
    EXPECT_TRUE(journey->Find("promotion_7/Lock")->IsActive());
    journey->Picture("bought");

    // Opened again, the used-up offer stays locked, in its banner and in its pop-up.
    journey->Click("HeaderBackBtn");
    journey->WaitUntilGone("promotion_7");
    journey->Click("MainMenu/Promotion");
    journey->WaitFor("promotion_9/Art/Mount/Picture");
    journey->StepSeconds(1);
    EXPECT_TRUE(journey->Find("promotion_7/Lock")->IsActive());
    EXPECT_FALSE(journey->Find("promotion_7/Buy")->GetComponent<ButtonManager>()->IsInteractable());
    journey->Picture("used-up");

    // The price printed on an offer's art is the one its buy button asks.
    for (const char* offer : {"8", "9"}) {
        journey->Click(fmt::format("promotion_{}/Art", offer));
        journey->WaitFor("PromotionWindow/Art/Picture");
        journey->StepSeconds(1);
        journey->Picture(fmt::format("offer-{}", offer));
        EXPECT_EQ(journey->TextOf("PromotionWindow/Buy/Label"),
                  journey->TextOf("PriceTag/Currency") + journey->TextOf("PriceTag/Price") + ".00")
            << offer;
        journey->Click("PromotionWindow/CloseButton");
        journey->WaitUntilGone("PromotionWindow");
    }

    journey->TestClock().Advance(ONE_DAY);
    journey.Start();
    journey.WaitForLobby();
    journey->WaitFor("PromotionWindow/Art/Picture");
    journey->StepSeconds(1);
    journey->Picture("days-offer");
    EXPECT_TRUE(journey->Shows(LocalizedTextCenter::GetText("shop_title_8")));
    journey->Click("PromotionWindow/CloseButton");
    journey->WaitUntilGone("PromotionWindow");
}

INSTANTIATE_TEST_SUITE_P(In, PromotionJourney, testing::Values("English", "Thai", "Japanese"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace qf
