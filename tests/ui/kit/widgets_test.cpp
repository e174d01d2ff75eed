/*
 * Covers the kit's selection, overlay, image, layout, chart and text widgets, mostly by building
 * one from YAML on the fixture's canvas and driving it by clicks, calls or stepped time. Callbacks
 * are gathered in counters or vectors, so the tests see repeated and missing events as well as the
 * final state. The chart tests fill a mesh directly, and the text test calls its helper without
 * any node.
 */
#include <gtest/gtest.h>

#include "engine/base/screen.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_mesh.h"
#include "engine/canvas/grid_layout.h"
#include "engine/canvas/toggle.h"
#include "tests/support/stage.h"
#include "ui/kit/fitters/ratio_cap.h"
#include "ui/kit/images/image_async.h"
#include "ui/kit/overlays/announce.h"
#include "ui/kit/overlays/loading.h"
#include "ui/kit/selection/page_selecter.h"
#include "ui/kit/selection/single_select.h"
#include "ui/kit/text/text_helper.h"
#include "ui/kit/widgets/rader_chart.h"

namespace qf {

namespace {

class WidgetTest : public testing::Test {
protected:
    template <class T>
    Handle<T> Build(std::string yaml) {
        // Returns the component of the root node that the YAML describes, not one of a child.
        return stage.Build(std::move(yaml), stage.CanvasNode())->GetComponent<T>();
    }

    Stage stage;
};

TEST_F(WidgetTest, ARadioGroupReportsEachChangeOnce) {
    const auto group = Build<SingleSelect>(R"(
SingleSelect: {togglesList: [A, B]}
children:
  - {name: A, at: [-200, 0], size: [100, 100], Graphic: {}, Toggle: {}}
  - {name: B, at: [200, 0], size: [100, 100], Graphic: {}, ToggleEx: {}})");
    std::vector<int> heard;
    group->onSelectChange.Add(group, [&](int index) { heard.push_back(index); });

    stage.Click("B");
    stage.Click("B");
    EXPECT_TRUE(stage.Find("B")->GetComponent<Toggle>()->IsOn());
    EXPECT_FALSE(stage.Find("A")->GetComponent<Toggle>()->IsOn());
    // Two toggles have indices 0 and 1, so 2 is refused and no event follows.
    EXPECT_FALSE(group->SetSelect(2));
    group->SetSelect(-1);
    group->SetSelect(-1);
    // The leading 0 arrives although the test never chooses A itself. The second click on B and
    // the second -1, which clears the choice, change nothing and stay silent.
    EXPECT_EQ(heard, (std::vector{0, 1, -1}));
}

TEST_F(WidgetTest, ATabNotChosenLightsUpUnderThePointerAndTheChosenOneKeepsItsLook) {
    stage.Build(R"(
ToggleGroup: {}
children:
  - {name: First, use: Kit/Tab, with: {text: shop}, at: [-200, 0]}
  - {name: Second, use: Kit/Tab, with: {text: shop}, at: [200, 0]})",
                stage.CanvasNode());
    stage.Find("First")->GetComponent<Toggle>()->SetIsOn(true);
    stage.Step();
    const auto tint = [this](const std::string& path) {
        return stage.Find(path)->GetComponent<Graphic>()->Tint();
    };
    const Handle<Toggle> second = stage.Find("Second")->GetComponent<Toggle>();
    second->SetHovered(true);
    stage.StepSeconds(0.3F);
    for (const char* part : {"Second/Off", "Second/OffLabel"}) {
        // Hovering tints both parts of the tab that is off to a blue of 0xD2 / 255, about 0.82,
        // while the chosen tab stays at 1.
        EXPECT_NEAR(tint(part).b, 0xD2 / 255.0, 0.01) << part;
    }
    EXPECT_NEAR(tint("First/On").b, 1, 0.01);

