/*
 * Checks components that adapt or forward what their node receives: the ratio cap, the notch
 * fitters, a graphic group, a line mesh and a button's click stream. Layout tests set the screen
 * or its safe area, step once and read the resulting offsets and sizes. The line test calls
 * `FillMesh` directly, and the click test gathers what its subscriber receives.
 */
#include <gtest/gtest.h>

#include "engine/base/screen.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas_mesh.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_element.h"
#include "tests/support/stage.h"
#include "ui/kit/buttons/pub_sub_button.h"
#include "ui/kit/fitters/ratio_cap.h"
#include "ui/kit/transitions/selectable_transition.h"
#include "ui/kit/widgets/line_render.h"

namespace qf {

namespace {

TEST(Fitters, TheCapWidensTheDesignOnlyForScreensOutsideTheRange) {
    Stage stage;
    const Handle<CanvasScaler> scaler = stage.CanvasNode()->AddComponent<CanvasScaler>();
    stage.Build("UIRatioCap: {}", stage.CanvasNode());
    const RationCapSettings& caps = RationCapSettings::Instance();
    // Beyond a limit one side of the reference grows by the factor by which the ratio misses it. A
    // 3000 x 1000 screen has ratio 3, so the width becomes 1920 * 3 / `ratioMax`; a square one has
    // ratio 1, so the height becomes 1080 * `ratioMin`. The last case, at about 2.22, follows two
    // capped ones and must return to the plain 1920 x 1080, so the cap may not build on its own
    // earlier result.
    const struct {
        Vec2i screen;
        Vec2 reference;
    } cases[]{
        {{1280, 720}, {1920, 1080}},
        {{3000, 1000}, {1920 * 3 / caps.ratioMax, 1080}},
        {{1000, 1000}, {1920, 1080 * caps.ratioMin}},
        {{2400, 1080}, {1920, 1080}},
    };
    for (const auto& [screen, reference] : cases) {
        stage.Resize(screen);
        stage.Step();
        EXPECT_NEAR(scaler->referenceResolution.x, reference.x, 0.5) << screen.x << "x" << screen.y;
        EXPECT_NEAR(scaler->referenceResolution.y, reference.y, 0.5) << screen.x << "x" << screen.y;
    }
}

TEST(Fitters, NotchFittersTakeTheCoveredBandsOnce) {
    Stage stage;
    // 1280 x 720 pixels on a 1920 x 1080 canvas: 40 pixels on the right are 60 units, 20 at the top 30.
    Screen::Current().safeArea = {{0, 0}, {1240, 700}};
    const Handle<Node> shrunk = stage.Build(
        "{anchor: stretch, margin: 10, NotchShrink: {top: true, right: true}}", stage.CanvasNode());
    const Handle<Node> untouched =
        stage.Build("{anchor: stretch, margin: 10, NotchShrink: {}}", stage.CanvasNode());
    const Handle<Node> topBand =
        stage.Build("{size: [200, 50], NotchExpand: {mode: Top}, LayoutElement: {}}", stage.CanvasNode());
    const Handle<Node> rightBand =
        stage.Build("{size: [200, 50], NotchExpand: {mode: Right}}", stage.CanvasNode());
    const Handle<Node> leftBand =
        stage.Build("{size: [200, 50], NotchExpand: {mode: Left}}", stage.CanvasNode());
    stage.Step();

    // The shrink adds to the margin already there: 10 + 60 = 70 on the right and 10 + 30 = 40 at
    // the top, negative because these offsets point inwards. The left and bottom keep their 10.
    EXPECT_NEAR(shrunk->OffsetMax().x, -70, 0.01);
    EXPECT_NEAR(shrunk->OffsetMax().y, -40, 0.01);
    EXPECT_EQ(shrunk->OffsetMin(), Vec2(10, 10));
    EXPECT_EQ(untouched->OffsetMin(), Vec2(10, 10));
    EXPECT_EQ(untouched->OffsetMax(), Vec2(-10, -10));
    EXPECT_NEAR(topBand->SizeDelta().y, 30, 0.01);
    EXPECT_EQ(topBand->SizeDelta().x, 200);
    // A node with a `LayoutElement` gets the band as its preferred height too, so that a parent
    // layout would ask for the same 30 units.
    EXPECT_NEAR(topBand->GetComponent<LayoutElement>()->preferredHeight, 30, 0.01);
    EXPECT_NEAR(rightBand->SizeDelta().x, 60, 0.01);
    // No band is covered on the left, so the width of 200 shrinks to nothing instead of staying.
    EXPECT_EQ(leftBand->SizeDelta().x, 0);

    Screen::Current().safeArea = {{0, 0}, {1280, 720}};
    stage.Step();
    // The band keeps its 30 units although nothing is covered any more: the fitter does not follow
    // later changes of the safe area.
    EXPECT_NEAR(topBand->SizeDelta().y, 30, 0.01);
}

TEST(Fitters, AGroupPassesAButtonsTintToEachOfItsGraphics) {
    Stage stage;
    // The transition's only target is the button's own node, so the tint can reach Left and Right
    // only through the group. The fourth colour applies while the button is disabled, and a fade
    // of 0 makes it visible after one step: 0x80 / 255 is about 0.5.
    stage.Build(R"(
name: Press
size: [300, 120]
Button: {interactable: false}
GraphicGroup: {graphics: [Left, Right]}
SelectableTransition:
  transitionList:
    - {type: TintColor, fadeDuration: 0, targets: [.], colors: ["#ffffff", "#ffffff", "#ffffff", "#808080"]}
children: [{name: Left, Image: {}}, {name: Right, Image: {}}]
)",
                stage.CanvasNode());
    stage.Step();
    const Handle<Node> press = stage.Find("Press");
    EXPECT_FALSE(press->GetComponent<GraphicGroup>()->catchesTouches);
    for (const char* name : {"Left", "Right"}) {
        EXPECT_NEAR(stage.Find(name)->GetComponent<Image>()->Tint().r, 0.5, 0.01) << name;
    }
    press->GetComponent<Button>()->SetInteractable(true);
    stage.Step();
    // Changes the alpha alone; the red channel stays at the 1 that enabling the button brought
    // back.
    press->GetComponent<GraphicGroup>()->CrossFadeAlpha(0.25F, 0, true);
    for (const char* name : {"Left", "Right"}) {
        EXPECT_NEAR(stage.Find(name)->GetComponent<Image>()->Tint().r, 1, 0.01) << name;
        EXPECT_NEAR(stage.Find(name)->GetComponent<Image>()->Tint().a, 0.25, 0.01) << name;
    }
}

TEST(Fitters, ALineNeedsTwoPointsAndStaysOpen) {
    Stage stage;
    const Handle<LineRender> line =
        stage.Build("LineRender: {}", stage.CanvasNode())->GetComponent<LineRender>();
    const auto mesh = [&] {
        CanvasMesh filled;
        line->FillMesh(filled);
        return filled;
    };
    line->SetPoint({{0, 0}});
    // A single point has no direction to draw along, so the mesh stays empty.
    EXPECT_TRUE(mesh().vertices.empty());
    line->AddPoint({{100, 0}});
    const std::size_t oneSegment = mesh().indices.size();
    EXPECT_GT(oneSegment, 0U);
    line->AddPoint({{100, 100}});
    // A third point adds one segment, never the closing one back to the start.
    EXPECT_EQ(mesh().indices.size(), 2 * oneSegment);
    // The point (40, 40) lies on the straight way from (100, 100) back to (0, 0), so a closing
    // segment would cover it.
    EXPECT_FALSE(mesh().UvAt({40, 40}));
}

TEST(Fitters, AWrappedButtonTellsItsSubscriberOfEveryClick) {
    Stage stage;
    const Handle<Node> node =
        stage.Build("{name: Send, size: [200, 100], Image: {}, Button: {}}", stage.CanvasNode());
    std::vector<Handle<Button>> heard;
    Vusk::NativeButtonExtension::ToPubSubButton(*node).Subscribe(
        node, [&](const Handle<Button>& button) { heard.push_back(button); });
    stage.Click("Send");
    stage.Click("Send");
    // Expects the same button handle twice, one for each click.
    EXPECT_EQ(heard, std::vector(2, node->GetComponent<Button>()));
}

}  // namespace

}  // namespace qf
