/*
 * Checks how the desktop device hands links to an opener program, and which links it records as
 * opened. The search path decides whether a windowed device finds a program, while a headless one
 * is steered through its opener field.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <string>

#include "platform/desktop/desktop_device.h"
#include "tests/support/sandbox/sandbox.h"

namespace qf {
namespace {

/// Puts the search path back as it was.
class SearchPath {
public:
    explicit SearchPath(const char* path) {
        // The old value is copied before setenv, which may invalidate the pointer that getenv
        // returned.
        if (const char* old = std::getenv("PATH")) {
            saved = old;
        }
        setenv("PATH", path, 1);
    }
    ~SearchPath() { setenv("PATH", saved.c_str(), 1); }

private:
    std::string saved;
};

struct DesktopLinks : testing::Test, Sandbox {};

TEST_F(DesktopLinks, ALinkThatNoProgramCanOpenIsNamedInTheLogAndReportedUnopened) {
    // It needs a name: a temporary would put the path back before the device is used.
    const SearchPath nothingToRun("/no-such-folder");
    desktop::DesktopDevice device(desktop::Session::Windowed);
    EXPECT_FALSE(device.OpenUrl("https://a.example"));
    EXPECT_THAT(device.openedUrls, testing::IsEmpty());
    EXPECT_THAT(Logged(LogType::Warning),
                testing::Contains(testing::HasSubstr("https://a.example could not be opened")));
}

TEST_F(DesktopLinks, AHeadlessDesktopTakesLinksUnlessItIsGivenAnOpenerThatIsMissing) {
    desktop::DesktopDevice device(desktop::Session::Headless);
    EXPECT_TRUE(device.OpenUrl("https://a.example"));
    EXPECT_FALSE(device.OpenUrl("--help"));
    // Naming an opener makes even the headless device look for a program, so the same kind of link
    // now fails.
    device.opener = "no-such-opener";
    EXPECT_FALSE(device.OpenUrl("https://b.example"));
    device.opener = "sh";
    EXPECT_TRUE(device.OpenUrl("https://c.example"));
    EXPECT_THAT(device.openedUrls, testing::ElementsAre("https://a.example", "https://c.example"));
}

}  // namespace
}  // namespace qf
