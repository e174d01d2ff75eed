/*
 * Follows a notice board from its YAML layout to the pages on screen. The layout tests call the
 * parser directly. The board tests serve a pointer file and a layout from a fake remote, step the
 * stage until set-up has finished, then show the board and wait for its callback. The manager's
 * state is shared by the whole process, so the fixture resets it around each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/io/prefs.h"
#include "engine/scene/world.h"
#include "notices/notice.h"
#include "notices/notice_manager.h"
#include "tests/support/fake_remote/fake_remote.h"
#include "tests/support/stage.h"

namespace qf::Vusk::Notice {
namespace {

using testing::HasSubstr;

// Background, image and dot_bg all land in one image list, in layout order. Unknown keys and
// unusable actions are skipped, whereas a bad anchor, a missing file name or a malformed document
// makes Parse throw.
TEST(NoticeLayout, IsReadWithItsDefaultsAndRefusedWhenItCannotBe) {
    const NoticeManager::NoticeData data = NoticeManager::Parse(R"(
page_width: 800
page_height: 450
content:
  - page:
      - name: first
      - background: sky.png
      - image: {anchor: top-left, x: 10, y: -20, width: 64, height: 32, image: badge.png}
      - dot_bg: dots.png
      - button: {image: go.png, action: [close, {open_url: "https://a.example/"}, 7]}
      - name: renamed
      - nothing: here
)");
    EXPECT_EQ(data.style, "default");
    EXPECT_FALSE(data.window.has_value());
    ASSERT_EQ(data.page.size(), 1U);
    const NoticeManager::NoticePage& page = data.page[0];
    // A repeated key overrides the earlier one.
    EXPECT_EQ(page.name, "renamed");
    ASSERT_EQ(page.images.size(), 3U);
    // A background takes the page's size, while dot_bg, given no size, stays at zero.
    EXPECT_EQ(page.images[0].size, Vec4(0, 0, 800, 450));
    // The vertical axis points up, so top-left is (0, 1). An element without an anchor sits in the
    // centre, as the button below shows.
    EXPECT_EQ(page.images[1].anchor_min, Vec2(0, 1));
    EXPECT_EQ(page.images[1].size, Vec4(10, -20, 64, 32));
    EXPECT_EQ(page.images[2].size, Vec4(0, 0, 0, 0));
    ASSERT_EQ(page.buttons.size(), 1U);
    EXPECT_EQ(page.buttons[0].image.anchor_min, Vec2(0.5F, 0.5F));
    // The bare 7 is neither a name nor a map and is dropped, which leaves close and open_url.
    ASSERT_EQ(page.buttons[0].action.size(), 2U);
    EXPECT_EQ(page.buttons[0].action[1].action_args, std::vector<std::string>{"https://a.example/"});

    const struct {
        const char *layout, *complaint;
    } refused[]{
        {"content: [{page: [{image: {anchor: middle, image: a.png}}]}]", "no anchor \"middle\""},
        {"content: [{page: [{button: {x: 3, action: [close]}}]}]", "without a file name"},
        {"page_width: wide", ""},
        {"[1, 2]", "no map"},
        {"content: [{page: [{image: {image: a.png]}}]", ""},
    };
    // A layout that parses is recorded as a failure and the loop goes on, so one bad case doesn't
    // hide the others.
    for (const auto& [layout, complaint] : refused) {
        SCOPED_TRACE(layout);
        try {
            NoticeManager::Parse(layout);
            ADD_FAILURE() << "read";
        } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), HasSubstr(complaint));
        }
    }
}

TEST(NoticeLayout, ACacheNameStaysTheSameAcrossRuns) {
    EXPECT_EQ(NoticeManager::CacheName("https://d.example/qen/news/board/frame.png"),
              NoticeManager::CacheName("https://d.example/qen/news/board/frame.png"));
    EXPECT_NE(NoticeManager::CacheName("https://d.example/a.png"),
              NoticeManager::CacheName("https://d.example/b.png"));
    // MatchesRegex has to match the whole name, so nothing of the URL, such as a slash, can get
    // into the file name.
    EXPECT_THAT(NoticeManager::CacheName("x"), testing::MatchesRegex("[0-9]+\\.png"));
}

class NoticeBoardTest : public testing::Test {
protected:
    // Members are built before this body and destroyed after the destructor's, so both resets run
    // while the stage and the remote exist.
    NoticeBoardTest() { NoticeManager::Reset(); }
    ~NoticeBoardTest() override { NoticeManager::Reset(); }

    /// Sets the board up from `layout`, and waits until it is ready.
    void Serve(const std::string& layout) {
        // The pointer maps a platform to the board's base URL, and the layout is then fetched from
        // config.yaml beneath it. Doubled braces are fmt's escape for single ones.
        remote.Answer("/news.json", {.body = fmt::format(R"({{"android":"{}"}})", remote.Url("/board"))});
        remote.Answer("/board/config.yaml", {.body = layout});
        Notice::Setup(remote.Url("/news.json"), {});
        stage.StepUntil([] { return Notice::IsReady(); });
    }

    // The optional tells a callback that has not come yet from one that reported a text. The
    // callback writes to a local, so this must not return before it has been called.
    std::string ShowAndWait() {
        std::optional<std::string> heard;
        Notice::Show([&](const std::string& error) { heard = error; }, 16.0F / 9);
        stage.StepUntil([&] { return heard.has_value(); });
        return *heard;
    }

    FakeRemote remote;
    Stage stage;
};

// No answer is set for gone.png. The buttons state their own width and height, so they can be
// clicked without a picture. Clicking close on page 0 brings up page 1, and closing that one
// removes the whole notice.
TEST_F(NoticeBoardTest, TheDefaultStyleShowsOnePageAfterAnotherAndAMissingPictureHoldsNothingUp) {
    Serve(R"(
screen_width: 1920
screen_height: 1080
page_width: 600
page_height: 400
content:
  - page: [{name: one}, {background: gone.png}, {button: {width: 100, height: 60, image: gone.png, action: [close]}}]
  - page: [{name: two}, {button: {width: 100, height: 60, image: gone.png, action: [close]}}]
)");
    EXPECT_EQ(Notice::Count(), 2);
    EXPECT_EQ(Notice::Notify().UnreadTotal.GetValue(), 2U);
    EXPECT_EQ(ShowAndWait(), "");
    stage.WaitFor("UINotice/0/button0");
    stage.StepSeconds(1);
    stage.Click("UINotice/0/button0");
    stage.WaitFor("UINotice/1/button0");
    stage.StepSeconds(1);
    stage.Click("UINotice/1/button0");
    stage.WaitUntilGone("UINotice");
}

TEST_F(NoticeBoardTest, APointerWithoutTheBoardIsAnErrorThatEveryShowReports) {
    stage.log.Allow("current platform not found");
    remote.Answer("/news.json", {.body = R"({"ios":"https://x"})"});
    Notice::Setup(remote.Url("/news.json"), {});
    // A failed set-up also counts as ready, otherwise this wait would not end.
    stage.StepUntil([] { return Notice::IsReady(); });
    EXPECT_EQ(ShowAndWait(), "platform_not_found");
    // The second call shows that the error is kept, not used up by the first report.
    EXPECT_EQ(ShowAndWait(), "platform_not_found");
    EXPECT_FALSE(World::Current().Find("UINotice"));
}

// A notice that shares its name with a setting must not have its read mark stored under that
// setting's key.
TEST(NoticeNotifyTest, ReadMarksKeepClearOfTheSettings) {
    EXPECT_NE(NoticeNotify::ReadKey("ServerChannel"), "ServerChannel");
}

}  // namespace
}  // namespace qf::Vusk::Notice
