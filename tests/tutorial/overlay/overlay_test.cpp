/*
 * Shows the tutorial overlay over a running main menu and checks what can then be touched and
 * seen. A test asks the overlay for a mode, lets half a second of frames pass so that the
 * requested elements can arrive, and then reads the scene by node name, by touch or by pixels.
 * What a clear takes away may stay until later frames, so frames are stepped before leftovers are
 * counted. The callbacks given to the overlay count themselves, which tells a missing report from
 * a doubled one. The language suite runs on the same fixture and differs in the language given to
 * the stage.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/assets/texture.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/scene/world.h"
#include "tests/tutorial/overlay/overlay_stage.h"
#include "tutorial/overlay/tutorial_widgets.h"
#include "ui/kit/images/image_async.h"

namespace qf {
namespace {

/// The overlay over the lobby's main menu, with the creators the game gives it.
class OverlayTest : public testing::Test {
protected:
    // The default makes this the constructor that plain TEST_F tests need, while OverlayLook
    // passes its own language through it.
    explicit OverlayTest(Language language = Language::en) : stage(language) {}

    // Has to run before any request: OpenMainMenu is also what hands the overlay its creators.
    void SetUp() override { stage.OpenMainMenu(); }

    /// Lets templates arrive and fades end.
    void Settle() { stage.StepSeconds(0.5F); }

    // The tests use the result without a check, so the name has to be that of a node in the open
    // menu.
    Handle<Node> Control(std::string_view name) { return stage.Find(name); }

    // Counts every match, so a doubled element shows up where Control would just return a node.
    int Count(std::string_view name) { return static_cast<int>(stage.FindAll(name).size()); }

    OverlayStage stage;
    // Refers into `stage`, so it is declared after it and is bound once the stage stands.
    TutorialUIController& overlay = stage.overlay;
};

// The mask lifts Shop above the block, so its touches arrive while those of its neighbours do not.
TEST_F(OverlayTest, AMaskLeavesOnlyItsTargetTouchableAndPointsAtIt) {
    const Handle<Node> shop = Control("Shop");
    overlay.Mask(shop);
    Settle();
    ASSERT_TRUE(overlay.ShownMask());
    ASSERT_TRUE(overlay.ShownPoint());
    EXPECT_TRUE(stage.CanTouch("Shop"));
    EXPECT_FALSE(stage.CanTouch("Gacha"));
    EXPECT_FALSE(stage.CanTouch("SinglePlayer"));
    // The pointer comes from the same prefab as the dialog. Without a text the Dialog part must
    // not be found, and Find then gives an empty handle.
    EXPECT_EQ(stage.Find("DialogWithPointer(Clone)/Dialog"), Handle<Node>());
    stage.Picture("mask");

    overlay.Clear();
    stage.Step(2);
    EXPECT_TRUE(stage.CanTouch("Gacha"));
    // Shop has no canvas of its own. The one found on it during a mask was added for the lift and
    // has to go with it.
    EXPECT_FALSE(shop->GetComponent<Canvas>());
    EXPECT_EQ(Count("Block(Clone)"), 0);
    EXPECT_EQ(Count("DialogWithPointer(Clone)"), 0);
}

// Pointing makes no block and lifts nothing, so the target gets no canvas and the rest of the menu
// stays usable.
TEST_F(OverlayTest, APointerAloneBlocksNothing) {
    overlay.Point(Control("SinglePlayer"));
    Settle();
    EXPECT_FALSE(overlay.ShownMask());
    EXPECT_TRUE(stage.CanTouch("Gacha"));
    EXPECT_TRUE(stage.CanTouch("SinglePlayer"));
    EXPECT_FALSE(Control("SinglePlayer")->GetComponent<Canvas>());
    stage.Picture("point");
}

// Here being seen and being touched come apart: the canvas lifts Shop above the block, yet its
// touches are still refused. The clear has to undo both, so the test ends by looking for a
// leftover CanvasGroup as well.
TEST_F(OverlayTest, AHighlightWithoutPointerShowsItsTargetButKeepsItsTouches) {
    overlay.HighlightWithOutPointer(Control("Shop"));
    Settle();
    EXPECT_FALSE(overlay.ShownPoint());
    EXPECT_TRUE(Control("Shop")->GetComponent<Canvas>());
    EXPECT_FALSE(stage.CanTouch("Shop"));
    stage.Picture("highlight-without-pointer");
    overlay.Clear();
    stage.Step(2);
    EXPECT_TRUE(stage.CanTouch("Shop"));
    EXPECT_FALSE(Control("Shop")->GetComponent<CanvasGroup>());
}

// With no target there is no hole, so controls from several places in the menu must all refuse
// touches.
TEST_F(OverlayTest, BlockAllCoversEverything) {
    overlay.BlockAll();
    Settle();
    for (const char* name : {"Shop", "Gacha", "SinglePlayer", "TeamPreset"}) {
        EXPECT_FALSE(stage.CanTouch(name)) << name;
    }
    stage.Picture("block-all");
}

// No frame passes between the two requests, so the elements of the first may arrive when the
// second already holds. One block and one pointer must remain, and they belong to Gacha.
TEST_F(OverlayTest, ANewerRequestTakesOrDestroysALateElement) {
    overlay.Mask(Control("Shop"));
    overlay.Mask(Control("Gacha"));
    Settle();
    EXPECT_EQ(Count("Block(Clone)"), 1);
    EXPECT_EQ(Count("DialogWithPointer(Clone)"), 1);
    ASSERT_TRUE(overlay.Layer());
    EXPECT_EQ(overlay.Layer()->Target(), Control("Gacha"));
    EXPECT_TRUE(stage.CanTouch("Gacha"));
    EXPECT_FALSE(stage.CanTouch("Shop"));

    // A clear before anything arrives leaves nothing behind.
    overlay.Mask(Control("Shop"));
    // Settling after the clear gives the elements time to arrive late. A count of zero then means
    // that these were removed too.
    overlay.Clear();
    Settle();
    EXPECT_EQ(Count("Block(Clone)"), 0);
    EXPECT_EQ(Count("DialogWithPointer(Clone)"), 0);
}

// The follow-up of a clear waits until the added canvas is really gone, which takes a frame. The
// two callbacks add 1 and 10, so the sum tells which has run: 0 after the first call, 10 after the
// second, 11 after the step.
TEST_F(OverlayTest, AnAddedCanvasGoesAFrameBeforeTheFollowUp) {
    const Handle<Node> shop = Control("Shop");
    overlay.Mask(shop);
    Settle();
    ASSERT_TRUE(shop->GetComponent<Canvas>());
    int followUps = 0;
    overlay.ClearReal([&followUps] { ++followUps; });
    EXPECT_EQ(followUps, 0);
    // The first clear has already taken the mask down, so this one has nothing to wait for and
    // calls back within the call, ahead of the earlier follow-up.
    overlay.ClearReal([&followUps] { followUps += 10; });
    EXPECT_EQ(followUps, 10);
    stage.Step();
    EXPECT_EQ(followUps, 11);
    EXPECT_FALSE(shop->GetComponent<Canvas>());
    // The node that carries out the lift must not outlive it.
    EXPECT_FALSE(stage.Find("ChangeSortingLayer"));
}

// A target that brings its own canvas only has its sorting layer changed. Nothing has to be
// destroyed, so the clear needs no frame.
TEST_F(OverlayTest, ATargetWithItsOwnCanvasGetsItsLayerBackAtOnce) {
    const Handle<Node> target = stage.Show("Kit/Screen");
    target->GetComponent<Canvas>()->sortingLayer = "NovelEffect";
    overlay.Mask(target);
    Settle();
    EXPECT_EQ(target->GetComponent<Canvas>()->sortingLayer, "TutorialFocus");
    // The layer is read inside the callback, which proves that it is restored before the follow-up
    // runs and not merely by the end of the call.
    bool back = false;
    overlay.ClearReal(
        [&back, target] { back = target->GetComponent<Canvas>()->sortingLayer == "NovelEffect"; });
    EXPECT_TRUE(back);
}

// The lift must notice that its target is gone and end by itself. Otherwise a later clear would
// wait for, or reach into, a destroyed node.
TEST_F(OverlayTest, ATargetDestroyedWhileLiftedEndsTheLift) {
    const Handle<Node> target =
        stage.Build("{name: Doomed, size: [200, 100], Image: {solid: true}}", stage.CanvasNode());
    overlay.Mask(target);
    Settle();
    ASSERT_TRUE(stage.Find("ChangeSortingLayer"));
    target->Destroy();
    stage.Step(2);
    EXPECT_FALSE(stage.Find("ChangeSortingLayer"));
    bool followed = false;
    // With the lift already ended, this clear follows up at once, without another frame.
    overlay.ClearReal([&followed] { followed = true; });
    EXPECT_TRUE(followed);
}

// The pointer and the box go to the side where the screen has room: above and to the left for a
// target low on the right, below and to the right for one high on the left.
TEST_F(OverlayTest, ThePointerSitsBesideItsTargetOnTheSideOfTheMiddle) {
    // The main menu's story button is low on the right; the header's back button high on the left.
    const Handle<Node> low = Control("SinglePlayer");
    overlay.MaskWithDialog(low, "notice");
    Settle();
    const Handle<Node> pointer = stage.Find("DialogWithPointer(Clone)/Pointer");
    const Handle<Node> box = stage.Find("DialogWithPointer(Clone)/Dialog");
    ASSERT_TRUE(pointer && box);
    const Rect target = ScreenBounds(*low);
    // Screen y grows upwards, so Max().y is the target's top edge. One pixel is allowed for
    // rounding.
    EXPECT_GT(ScreenBounds(*pointer).Center().y, target.Max().y - 1);
    EXPECT_GT(pointer->LocalScale().x, 0);
    EXPECT_LT(ScreenBounds(*box).Center().x, target.Center().x);
    EXPECT_GT(ScreenBounds(*box).min.y, ScreenBounds(*pointer).min.y);

    // A built node stands in for a control near the top left, hung from that corner by its anchor.
    const Handle<Node> high =
        stage.Build("{name: High, anchor: top-left, at: [300, -120], size: [160, 100], Image: {solid: true}}",
                    stage.CanvasNode());
    // Replaces the first request without a clear between, so the pointer has to be placed anew.
    overlay.MaskWithDialog(high, "notice");
    Settle();
    const Handle<Node> below = stage.Find("DialogWithPointer(Clone)/Pointer");
    EXPECT_LT(ScreenBounds(*below).Center().y, ScreenBounds(*high).min.y + 1);
    // A negative x scale mirrors the pointer, which was positive for the target on the right.
    EXPECT_LT(below->LocalScale().x, 0);
    EXPECT_GT(ScreenBounds(*stage.Find("DialogWithPointer(Clone)/Dialog")).Center().x,
              ScreenBounds(*high).Center().x);
}

// The player's own close is what reports. The later Clear finds the picture gone already and must
// not count it a second time.
TEST_F(OverlayTest, APictureClosedByThePlayerReportsOnce) {
    int closed = 0;
    overlay.Image("instruction_en", [&closed] { ++closed; });
    Settle();
    ASSERT_TRUE(stage.Find("tutorial-image-instruction_en"));
    EXPECT_FALSE(stage.CanTouch("Shop"));
    stage.Picture("image");
    stage.Click("tutorial-image-instruction_en/Close");
    stage.Step(2);
    EXPECT_EQ(closed, 1);
    overlay.Clear();
    stage.Step(2);
    EXPECT_EQ(closed, 1);
}

// A new mask takes the picture away without the player, so the callback given with the picture
// must stay silent.
TEST_F(OverlayTest, APictureClearedFromOutsideDoesNotReport) {
    int closed = 0;
    overlay.Image("instruction_en", [&closed] { ++closed; });
    Settle();
    overlay.Mask(Control("Shop"));
    Settle();
    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(stage.Find("Image(Clone)"));

    // Nor does one that had not arrived yet when it went.
    overlay.Image("instruction_en", [&closed] { ++closed; });
    overlay.Clear();
    Settle();
    EXPECT_EQ(closed, 0);
}

TEST_F(OverlayTest, APictureClosedByThePlayerBeforeItArrivesStillReportsOnce) {
    // A file that cannot be read stands for a download that fails or is still running: the picture
    // never arrives while the frame is shown.
    stage.AddAsset("tutorial/instruction_en", "not a picture");
    stage.log.Allow("tutorial/instruction_en");
    int closed = 0;
    overlay.Image("instruction_en", [&closed] { ++closed; });
    Settle();
    ASSERT_TRUE(stage.Find("tutorial-image-instruction_en"));
    // An empty sprite proves that the picture has not arrived. Without this check the test could
    // pass as an ordinary close.
    EXPECT_FALSE(
        stage.Find("tutorial-image-instruction_en/Frame/Inset/Shown")->GetComponent<Image>()->sprite);
    stage.Click("tutorial-image-instruction_en/Close");
    Settle();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(stage.Find("tutorial-image-instruction_en"));
    overlay.Clear();
    stage.Step(2);
    EXPECT_EQ(closed, 1);

    // Cleared from outside before it arrived, it still does not report.
    overlay.Image("instruction_en", [&closed] { ++closed; });
    Settle();
    overlay.Clear();
    Settle();
    // Both requests share the counter, so it stays at the 1 of the player's close.
    EXPECT_EQ(closed, 1);
}

// The waits are the picture's own: the turning ball shows after 100 s without the picture, and a picture
// that comes while it turns waits until 500 s more have gone.
TEST_F(OverlayTest, ASlowPictureShowsTheTurningBallUntilItArrives) {
    overlay.Image("instruction_en", {});
    Settle();
    ASSERT_TRUE(stage.Find("tutorial-image-instruction_en/Frame/Inset/Shown")->GetComponent<Image>()->sprite);
    // One second beyond the 100 s wait. The picture was there long before, so no ball may appear.
    stage.StepSeconds(101);
    EXPECT_FALSE(stage.Find("PictureLoading(Clone)")) << "a quick picture never shows it";
    overlay.Clear();
    Settle();

    // Made straight from the prefab and not through the overlay, so that the test itself can
    // decide when the picture is delivered.
    const Handle<Node> frame = Instantiate("Prefabs/Tutorial/Image");
    const Handle<Node> shown = frame->Find("Root/Picture/Frame/Inset/Shown");
    // A download that answers only when the test says.
    SpriteSetter answer;
    // The loader just stores the setter. The picture counts as on its way until `answer` is called
    // below.
    shown->GetComponent<ImageAsync>()->LoadImageAsync(
        [&answer](SpriteSetter set) { answer = std::move(set); });
    // 99 s stay below the 100 s wait, and the 2 s that follow bring it to 101, so the ball must
    // appear between the two checks.
    stage.StepSeconds(99);
    EXPECT_FALSE(stage.Find("PictureLoading(Clone)"));
    stage.StepSeconds(2);
    const Handle<Node> spinner = stage.Find("PictureLoading(Clone)");
    ASSERT_TRUE(spinner);
    EXPECT_EQ(spinner->Parent(), shown);
    // A single ball, although many frames may have passed since the wait ran out.
    EXPECT_EQ(stage.FindAll("PictureLoading(Clone)").size(), 1U);
    stage.Picture("loading");

    answer(Assets::Get<Sprite>("tutorial/instruction_en"));
    stage.StepSeconds(1);
    EXPECT_TRUE(stage.Find("PictureLoading(Clone)")) << "held until the wait is over";
    // 99 + 2 + 1 + 500 makes 602 s, just beyond the 600 s at which the ball may go.
    stage.StepSeconds(500);
    EXPECT_FALSE(stage.Find("PictureLoading(Clone)"));
    EXPECT_EQ(shown->GetComponent<Image>()->sprite, Assets::Get<Sprite>("tutorial/instruction_en"));
    stage.Picture("arrived");
}

// The picture is itself the target of the mask: it gets a canvas, and its Close button still works
// while the menu behind is blocked.
TEST_F(OverlayTest, APictureWithADialogPointsAtThePicture) {
    int closed = 0;
    overlay.ImageWithDialog(
        "instruction_en", [&closed] { ++closed; }, "notice");
    Settle();
    const Handle<Node> picture = stage.Find("Image(Clone)/Picture");
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->GetComponent<Canvas>());
    EXPECT_TRUE(overlay.ShownMask());
    EXPECT_TRUE(stage.Find("DialogWithPointer(Clone)/Dialog"));
    stage.Picture("image-with-dialog");
    stage.Click("Picture/Close");
    stage.Step(2);
    EXPECT_EQ(closed, 1);
}

// The clear hole round a control hugs it: what stands a little beside the control is dimmed as the rest.
TEST_F(OverlayTest, TheHoleRoundATargetIsNoWiderThanTheTarget) {
    const Handle<Node> shop = Control("Shop");
    // Taken before the mask, as the measure of what lies under each sampled pixel.
    const Ref<Texture> before = stage.Picture("before-the-hole");
    overlay.Mask(shop);
    Settle();
    const Ref<Texture> after = stage.Picture("hole");
    const Rect target = ScreenBounds(*shop);
    // A little beyond each side: 20 pixels of a 720-line screen.
    const float out = 20;
    const Vec2 centre = target.Center();
    // Half the size plus the margin gives the distance from the centre. A target of 100 x 60 is
    // sampled 70 pixels to either side and 50 above and below.
    const Vec2 half = target.size * 0.5F + out;
    // What the block makes of a pixel that it covers whole.
    const Color dim = stage.Find("Block(Clone)/Hole/Spot")->GetComponent<Image>()->color;
    // Ordinary alpha blending on the 0 to 255 scale. With a black block of alpha 0.5, a channel of
    // 200 should come out as 100.
    const auto dimmed = [&dim](Color32 under, float Color::*channel, std::uint8_t Color32::*own) {
        return (1 - dim.a) * static_cast<float>(under.*own) + dim.a * 255 * (dim.*channel);
    };
    // The middle of each side, where a hole that is too wide or too tall would leave the menu
    // undimmed.
    for (const Vec2& beside : {Vec2(centre.x - half.x, centre.y), Vec2(centre.x + half.x, centre.y),
                               Vec2(centre.x, centre.y - half.y), Vec2(centre.x, centre.y + half.y)}) {
        const int x = static_cast<int>(beside.x);
        const int y = static_cast<int>(beside.y);
        const Color32 under = before->Pixel(x, y);
        const Color32 shown = after->Pixel(x, y);
        float off = 0;
        for (const auto& [channel, own] :
             {std::pair{&Color::r, &Color32::r}, std::pair{&Color::g, &Color32::g},
              std::pair{&Color::b, &Color32::b}}) {
            // Keeps the worst of the three channels, so a fault in one colour is not averaged
            // away.
            off = std::max(off, std::abs(static_cast<float>(shown.*own) - dimmed(under, channel, own)));
        }
        EXPECT_LT(off, 16) << "clear at " << x << ", " << y << " beside the target at " << target.min.x
                           << ", " << target.min.y << ", " << target.size.x << " x " << target.size.y;
    }
}

// The overlay stays up while the screen changes to a narrower and then a wider shape. The box must
// lie wholly on the screen each time, and the hole must still let touches through to Shop.
TEST_F(OverlayTest, TheDialogAndTheHoleFollowTheScreensShape) {
    overlay.MaskWithDialog(Control("Shop"), "story_start_hello");
    Settle();
    for (const Vec2i& size : {Vec2i{1024, 768}, Vec2i{1680, 720}}) {
        stage.Resize(size);
        stage.Step(2);
        const Rect box = ScreenBounds(*stage.Find("DialogWithPointer(Clone)/Dialog"));
        EXPECT_GE(box.min.x, 0);
        EXPECT_LE(box.Max().x, static_cast<float>(size.x));
        EXPECT_GE(box.min.y, 0);
        EXPECT_LE(box.Max().y, static_cast<float>(size.y));
        EXPECT_TRUE(stage.CanTouch("Shop"));
        stage.Picture(fmt::format("dialog-{}", size.x));
    }
}

// Serves both as the end of a picture's name, as in rooms_th, and as the name of the test
// instance. Other languages fall back to en.
const char* Suffix(Language language) {
    switch (language) {
        case Language::th:
            return "th";
        case Language::ja:
            return "ja";
        default:
            return "en";
    }
}

/// How each mode looks over the main menu, in each language.
class OverlayLook : public OverlayTest, public testing::WithParamInterface<Language> {
protected:
    // GetParam is static, so it can be read here although the parameter base is built after
    // OverlayTest.
    OverlayLook() : OverlayTest(GetParam()) {}
};

// Goes from mode to mode without clearing, so each request also has to replace the one before. It
// states no expectations and just takes the pictures.
TEST_P(OverlayLook, EachMode) {
    overlay.MaskWithDialog(Control("SinglePlayer"), "story_start_team");
    Settle();
    stage.Picture("dialog");
    overlay.MaskWithDialog(Control("Shop"), "story_start_hello");
    Settle();
    stage.Picture("dialog-left");
    overlay.Mask(Control("Gacha"));
    Settle();
    stage.Picture("mask");
    overlay.ImageWithDialog(std::string("rooms_") + Suffix(GetParam()), {}, "story_start_manage");
    Settle();
    stage.Picture("image-with-dialog");
}

// Instance names have to be unique within the suite. A further language that Suffix turns into en
// would clash with the first.
INSTANTIATE_TEST_SUITE_P(Languages, OverlayLook, testing::Values(Language::en, Language::th, Language::ja),
                         [](const auto& info) { return std::string(Suffix(info.param)); });

}  // namespace
}  // namespace qf
