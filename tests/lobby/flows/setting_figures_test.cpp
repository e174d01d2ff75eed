/*
 * Opens the settings window on its own, without a lobby, and checks the percentage beside each
 * volume: its text, its change with the slider, and its place on screen.
 */
#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/slider.h"
#include "lobby/settings/setting_window.h"
#include "tests/support/game_stage/game_stage.h"

namespace qf {
namespace {

// Each volume shows its share beside its slider, from the opening on, between the name and the slider.
TEST(SettingFigures, EachVolumeShowsItsShareBesideItsSlider) {
    GameStage stage(Language::th);
    // No volume can be -1, so the value shows whether the callback has run.
    float saved = -1;
    stage.Open<UISetting>("SettingInSimu")
        ->Setup({.MusicVolume = 37.9F, .SoundVolume = 100, .SetMusicVolume = [&saved](float value) {
                     saved = value;
                 }});
    stage.StepSeconds(0.5F);
    EXPECT_EQ(stage.TextOf("Music/Figure"), "37.90%");
    EXPECT_EQ(stage.TextOf("Sound/Figure"), "100.00%");
    EXPECT_EQ(saved, -1) << "opening the window changes no volume";

    // The slider runs from 0 to 1 while the callback and the figure use percent, so 0.05 arrives
    // as 5.
    stage.Find("Music/Volume")->GetComponent<Slider>()->SetValue(0.05F);
    EXPECT_EQ(stage.TextOf("Music/Figure"), "5.00%");
    EXPECT_NEAR(saved, 5, 0.001);

    for (const char* line : {"Music", "Sound"}) {
        const Rect figure = ScreenBounds(*stage.Find(std::string(line) + "/Figure"));
        EXPECT_GE(figure.min.x, ScreenBounds(*stage.Find(std::string(line) + "/Name")).Max().x) << line;
        EXPECT_LE(figure.Max().x, ScreenBounds(*stage.Find(std::string(line) + "/Volume")).min.x) << line;
    }
    stage.Picture("thai");
}

}  // namespace
}  // namespace qf
