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

TEST_F(DesktopLinks, ALinkThatNoProgramCanOpenIsNamedInTheLog) {
    const SearchPath nothingToRun("/no-such-folder");
    desktop::DesktopDevice device(desktop::Session::Windowed);
    device.OpenUrl("https://a.example");
    EXPECT_THAT(device.openedUrls, testing::ElementsAre("https://a.example"));
    EXPECT_THAT(Logged(LogType::Warning),
                testing::Contains(testing::HasSubstr("https://a.example could not be opened")));
}

}  // namespace
}  // namespace qf
