/*
 * Builds a price component from a scene description and checks the text its label ends up with, or
 * the logged complaint when there is no label.
 */
#include <gtest/gtest.h>

#include "engine/canvas/text.h"
#include "shop/purchases/iap_platform_price.h"
#include "tests/support/game_stage/game_stage.h"

namespace qf {
namespace {

TEST(IAPPlatformPrice, ShowsTheFixedPriceWithGroupSeparatorsAndNoDecimals) {
    GameStage stage;
    // The last case is the largest 32-bit unsigned value, which a signed 32-bit price could not
    // hold.
    const std::pair<const char*, const char*> cases[]{
        {"1234567", "1,234,567"}, {"209", "209"}, {"0", "0"}, {"4294967295", "4,294,967,295"}};
    for (const auto& [price, shown] : cases) {
        // iosPrice is 7 in every case, so a label fed from the wrong field would show 7.
        const Handle<Node> label = stage.Build(
            fmt::format("{{Text: {{text: old}}, IAPPlatformPrice: {{androidPrice: {}, iosPrice: 7}}}}",
                        price),
            stage.CanvasNode());
        EXPECT_EQ(label->GetComponent<Text>()->GetText(), shown) << price;
    }
}

TEST(IAPPlatformPrice, APriceWithoutALabelIsNamed) {
    GameStage stage;
    stage.log.Expect("has a price but no label");
    stage.Build("{IAPPlatformPrice: {androidPrice: 35}}", stage.CanvasNode());
}

}  // namespace
}  // namespace qf
