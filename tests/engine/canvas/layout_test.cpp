/*
 * Checks the places and sizes that the canvas scaler, rows, columns, grids, fitted content and
 * aspect fitting give to nodes. Expected numbers follow from the sizes, padding and spacing in the
 * YAML. A layout settles either in a stepped frame or at once through RebuildLayout, so a change
 * made by a test needs one of the two before it is measured.
 */
#include "engine/canvas/layout.h"

#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text.h"
#include "tests/engine/canvas/canvas_fixture.h"

namespace qf {
namespace {

using testing::ElementsAre;
using LayoutTest = CanvasFixture;

TEST_F(LayoutTest, TheWholeDesignShowsOnAnyScreen) {
    const Handle<Node> root = stage.CanvasNode();
    stage.Resize({960, 720});
    stage.Step();
    // The smaller of the two ratios sets the scale: 960/1920 is 0.5 and 720/1080 is 0.67, so the
    // canvas is 1920 by 1440 units. With the reference 100 by 360 the ratios are 9.6 and 2, which
    // gives 480 by 360.
    EXPECT_EQ(root->Size(), Vec2(1920, 1440));
    EXPECT_EQ(ScreenBounds(*root), (Rect{{0, 0}, {960, 720}}));

    root->GetOrAddComponent<CanvasScaler>()->referenceResolution = {100, 360};
    stage.Step();
    EXPECT_EQ(root->Size(), Vec2(480, 360));
}

TEST_F(LayoutTest, ARowSharesItsSpareRoomAndSkipsWhatIsHidden) {
    Show(R"(
anchor: bottom-left
size: [500, 100]
RowLayout: {padding: [10, 20], spacing: 5}
children:
  - {name: Fixed, size: [100, 40]}
  - {name: Hidden, size: [100, 40], active: false}
  - {name: Back, anchor: stretch, LayoutElement: {ignoreLayout: true}}
  - {name: One, LayoutElement: {flexibleWidth: 1, flexibleHeight: 1}}
  - {name: Two, size: [1, 20], LayoutElement: {preferredWidth: 70, flexibleWidth: 2}}
)");
    EXPECT_THAT(PlaceOf("Fixed"), ElementsAre(10, 30, 100, 40));
    EXPECT_THAT(PlaceOf("Back"), ElementsAre(0, 0, 500, 100));
    // Of 480 units inside the padding, 100, 70 and two gaps of 5 are taken. The spare 300 is
    // shared 1 to 2, so One gets 100 and Two gets 70 + 200.
    EXPECT_THAT(PlaceOf("One"), ElementsAre(115, 20, 100, 60));
    EXPECT_THAT(PlaceOf("Two"), ElementsAre(220, 40, 270, 20));

    Named("Hidden")->SetActive(true);
    stage.Step();
    // Hidden now takes 105 with its gap, leaving 195 to share, so One shrinks to 65.
    EXPECT_THAT(PlaceOf("One"), ElementsAre(220, 20, 65, 60));
}

TEST_F(LayoutTest, NestedContentSettlesInOnePass) {
    const Handle<Node> column = Show(R"(
size: [300, 0]
ColumnLayout: {padding: 10, spacing: 4, expandWidth: true}
FitContent: {height: true}
children:
  - {name: Words, Text: {text: Short}, FitContent: {height: true}}
  - name: Grid
    GridLayout: {cellSize: [80, 50], spacing: 10}
    FitContent: {height: true}
    children: [{name: A}, {name: B}, {name: C}, {name: D}]
)");
    const float line = Named("Words")->Size().y;
    // The inner width of 280 holds three cells of 80 with gaps of 10, so D wraps and the grid is
    // 50 + 10 + 50 high.
    EXPECT_NEAR(column->Size().y, 20 + line + 4 + 110, 0.01);
    EXPECT_NEAR(CenterOf("C").x - CenterOf("A").x, 180, 0.01);
    EXPECT_NEAR(glm::distance(CenterOf("D"), CenterOf("A") - Vec2(0, 60)), 0, 0.01);

    The<Text>("Words")->SetText("Takes a second line now");
    Named("D")->Destroy();
    // No frame passes here: the wrapped text and the removal of D must both count in this one
    // call, leaving a single grid row of 50.
    RebuildLayout(*column);
    EXPECT_NEAR(column->Size().y, 20 + 2 * line + 4 + 50, 0.01);
}

TEST_F(LayoutTest, AFittedScrollViewGrowsWithItsRowsUpToItsLimit) {
    const Handle<Node> view = Show(R"(
size: [300, 500]
ScrollView: {content: Rows}
FitContent: {height: true, min: [0, 30], max: [0, 200]}
children:
  - name: Window
    anchor: stretch
    margin: [0, 6, 0, 6]
    children:
      - {name: Rows, anchor: stretch-top, ColumnLayout: {spacing: 10}, FitContent: {height: true}}
)");
    const auto add = [&](int count) {
        for (int row = 0; row < count; ++row) {
            Node::Create("Row", Named("Rows"))->SetSize({300, 40});
        }
        RebuildLayout(*view);
        return view->Size().y;
    };
    // Rows add up from call to call. The window's margins cost 12, so an empty list is lifted to
    // the minimum of 30, while eight rows need 12 + 390 and are cut to 200.
    EXPECT_EQ(add(0), 30);
    EXPECT_EQ(add(1), 12 + 40);
    EXPECT_EQ(add(1), 12 + 90);
    EXPECT_EQ(add(6), 200);
    EXPECT_EQ(Named("Window")->Size().y, 188);
}

TEST_F(LayoutTest, AspectFitKeepsItsRatio) {
    Show(R"(
size: [400, 400]
children:
  - {name: Inside, AspectFit: {ratio: 2}}
  - {name: Cover, AspectFit: {ratio: 2, mode: cover-parent}}
  - {name: Wide, anchor: stretch-top, AspectFit: {ratio: 4, mode: height-from-width}}
)");
    EXPECT_EQ(Named("Inside")->Size(), Vec2(400, 200));
    EXPECT_EQ(Named("Cover")->Size(), Vec2(800, 400));
    EXPECT_EQ(Named("Wide")->Size(), Vec2(400, 100));
}

}  // namespace
}  // namespace qf