    second->SetHovered(false);
    second->SetInteractable(false);
    stage.StepSeconds(0.3F);
    // Disabling fades the tab to an alpha of 0.8, again without touching the chosen one.
    EXPECT_NEAR(tint("Second/Off").a, 0.8, 0.01);
    EXPECT_NEAR(tint("First/On").a, 1, 0.01);
}

TEST_F(WidgetTest, APageChosenBeforeCreationShowsAfterIt) {
    const auto pages = Build<PageSelecter>(
        "{active: false, PageSelecter: {pageList: [A, B]}, children: [{name: A}, {name: B}]}");
    pages->SetSelectPage(1);
    // There are only two pages, so this is ignored and page 1 remains the choice that activation
    // shows.
    pages->SetSelectPage(5);
    pages->SetActive(true);
    EXPECT_EQ(stage.Find("A")->GetComponent<CanvasGroup>()->alpha, 0);
    EXPECT_EQ(stage.Find("B")->GetComponent<CanvasGroup>()->alpha, 1);
}

TEST_F(WidgetTest, SlidesCompleteEvenWithoutASize) {
    // A panel of zero width has no distance to slide, yet its callbacks must still run, or whoever
    // waits for them would hang.
    for (const char* size : {"[400, 100]", "[0, 0]"}) {
        const auto panel = Build<UITransition>(fmt::format("{{size: {}, UITransition: {{}}}}", size));
        bool isOut = false;
        panel->TransitionIn([&] { panel->TransitionOut([&] { isOut = true; }); });
        stage.StepUntil([&] { return isOut; }, 3);
        // The panel ends one full width to the right: 400 for the first size, 0 for the second.
        EXPECT_NEAR(panel->GetNode().AnchoredPosition().x, panel->GetNode().Size().x, 0.01);
        EXPECT_EQ(panel->GetComponent<CanvasGroup>()->alpha, 0);
    }
}

TEST_F(WidgetTest, AnnouncementsTakeTurns) {
    const auto banner = Instantiate("Prefabs/Announce")->GetComponent<UIAnnounce>();
    banner->AddAnnounce("Kick-off at noon");
    banner->AddAnnounce("Free fish");
    // The first text is still up at 2.8 s, the second has taken over by 3.8 s and is gone by 7.8
    // s, so the turn changes between the first two checks.
    stage.StepSeconds(2.8F);
    EXPECT_TRUE(stage.Shows("Kick-off"));
    stage.StepSeconds(1);
    EXPECT_TRUE(stage.Shows("Free fish"));
    stage.StepSeconds(4);
    EXPECT_FALSE(stage.Shows("Free fish"));
}

TEST_F(WidgetTest, OneCloseRemovesAllBlockersButTheOwnedOnes) {
    UIBlockingScreen::Show();
    UIBlockingScreen::Show();
    // `Create` hands the blocker to its caller, and `Close` leaves it alone while it removes both
    // that `Show` made.
    const Handle<UIBlockingScreen> owned = UIBlockingScreen::Create();
    UIBlockingScreen::Close();
    stage.Step();
    EXPECT_EQ(World::Current().FindComponents<UIBlockingScreen>(), std::vector{owned});
}

TEST_F(WidgetTest, OnlyTheLatestRequestSetsAnImage) {
    const auto image = Build<ImageAsync>("{Image: {}, ImageAsync: {}}");
    std::vector<SpriteSetter> setters;
    image->LoadImageAsync([&](SpriteSetter set) { setters.push_back(set); });
    image->LoadImageAsync([&](SpriteSetter set) { setters.push_back(set); });
    // The answers come in reverse order. The late one belongs to the first request and must not
    // replace the paw.
    setters[1](Assets::Get<Sprite>("ui/paw"));
    setters[0](Assets::Get<Sprite>("ui/glow"));
    EXPECT_EQ(image->GetComponent<Image>()->sprite, Assets::Get<Sprite>("ui/paw"));
}

// The waits are long on purpose: a slow picture shows as loading only after 100 s, and then holds for 500 s.
TEST_F(WidgetTest, ASlowImageShowsAsLoadingAfterItsLongWaitAndHoldsWhatArrivesThen) {
    const auto image = Build<ImageAsync>("{Image: {sprite: ui/glow}, ImageAsync: {}}");
    int loadings = 0;
    int loadeds = 0;
    image->OnLoading.Add(image, [&] { ++loadings; });
    image->OnLoaded.Add(image, [&] { ++loadeds; });
    SpriteSetter answer;
    image->LoadImageAsync([&](SpriteSetter set) { answer = set; });
    const auto shown = [&] { return image->GetComponent<Image>()->sprite; };

    stage.StepSeconds(99);
    EXPECT_EQ(loadings, 0);
    EXPECT_EQ(shown(), Assets::Get<Sprite>("ui/glow"));
    // Now at 101 s, past the wait of 100 s. The old sprite is kept but made invisible through its
    // alpha.
    stage.StepSeconds(2);
    EXPECT_EQ(loadings, 1);
    EXPECT_EQ(image->GetComponent<Image>()->Tint().a, 0);

    answer(Assets::Get<Sprite>("ui/paw"));
    // Reaches 598 s. Loading began at about 100 s and holds until about 600 s, so the picture that
    // came at 101 s still waits; the next 3 s let it through.
    stage.StepSeconds(497);
    EXPECT_EQ(shown(), Assets::Get<Sprite>("ui/glow"));
    EXPECT_EQ(loadeds, 0);
    stage.StepSeconds(3);
    EXPECT_EQ(shown(), Assets::Get<Sprite>("ui/paw"));
    EXPECT_EQ(loadeds, 1);
}

TEST_F(WidgetTest, AGridStretchesItsCellsUnlessNoneFits) {
    const auto grid = Build<GridLayout>(
        "{size: [800, 400], GridLayout: {cellSize: [150, 100], spacing: 10}, AutoAdjustGridLayoutGroup: {}}");
    stage.Step();
    // Five cells of 150 with four gaps of 10 take 790 of 800, and a sixth would not fit. The cells
    // share the rest: (800 - 40) / 5 = 152. The height keeps the shape, 100 * 152 / 150 = 101.33.
    EXPECT_FLOAT_EQ(grid->cellSize.x, 152);
    EXPECT_NEAR(grid->cellSize.y, 101.33, 0.01);
    grid->GetNode().SetSize({100, 400});
    stage.Step();
    // A width of 100 holds no cell at all, so the size goes back to the configured one, not to the
    // stretched 152.
    EXPECT_EQ(grid->cellSize, Vec2(150, 100));
}

TEST_F(WidgetTest, FittersFollowTheScreen) {
    Screen::Current().safeArea = {{40, 0}, {1240, 700}};
    const Handle<Node> area = stage.Build("{anchor: stretch, StretchSafeArea: {}}", stage.CanvasNode());
    stage.Step();
    // 40 pixels on the left are 60 canvas units, and the 20 left over at the top are 30.
    EXPECT_NEAR(area->OffsetMin().x, 60, 0.01);
    EXPECT_NEAR(area->OffsetMax().y, -30, 0.01);

    const RationCapSettings& caps = RationCapSettings::Instance();
    EXPECT_EQ(caps.Cap({1920, 1080}, 2), Vec2(1920, 1080));
    // Twice the highest allowed ratio doubles the width: 1920 * 2 = 3840.
    EXPECT_FLOAT_EQ(caps.Cap({1920, 1080}, caps.ratioMax * 2).x, 3840);
}

TEST_F(WidgetTest, TheRadarRunsClockwiseFromTheTopAndClamps) {
    const auto chart = Build<RaderChart>("RaderChart: {radius: 100}");
    chart->SetValuesAndAxes(std::array{2.0F, 0.5F, -1.0F, 1.0F});
    CanvasMesh mesh;
    chart->FillMesh(mesh);
    // The centre comes first, then the axes from the top: 2 is clamped to 1, 0.5 goes halfway to
    // the right, -1 is clamped to 0 and stays at the centre, and 1 reaches the left edge.
    const std::array<Vec2, 5> expected{{{0, 0}, {0, 100}, {50, 0}, {0, 0}, {-100, 0}}};
    ASSERT_EQ(mesh.vertices.size(), expected.size());
    for (std::size_t index = 0; index < expected.size(); ++index) {
        EXPECT_LT(glm::length(mesh.vertices[index].position - expected[index]), 0.01F) << index;
    }
}

TEST_F(WidgetTest, ARadarWithoutAxesDrawsNothing) {
    const auto chart = Build<RaderChart>(R"(
RaderChart: {radius: 100, offset: 20, axes: 6}
RaderChartBG: {raderChart: ., lineCount: 3, lineThickness: 4, axesLineThickness: 2, lineColor: "#ffffff"})");
    CanvasMesh web;
    chart->GetComponent<RaderChartBG>()->FillMesh(web);
    // The background draws from the configured six axes before any values are set.
    EXPECT_FALSE(web.vertices.empty());

    // An empty span leaves no axes, and then neither the chart nor its background may add anything
    // to the mesh they share here.
    chart->SetValuesAndAxes(std::span<const float>());
    CanvasMesh mesh;
    chart->FillMesh(mesh);
    chart->GetComponent<RaderChartBG>()->FillMesh(mesh);
    EXPECT_TRUE(mesh.vertices.empty());
    EXPECT_TRUE(mesh.indices.empty());
}

TEST_F(WidgetTest, WordsKeepTheirTagsAndLinesDoNotStartWithASpace) {
    const CharacterStyle style{.size = 32};
    // The bar marks a place where a line may break. At this width it does, and the bold tag is
    // closed before the break and opened again after it, so each line stands on its own.
    EXPECT_EQ(TextHelper::GetArrangeText("<b>x|y</b>\nc", 1, style, true), "<b>x</b><b>y</b>\nc");
    // Just wide enough for one "cat", so every further word must go to a new line. The spaces and
    // the bar at the breaks disappear.
    const float width = Text::MeasureWidth("cat", style) + 1;
    EXPECT_EQ(TextHelper::GetArrangeText("cat  cat|cat", width, style, false), "cat\ncat\ncat");
    // A word wider than the line, as a sentence of a script without spaces is, leaves no empty line before
    // or after it.
    EXPECT_EQ(TextHelper::GetArrangeText("catcatcat catcatcat", width, style, false), "catcatcat\ncatcatcat");
}

}  // namespace

}  // namespace qf
