/*
 * Renders a small red stage and inspects real pixels, first in a saved screenshot and then under
 * the white flash. Frames advance only when the stage is stepped, so the tests decide how much
 * time passes before each check.
 */
#include <gmock/gmock.h>

#include "engine/io/files.h"
#include "platform/desktop/desktop_sdks.h"
#include "services/support/capture_effect.h"
#include "services/support/capture_screenshot.h"
#include "tests/support/stage.h"

namespace qf {
namespace {

struct CaptureTest : testing::Test {
    CaptureTest() { stage.Build("{anchor: stretch, Image: {color: '#ff0000'}}", stage.CanvasNode()); }

    /// Green shows only where the flash whitens the red screen.
    int Whiteness() { return Host::Current().Capture()->Pixel(2, 2).g; }

    Stage stage{{.size = {160, 90}}};
};

TEST_F(CaptureTest, TheScreenshotShowsTheScreen) {
    desktop::DesktopSdks::Install(desktop::Session::Headless);
    std::optional<std::string> saved;
    CaptureScreenshot::Capture("shot.png", Owner::Forever(), [&](const auto&, auto path) { saved = path; });
    // The path stays empty while the capture runs and also if it fails, so this condition is met
    // only once a file has been reported.
    stage.StepUntil([&] { return saved.has_value(); });

    const Ref<Texture> picture = Texture::Decode(Files::Read(*saved).value());
    EXPECT_EQ(picture->Size(), Vec2i(160, 90));
    EXPECT_THAT(picture->Pixel(80, 45), testing::FieldsAre(255, 0, 0, 255));
}

TEST_F(CaptureTest, TheFlashCoversEverythingAndFadesInASecond) {
    int completions = 0;
    CaptureEffect::Play(Owner::Forever(), [&] { ++completions; });
    stage.Step();
    EXPECT_EQ(Whiteness(), 255);
    stage.StepSeconds(0.5F);
    // Halfway through the second, white at half strength over red gives a green of about 255 / 2 =
    // 128; the margin allows for the length of a frame.
    EXPECT_NEAR(Whiteness(), 128, 10);
    EXPECT_EQ(completions, 0);

    // 0.5 and 0.6 seconds make 1.1, just past the end of the effect.
    stage.StepSeconds(0.6F);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(World::Current().Find(CaptureEffect::Name));
}

}  // namespace
}  // namespace qf
