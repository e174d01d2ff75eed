// The notice board: the publisher's illustrated pages, paged through by dragging and by the dots.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/io/folders.h"
#include "engine/io/prefs.h"
#include "notices/control_slider.h"
#include "notices/notice.h"
#include "notices/notice_manager.h"
#include "tests/support/journey/journey.h"

namespace qf {
namespace {

using Vusk::Notice::ControlSlider;

class NoticeJourney : public testing::Test {
protected:
    void OpenBoard() {
        if (!journey->Find("Setting/News")) {
            journey->Click("HeaderSettingBtn");
        }
        journey->Click("Setting/News");
        journey->WaitFor("UINotice/Root/Window/frame");
        journey->StepSeconds(1);
    }

    int Page() { return journey->WaitFor<ControlSlider>()->CurrentIndex(); }

    unsigned Unread() const { return Vusk::Notice::Notice::Notify().UnreadTotal.GetValue(); }

    bool IsRead(const std::string& page) const {
        return Prefs::HasKey(Vusk::Notice::NoticeNotify::ReadKey(page));
    }

    /// A snap across a whole page takes about three seconds.
    void Rest() { journey->StepSeconds(4); }

    /// Drags the pages by this many page widths, right for a positive share.
    void DragPages(float share) {
        journey->Drag("View", {ScreenBounds(*journey->Find("View")).size.x * share, 0});
        Rest();
    }

    void PictureAtTwoShapes(const std::string& name) {
        journey->Picture(name);
        journey->Resize({800, 600});
        journey->StepSeconds(0.5F);
        journey->Picture(name + "-800x600");
        journey->Resize({1280, 720});
        journey->StepSeconds(0.5F);
    }

    bool IsKept(const std::string& file) {
        const std::string url =
            journey.ClientDeployment().addresses.publisherData + "/qen/news/board/" + file;
        return std::filesystem::exists(Folders::Cache() / "notices" /
                                       Vusk::Notice::NoticeManager::CacheName(url));
    }

    Journey journey;
};

TEST_F(NoticeJourney, TheWholeBoardAndItsCloseButtonShowAtEveryShape) {
    journey.StartAsNewGuest();
    // 5:4, 4:3 and 21:9: the page, the frame round it and its close button are all on the screen.
    for (const Vec2& screen : {Vec2(900, 720), Vec2(960, 720), Vec2(1680, 720)}) {
        journey->Resize(screen);
        OpenBoard();
        for (const char* part : {"Content/View", "frame/image0", "frame/button0"}) {
            const Rect shown = ScreenBounds(*journey->Find(std::string("UINotice/Root/Window/") + part));
            EXPECT_GE(shown.min.x, 0) << part << " at " << screen.x;
            EXPECT_GE(shown.min.y, 0) << part << " at " << screen.x;
            EXPECT_LE(shown.Max().x, screen.x) << part << " at " << screen.x;
            EXPECT_LE(shown.Max().y, screen.y) << part << " at " << screen.x;
        }
        journey->Picture(fmt::format("{}x{}", screen.x, screen.y));
        journey->Click("UINotice/Root/Window/frame/button0");
        journey->WaitUntilGone("UINotice");
    }
}

TEST_F(NoticeJourney, ThePagesAreDraggedAndTappedThroughAndMarkedRead) {
    journey.StartAsNewGuest();
    EXPECT_EQ(Vusk::Notice::Notice::Count(), 3);
    EXPECT_EQ(Unread(), 3U);
    OpenBoard();
    journey->Picture("welcome");
    EXPECT_EQ(Page(), 0);
    EXPECT_TRUE(IsRead("welcome"));
    EXPECT_EQ(Unread(), 2U);

    journey->Drag("View", {-300, 0});
    Rest();
    EXPECT_EQ(Page(), 1);
    journey->Picture("arena-season");
    journey->Drag("View", {20, 0});
    Rest();
    EXPECT_EQ(Page(), 1);

    journey->Click("Dots/2");
    Rest();
    EXPECT_EQ(Page(), 2);
    EXPECT_EQ(Unread(), 0U);
    journey->Picture("harvo-id");
    journey->Click("Pages/button0");
    EXPECT_THAT(journey.Sdks().device.openedUrls,
                testing::ElementsAre("https://www.harvo.example/qen/harvo-id/"));

    journey->Drag("View", {300, 0});
    Rest();
    EXPECT_EQ(Page(), 1);
    journey->Drag("View", {300, 0});
    Rest();
    journey->Drag("View", {300, 0});
    Rest();
    EXPECT_EQ(Page(), 2);

    journey->Click("frame/button0");
    journey->WaitUntilGone("UINotice");

    // Each picture is kept, under a name that the next run finds again.
    EXPECT_TRUE(IsKept("en/frame.png"));
    OpenBoard();
    EXPECT_EQ(Page(), 0);
    // However far one drag goes, it turns one page; a drag of a few pixels springs back.
    DragPages(-0.6F);
    EXPECT_EQ(Page(), 1);
    DragPages(-0.95F);
    EXPECT_EQ(Page(), 2);
    DragPages(0.03F);
    EXPECT_EQ(Page(), 2);
    DragPages(0.7F);
    EXPECT_EQ(Page(), 1);
    journey->Click("frame/button0");
    journey->WaitUntilGone("UINotice");
}

TEST_F(NoticeJourney, EveryPictureIsAskedForInTheReadersLanguage) {
    journey.StartAsNewGuest("Thai");
    OpenBoard();
    EXPECT_TRUE(IsKept("th/welcome.png"));
    EXPECT_TRUE(IsKept("th/frame.png"));
    EXPECT_FALSE(IsKept("en/welcome.png"));
    // Pictures that are the same in every language come from the board's own copy.
    EXPECT_TRUE(IsKept("dot_bg.png"));
    PictureAtTwoShapes("Thai");
    journey->Click("frame/button0");
    journey->WaitUntilGone("UINotice");

    for (const char* language : {"Japanese", "English"}) {
        journey->Click("HeaderSettingBtn");
        journey->Click("Setting/Language");
        journey->Click(fmt::format("SelectLanguage/{}", language));
        journey->StepSeconds(2);
        OpenBoard();
        DragPages(-0.5F);
        DragPages(-0.5F);
        PictureAtTwoShapes(language);
        journey->Click("frame/button0");
        journey->WaitUntilGone("UINotice");
    }
    EXPECT_TRUE(IsKept("ja/harvo_id.png"));
    EXPECT_TRUE(IsKept("en/more.png"));
}

}  // namespace
}  // namespace qf
