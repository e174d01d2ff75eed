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

    Journey journey;
};

TEST_F(NoticeJourney, OnANarrowScreenTheWholePageStillShows) {
    journey.StartAsNewGuest();
    journey->Resize({900, 720});
    OpenBoard();
    const Rect page = ScreenBounds(*journey->Find("UINotice/Root/Window/Content/View"));
    EXPECT_GE(page.min.x, 0);
    EXPECT_LE(page.Max().x, 900);
    journey->Picture("narrow");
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
    journey->Picture("summer-cup");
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
    const std::string frame =
        journey.ClientDeployment().addresses.publisherData + "/qen/news/board/frame.png";
    EXPECT_TRUE(std::filesystem::exists(Folders::Cache() / "notices" /
                                        Vusk::Notice::NoticeManager::CacheName(frame)));
    OpenBoard();
    EXPECT_EQ(Page(), 0);
    journey->Click("frame/button0");
    journey->WaitUntilGone("UINotice");
}

}  // namespace
}  // namespace qf
