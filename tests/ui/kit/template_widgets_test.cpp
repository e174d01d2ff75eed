/*
 * Builds small node trees in YAML or shows a prefab, changes one input and checks what the
 * components make of it: slides over time, objects switched by a button's state, a caption that
 * follows a slider and a window fitted to the safe area. The results are read from the nodes
 * themselves, by alpha, presence, text or screen bounds.
 */
#include <gtest/gtest.h>

#include "engine/base/screen.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/slider.h"
#include "tests/support/stage.h"

namespace qf {

namespace {

TEST(TemplateWidgets, ASlideShowShowsOneSlideAtATimeAndNeverTheSameTwice) {
    Stage stage;
    stage.Build(R"(
SlideShow: {slide: [A, B, C], showTime: 1, crossTime: 0}
children: [{name: A}, {name: B}, {name: C}]
)",
                stage.CanvasNode());
    // Samples fall at 0.3, 1.4, 2.5 and 3.6 s. With 1 s for a slide and no cross-fade, each lands
    // inside the next slide's time, away from the moment of change.
    stage.StepSeconds(0.3F);
    std::string previous;
    for (int turn = 0; turn < 4; ++turn) {
        std::string shown;
        for (const char* slide : {"A", "B", "C"}) {
            // Joins the names of all visible slides, so a length of 1 means exactly one is
            // showing.
            shown += stage.Find(slide)->GetComponent<CanvasGroup>()->alpha > 0 ? slide : "";
        }
        EXPECT_EQ(shown.size(), 1U);
        EXPECT_NE(std::exchange(previous, shown), shown);
        stage.StepSeconds(1.1F);
    }
}

TEST(TemplateWidgets, ATransitionFollowsTheStateOfItsButton) {
    Stage stage;
    stage.Build(R"(
name: Press
size: [400, 200]
Image: {}
Button: {interactable: false}
SelectableTransition:
  transitionList:
    - {type: ActiveGameObject, active: [true, true, true, false], targets: [On]}
    - {type: ActiveGameObject, active: [false, false, false, true], targets: [Off]}
children: [{name: "On", Image: {}}, {name: "Off", Image: {}}]
)",
                stage.CanvasNode());
    stage.Step();
    // `Find` passes over inactive nodes, which makes it a test of the switch: the fourth value of
    // each list applies while the button is disabled.
    EXPECT_TRUE(stage.Find("Off") && !stage.Find("On"));
    stage.Find("Press")->GetComponent<Button>()->SetInteractable(true);
    stage.Step();
    EXPECT_TRUE(stage.Find("On") && !stage.Find("Off"));
}

TEST(TemplateWidgets, ABarsCaptionFollowsItsSlider) {
    Stage stage;
    stage.Build(R"(
TextProgressbar: {slider: Bar, text: Caption}
children:
  - {name: Bar, use: Kit/ProgressBar, Slider: {value: 0.5}}
  - {name: Caption, Text: {}}
)",
                stage.CanvasNode());
    stage.Step();
    EXPECT_EQ(stage.TextOf("Caption"), "50.00%");
    stage.Find("Bar")->GetComponent<Slider>()->SetValue(1);
    // No step comes between the new value and this check, so the caption must change at once.
    EXPECT_EQ(stage.TextOf("Caption"), "100.00%");
}

TEST(TemplateWidgets, AFullScreenWindowKeepsItsBodyInTheSafeArea) {
    Stage stage;
    const Rect whole{{0, 0}, Vec2(Screen::Current().size)};
    // A notch of 60 pixels on the left and rounded corners of 20 below.
    Screen::Current().safeArea = {{60, 20}, {1160, 700}};
    const Handle<Node> window = stage.Show("Kit/Window");
    stage.Step();
    // Put back without another step, so the window keeps the layout it got under the notch.
    Screen::Current().safeArea = whole;

    const Rect safe = ScreenBounds(*window->Find("SafeArea"));
    EXPECT_NEAR(safe.min.x, 60, 0.01);
    EXPECT_NEAR(safe.min.y, 20, 0.01);
    EXPECT_NEAR(safe.Max().x, 1220, 0.01);
    EXPECT_NEAR(safe.Max().y, 720, 0.01);
    const Rect body = ScreenBounds(*window->FindDeep("Body"));
    // The window ends at 1280 and its safe area at 1220. Taking those 60 pixels off the right gap
    // leaves the body's right margin, which must equal its left one.
    EXPECT_NEAR(body.min.x - safe.min.x, ScreenBounds(*window).Max().x - body.Max().x - 60, 0.01)
        << "the body keeps its margins inside the safe area";
    EXPECT_GE(body.min.x, safe.min.x);
    EXPECT_LE(body.Max().y, safe.Max().y);
    const Rect backdrop = ScreenBounds(*window->Find("Backdrop"));
    EXPECT_LE(backdrop.min.x, 0);
    EXPECT_GE(backdrop.Max().x, whole.Max().x) << "the backdrop fills the screen";
}

}  // namespace

}  // namespace qf
