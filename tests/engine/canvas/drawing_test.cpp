/*
 * Renders small scenes and checks them by reading single pixels back or by counting draw calls.
 * Stage::Picture draws the frame and returns it as a texture whose pixels are addressed from the
 * bottom left, like the canvas, so expected points can be worked out from the YAML. DrawCalls is
 * read right after a picture. The limits on it guard batching, while the pixel checks guard what
 * is seen.
 */
#include "engine/canvas/image.h"
#include "tests/engine/canvas/canvas_fixture.h"

namespace qf {
namespace {

constexpr Color32 RED{255, 0, 0, 255};
constexpr Color32 BLUE{0, 0, 255, 255};

// Adds up the differences of red, green and blue and allows 6 in total, leaving room for rounding
// in blending; alpha is not compared. The unary plus turns the byte channels into ints, so that a
// failure prints numbers and not characters.
MATCHER_P(LooksLike, wanted, "") {
    *result_listener << +arg.r << " " << +arg.g << " " << +arg.b;
    return std::abs(arg.r - wanted.r) + std::abs(arg.g - wanted.g) + std::abs(arg.b - wanted.b) <= 6;
}

using DrawingTest = CanvasFixture;

TEST_F(DrawingTest, ClippingFillsAndOpacityShowInThePixels) {
    Show(R"(
anchor: stretch
Image: {color: "#0000ff"}
children:
  - {anchor: bottom-left, size: 100, Clip: {}, children: [{size: 150, rotation: 10, Image: {color: "#ff0000"}}]}
  - {anchor: bottom-left, at: [200, 0], size: 100, Image: {color: "#ff0000", fill: clockwise, fillAmount: 0.25}}
  - {anchor: bottom-left, at: [400, 0], size: 100, Image: {color: "#ff0000", fill: left, fillAmount: 0.5}}
  - {anchor: bottom-left, at: [600, 0], size: 100, CanvasGroup: {alpha: 0.5}, Image: {color: "#ff0000"}}
  - {name: Fading, anchor: bottom-left, at: [800, 0], size: 100, Image: {color: "#ff0000"}}
  - {anchor: bottom-left, at: [1000, 0], size: 100, Image: {}}
)");
    The<Image>("Fading")->CrossFadeAlpha(0, 0.5F, true);
    // 0.6 seconds outlasts the fade of 0.5, so Fading is fully clear when the picture is taken.
    stage.StepSeconds(0.6F);

    const Ref<Texture> picture = stage.Picture("shapes");
    // Points lie on both sides of an edge where there is one: the clip cuts the larger turned
    // square between x 99 and 100. A clockwise quarter covers just the upper right of its box, and
    // a half fill to the left covers the right half. Red at half opacity over blue gives 128, 0,
    // 128, and an Image without sprite or colour leaves the blue showing.
    const std::pair<Vec2i, Color32> expected[] = {
        {{99, 50}, RED},   {{100, 50}, BLUE},  {{275, 75}, RED}, {{225, 75}, BLUE},
        {{275, 25}, BLUE}, {{425, 50}, BLUE},  {{475, 50}, RED}, {{650, 50}, {128, 0, 128}},
        {{850, 50}, BLUE}, {{1050, 50}, BLUE},
    };
    for (const auto& [at, color] : expected) {
        EXPECT_THAT(picture->Pixel(at.x, at.y), LooksLike(color)) << at.x << ", " << at.y;
    }
}

TEST_F(DrawingTest, SlicesKeepTheirBordersAndEditedPixelsShow) {
    const auto texture = std::make_shared<Texture>(Vec2i(30, 30), RED);
    const Handle<Image> image = Show("{anchor: bottom-left, size: 300, Image: {}}")->GetComponent<Image>();
    image->sprite = Sprite::Of(texture);
    image->sprite->slice = Vec4(8);
    // This draws the red texture once before the edit, so the second picture is right only if
    // changed pixels reach a texture already in use.
    stage.Picture("before");
    for (int y = 5; y < 25; ++y) {
        std::fill_n(&texture->EditPixels()[y * 30 + 5], 20, BLUE);
    }

    const Ref<Texture> picture = stage.Picture("after");
    // The edit leaves a red rim of 5 pixels, inside the border of 8 that keeps its size. The
    // colour therefore changes between x 4 and 5; plain stretching from 30 to 300 would make the
    // rim 50 wide.
    EXPECT_THAT(picture->Pixel(4, 150), LooksLike(RED));
    EXPECT_THAT(picture->Pixel(5, 150), LooksLike(BLUE));
    EXPECT_THAT(picture->Pixel(150, 295), LooksLike(RED));
}

TEST_F(DrawingTest, MorePicturesThanTheAtlasHoldsStillDrawRightInFewCalls) {
    constexpr int COUNT = 60;
    const auto colorOf = [](int index) { return Color32{static_cast<std::uint8_t>(index * 4), 0, 0, 255}; };
    for (int index = 0; index < COUNT; ++index) {
        const Handle<Node> card =
            stage.Build("{anchor: bottom-left, size: 600, Image: {}}", stage.CanvasNode());
        // Each card lies 20 pixels right of the one before and is drawn over it, so a strip 20
        // wide stays visible of every card. The check samples the middle of each strip.
        card->SetAnchoredPosition({index * 20, 0});
        card->GetComponent<Image>()->sprite =
            Sprite::Of(std::make_shared<Texture>(Vec2i(600), colorOf(index)));
    }
    const Ref<Texture> picture = stage.Picture("cards");
    for (int index = 0; index < COUNT; ++index) {
        EXPECT_THAT(picture->Pixel(index * 20 + 10, 300), LooksLike(colorOf(index))) << index;
    }
    EXPECT_LE(stage.DrawCalls(), 4);
}

TEST_F(DrawingTest, TextOfAllLanguagesAndStylesIsOneBatch) {
    Show(R"(
anchor: stretch
Image: {color: "#FFF6E5"}
ColumnLayout: {padding: 40, spacing: 12, expandWidth: true}
children:
  - {size: 150, Text: {text: GOAL! ประตู! ゴール!, size: 110, bold: true, color: "#FFCB3D", outline: 12, outlineColor: "#3B2A20", shadow: [0, -8], shadowColor: "#3B2A20"}}
  - {size: 60, Text: {text: Kick off เริ่มแข่ง キックオフ, size: 40, bold: true, outline: 4, outlineColor: "#3B2A20"}}
  - {size: 60, Text: {text: "Plain, <b>bold</b>, <i>italic</i>, <color=#E5533D>red</color> and <size=56>large</size>", color: "#3B2A20"}}
  - {size: 90, Text: {text: น้ำที่ป้าปั้นให้ผู้เล่นญี่ปุ่น ฟื้นฟูพลังงานของแมวทั้งทีมก่อนลงสนาม, size: 28, color: "#3B2A20"}}
  - {size: 90, Text: {text: 選手を編成して、競技場で優勝を目指そう。警告！ The quick brown cat jumps 0123456789, size: 28, color: "#3B2A20"}}
  - {size: 40, Text: {text: Small print at twenty-two units ตัวอักษรเล็ก 小さな文字, size: 22, color: "#3B2A20"}}
  - {size: 60, Button: {interactable: false}, Text: {text: Greyed, size: 48, bold: true, color: "#FF9F1C", outline: 4}}
  - {size: 200, Polyline: {points: [[-400, -60], [-100, 80], [0, -80], [400, 20]], thickness: 10, color: "#2EA8A0"}}
)");
    for (const Vec2i& size : {Vec2i(1280, 720), Vec2i(3840, 2160)}) {
        stage.Resize(size);
        // The same scene is drawn at a small and a large size, since the text is rendered at a
        // different scale in each; neither may split the batch.
        stage.Picture(std::to_string(size.y));
        EXPECT_LE(stage.DrawCalls(), 2);
    }
}

}  // namespace
}  // namespace qf
