/*
 * Checks where the first window goes on a desktop and whether it can be placed before the window
 * manager's frame is known. Both tests walk a table and print the row's description on failure.
 * The first compares the exact corner and size from FitFirstWindow, then checks the framed window
 * against the edges of the usable area. The second asks FitsWithAnyFrame and, where the answer is
 * yes, places the window for the widest frame to show that the answer holds.
 */
#include "engine/host/window_fit.h"

#include <gtest/gtest.h>

namespace qf {
namespace {

// Both sizes leave out the frame and have the shape 16:9, which a shrunken window keeps.
constexpr Vec2i WANTED{1280, 720};
constexpr Vec2i SMALLEST{640, 360};

TEST(WindowFit, TheFirstWindowLiesWhollyOnTheDesktopThatPanelsLeave) {
    struct Case {
        const char* desktop;
        DesktopRect usable;
        WindowFrame frame;
        DesktopRect window;
    };
    // In the second row the frame leaves 1278 by 664. Height runs short, so the width becomes 664
    // * 1280 / 720 = 1180, rounded down, and the corner lies at 1 + (1278 - 1180) / 2 = 50 and 27
    // + 28 = 55.
    const Case cases[]{
        {"a large screen with a top panel: as wanted, in the middle",
         {{0, 32}, {1920, 1048}},
         {2, 30, 2, 2},
         {{320, 210}, WANTED}},
        {"a screen just the wanted size, with a top panel and a title bar: smaller, of the same shape",
         {{0, 27}, {1280, 693}},
         {1, 28, 1, 1},
         {{50, 55}, {1180, 664}}},
        {"the same screen with no window manager: the whole of it",
         {{0, 0}, {1280, 720}},
         {},
         {{0, 0}, WANTED}},
        {"a bottom panel", {{0, 0}, {1366, 728}}, {0, 24, 0, 0}, {{57, 24}, {1251, 704}}},
        {"a dock on the left, where the width is what runs short",
         {{64, 0}, {1216, 720}},
         {0, 30, 0, 0},
         {{64, 33}, {1216, 684}}},
        {"a portrait screen", {{0, 40}, {720, 1240}}, {0, 30, 0, 0}, {{0, 472}, {720, 405}}},
        {"a screen smaller than the smallest window: that, with its title bar on the desktop",
         {{0, 20}, {600, 380}},
         {0, 30, 0, 0},
         {{0, 50}, SMALLEST}},
        {"a second screen to the right", {{1920, 0}, {1280, 690}}, {4, 26, 4, 4}, {{1973, 26}, {1173, 660}}},
    };
    for (const Case& test : cases) {
        const DesktopRect window = FitFirstWindow(WANTED, SMALLEST, test.usable, test.frame);
        EXPECT_EQ(window.corner, test.window.corner) << test.desktop;
        EXPECT_EQ(window.size, test.window.size) << test.desktop;
        // The smallest size is kept even where it does not fit: 600 columns cannot hold 640, so
        // the bounds below cannot hold for that row.
        if (window.size != SMALLEST) {
            // This is one past the last framed pixel, so it may equal the desktop's end, as on the
            // second screen: 26 + 660 + 4 = 690.
            const Vec2i framedEnd = window.corner + window.size + Vec2i{test.frame.right, test.frame.bottom};
            EXPECT_GE(window.corner.x - test.frame.left, test.usable.corner.x) << test.desktop;
            EXPECT_GE(window.corner.y - test.frame.top, test.usable.corner.y) << test.desktop;
            EXPECT_LE(framedEnd.x, test.usable.corner.x + test.usable.size.x) << test.desktop;
            EXPECT_LE(framedEnd.y, test.usable.corner.y + test.usable.size.y) << test.desktop;
        }
    }
}

TEST(WindowFit, OnlyADesktopWithLittleRoomWaitsForTheWindowManagersFrame) {
    struct Case {
        const char* desktop;
        DesktopRect usable;
        bool fitsWithAnyFrame;
    };
    // Room must be spare in both directions: 1920 by 800 leaves 80 rows and 1300 by 1080 leaves 20
    // columns, and either shortage alone makes the answer no.
    const Case cases[]{
        {"a large screen with a top panel", {{0, 32}, {1920, 1048}}, true},
        {"a second large screen to the right", {{1920, 0}, {2560, 1440}}, true},
        {"a screen just the wanted size", {{0, 0}, {1280, 720}}, false},
        {"a laptop screen with a bottom panel", {{0, 0}, {1366, 728}}, false},
        {"wide enough, but a panel leaves too little height", {{0, 0}, {1920, 800}}, false},
        {"tall enough, but a dock leaves too little width", {{200, 0}, {1300, 1080}}, false},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(FitsWithAnyFrame(WANTED, test.usable), test.fitsWithAnyFrame) << test.desktop;
        if (!test.fitsWithAnyFrame) {
            continue;
        }
        // Placed for the widest frame, the window keeps its size and lies on the desktop with any narrower
        // one.
        const DesktopRect window = FitFirstWindow(WANTED, SMALLEST, test.usable, WIDEST_FRAME);
        EXPECT_EQ(window.size, WANTED) << test.desktop;
        EXPECT_GE(window.corner.x - WIDEST_FRAME.left, test.usable.corner.x) << test.desktop;
        EXPECT_GE(window.corner.y - WIDEST_FRAME.top, test.usable.corner.y) << test.desktop;
        EXPECT_LE(window.corner.x + WANTED.x + WIDEST_FRAME.right, test.usable.corner.x + test.usable.size.x)
            << test.desktop;
        EXPECT_LE(window.corner.y + WANTED.y + WIDEST_FRAME.bottom, test.usable.corner.y + test.usable.size.y)
            << test.desktop;
    }
}

}  // namespace
}  // namespace qf
