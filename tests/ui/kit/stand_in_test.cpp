#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/canvas/selectable.h"
#include "tests/support/stage.h"
#include "ui/kit/dialogs/stand_in.h"

namespace qf {
namespace {

class StandInTest : public testing::Test {
protected:
    /// Side by side, so that a window is out of reach only when it is stood in for, not when it is under.
    Handle<Node> Window(std::string_view name) {
        const int place = static_cast<int>(windows.size()) * 300 - 500;
        const Handle<Node> window = stage.Build(fmt::format(R"(
            name: {}
            at: [{}, 0]
            size: [260, 200]
            children:
              - {{name: Button, use: Kit/Button, size: [220, 90]}}
        )",
                                                            name, place),
                                                stage.CanvasNode());
        windows.emplace_back(std::string(name), window);
        return window;
    }

    /// Which of the windows one sees and can press, in the order they were made.
    std::string Seen() {
        stage.Step();
        std::string seen;
        for (const auto& [name, window] : windows) {
            if (window && stage.ShowsWindow(name) && stage.CanTouch(name + "/Button")) {
                seen += name;
            }
        }
        return seen;
    }

    Stage stage;
    std::vector<std::pair<std::string, Handle<Node>>> windows;
};

TEST_F(StandInTest, TheWindowUnderShowsAgainWhenItsStandInGoes) {
    const Handle<Node> settings = Window("Settings");
    const Handle<Node> languages = Window("Languages");
    ASSERT_EQ(Seen(), "SettingsLanguages");

    StandIn(*languages, *settings);
    EXPECT_EQ(Seen(), "Languages");
    EXPECT_TRUE(settings->IsActive()) << "it stays active, and keeps following the game meanwhile";

    languages->Destroy();
    EXPECT_EQ(Seen(), "Settings");

    // Once more, with a new stand-in.
    StandIn(*Window("Again"), *settings);
    EXPECT_EQ(Seen(), "Again");
}

// Settings, the help desk opened from them and the help centre opened from that; or two windows over one.
TEST_F(StandInTest, StandInsNestAndEachWindowShowsOnceNoneStandsInForIt) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> standIns;
        std::string seen;
        /// Each window that goes, and what is seen then.
        std::vector<std::pair<int, std::string>> closes;
    };
    const Case cases[]{
        {"nested", {{1, 0}, {2, 1}}, "Centre", {{2, "Desk"}, {1, "Settings"}}},
        {"two over one", {{1, 0}, {2, 0}}, "DeskCentre", {{1, "Centre"}, {2, "Settings"}}},
        {"the one under goes first",
         {{1, 0}, {2, 1}},
         "Centre",
         {{1, "SettingsCentre"}, {0, "Centre"}, {2, ""}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        windows.clear();
        const std::array<Handle<Node>, 3> made{Window("Settings"), Window("Desk"), Window("Centre")};
        for (const auto& [front, covered] : test.standIns) {
            StandIn(*made.at(front), *made.at(covered));
        }
        EXPECT_EQ(Seen(), test.seen);
        for (const auto& [window, seen] : test.closes) {
            made.at(window)->Destroy();
            EXPECT_EQ(Seen(), seen);
        }
        for (const Handle<Node>& window : made) {
            if (window) {
                window->Destroy();
            }
        }
    }
}

TEST_F(StandInTest, KeysNoLongerReachTheWindowUnder) {
    const Handle<Node> settings = Window("Settings");
    settings->Find("Button")->GetComponent<Selectable>()->Select();
    StandIn(*Window("Front"), *Window("Other"));
    EXPECT_TRUE(Selectable::Selected()) << "a control of another window keeps its focus";
    StandIn(*Window("Languages"), *settings);
    EXPECT_FALSE(Selectable::Selected());
}

TEST_F(StandInTest, AWindowCannotStandInForTheWindowThatHoldsIt) {
    const Handle<Node> settings = Window("Settings");
    stage.log.Expect("cannot stand in for");
    StandIn(*settings->Find("Button"), *settings);
    EXPECT_EQ(Seen(), "Settings");
}

}  // namespace
}  // namespace qf
