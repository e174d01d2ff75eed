#include <gtest/gtest.h>

#include "engine/canvas/button.h"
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
    stage.StepSeconds(0.3F);
    std::string previous;
    for (int turn = 0; turn < 4; ++turn) {
        std::string shown;
        for (const char* slide : {"A", "B", "C"}) {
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
    EXPECT_EQ(stage.TextOf("Caption"), "100.00%");
}

}  // namespace

}  // namespace qf
