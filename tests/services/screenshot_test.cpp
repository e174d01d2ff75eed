/*
 * Takes screenshots of a replaceable picture and compares the bytes that end up in the folder and
 * in the gallery. Each capture goes through the permission, the file and the gallery copy, and its
 * callback gets "ok" with a path or "failed" without one.
 */
#include <gmock/gmock.h>

#include "engine/base/display.h"
#include "engine/io/files.h"
#include "services/support/capture_screenshot.h"
#include "tests/support/sandbox/sandbox.h"

namespace qf {
namespace {

struct ScreenshotTest : testing::Test, Sandbox {
    ScreenshotTest() {
        // The member is read at each capture, so assigning a new screen changes what the next one
        // sees.
        Display::Current().capture = [this] { return screen; };
    }

    /// The status, and what the file held at the moment of the callback.
    std::pair<std::string, std::optional<std::string>> Capture(const char* filename = "guest.png") {
        std::pair<std::string, std::optional<std::string>> result;
        CaptureScreenshot::Capture(filename, Owner::Forever(), [&](const std::string& status, auto path) {
            // Reading inside the callback shows that the file is already complete when "ok" is
            // reported.
            result = {status, path ? Files::Read(*path) : std::nullopt};
        });
        Settle();
        EXPECT_FALSE(World::Current().Find(CaptureScreenshot::NAME));
        return result;
    }

    Ref<Texture> screen = std::make_shared<Texture>(Vec2i(2, 2));
};

TEST_F(ScreenshotTest, OkComesWithTheNewPictureAndTheGalleryKeepsTheOlderOne) {
    const std::string older = screen->EncodePng();
    Capture();
    screen = std::make_shared<Texture>(Vec2i(3, 3));

    EXPECT_THAT(Capture(), testing::Pair("ok", screen->EncodePng()));
    EXPECT_EQ(Files::Read(folder / "pictures/Screenshots/guest.png"), older);
    // The file in the folder is replaced, but the gallery gives the second picture a numbered
    // name.
    EXPECT_EQ(Files::Read(folder / "pictures/Screenshots/guest (2).png"), screen->EncodePng());
}

TEST_F(ScreenshotTest, EveryObstacleEndsInFailed) {
    const auto failed = testing::Pair("failed", std::nullopt);
    Sdks().permissions.outcome = sdk::Outcome::Failed;
    EXPECT_THAT(Capture(), failed);
    EXPECT_FALSE(exists(folder / "guest.png"));
    Sdks().permissions.outcome = sdk::Outcome::Succeeded;

    EXPECT_THAT(Capture("../guest.png"), failed);
    // A directory already holds this name, so the picture cannot be written there.
    create_directory(folder / "taken.png");
    EXPECT_THAT(Capture("taken.png"), failed);
    Sdks().native.outcome = sdk::Outcome::Failed;
    EXPECT_THAT(Capture(), failed);
}

}  // namespace
}  // namespace qf
