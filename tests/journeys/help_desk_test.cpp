// The help desk: its articles in the player's language, and a question to support with its answer.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/canvas/text.h"
#include "tests/support/journey/journey.h"

namespace qf {
namespace {

class HelpDeskJourney : public testing::Test {
protected:
    void See(std::string_view path, std::string_view picture) {
        journey->WaitFor(path);
        journey->StepSeconds(1);
        journey->Picture(picture);
    }

    Journey journey;
};

TEST_F(HelpDeskJourney, AGuestReadsAnArticleAndAsksAQuestionThatIsAnswered) {
    journey.StartAsNewGuest();
    journey->Click("HeaderSettingBtn");
    journey->Click("Setting/Contact");
    See("ZenUI/HelpCenter", "window");
    EXPECT_FALSE(journey->Find("ZenUI/Requests/Badge"));
    // Each window stands in for the one that opened it: one title and one close button show at a time.
    EXPECT_FALSE(journey->Find("Setting/Frame"));

    journey->Click("ZenUI/HelpCenter");
    journey->StepUntil([&] { return journey->Shows("Why are my cats tired?"); });
    EXPECT_FALSE(journey->Shows("ทำไมแมวถึงเหนื่อย"));
    See("HelpCenter/List", "articles");
    EXPECT_FALSE(journey->Find("ZenUI/Frame"));
    EXPECT_FALSE(journey->Find("Setting/Frame"));
    ExpectListFitsItsRows(*journey->Find("HelpCenter/List"),
                          journey->FindAll("HelpCenter/ArticleRow(Clone)"));
    journey->Click("HelpCenter/ArticleRow#1/Open");
    See("HelpCenter/Article/Body", "article");
    EXPECT_THAT(journey->TextOf("Article/Body"), testing::HasSubstr("outbox.txt"));
    // A short answer makes a short page: the way back follows the text's last line.
    const Handle<Node> body = journey->Find("Article/Body");
    const float lastLine =
        body->WorldRect().Max().y - body->GetComponent<Text>()->PreferredSize(Axis::Y) * body->WorldScale().y;
    const Rect back = journey->Find("Article/Back")->WorldRect();
    EXPECT_LT(lastLine - back.Max().y, back.size.y);
    journey->Click("Article/Back");
    journey->WaitFor("HelpCenter/List");
    journey->Click("HelpCenter/CloseButton");
    journey->WaitUntilGone("HelpCenter/List");
    EXPECT_TRUE(journey->Find("ZenUI/Frame"));

    journey->Click("ZenUI/Requests");
    See("Requests/Empty", "no-requests");
    journey->Type("Requests/Ask/Input", "My cat will not kick the ball.");
    journey->Click("Requests/Ask/Send");
    journey->StepUntil([&] { return journey->Shows("My cat will not kick the ball."); });
    See("Requests/List/Content/RequestRow(Clone)/New", "answered");
    // The list is as tall as its one row, and the field to ask again is right below it.
    ExpectListFitsItsRows(*journey->Find("Requests/List"),
                          journey->FindAll("Requests/List/Content/RequestRow(Clone)"));
    journey->Click("Requests/CloseButton");
    journey->WaitFor("ZenUI/Requests/Badge");
    EXPECT_EQ(journey->TextOf("ZenUI/Requests/Badge/Count"), "0");
    journey->Click("ZenUI/CloseButton");
    journey->WaitUntilGone("ZenUI");
    See("Setting/Frame", "settings-again");

    journey->Click("Setting/Contact");
    journey->WaitFor("ZenUI/Requests/Badge");
    EXPECT_EQ(journey->TextOf("ZenUI/Requests/Badge/Count"), "0");
}

class HelpDeskAtTheTitle : public HelpDeskJourney, public testing::WithParamInterface<const char*> {};

TEST_P(HelpDeskAtTheTitle, OffersTheHelpDeskInTheChosenLanguage) {
    journey.Start();
    journey.PassFirstDialogs(GetParam());
    journey->Click("LoginOverlay/Support");
    See("ZenUI/HelpCenter", "window");
    journey->Click("ZenUI/HelpCenter");
    journey->StepUntil([&] {
        return journey->Shows(GetParam() == std::string("Thai") ? "ทำไมแมวถึงเหนื่อย"
                                                                : "ネコが疲れているのはなぜ？");
    });
    See("HelpCenter/List", "articles");
    EXPECT_FALSE(journey->Find("ZenUI/Frame"));
    EXPECT_FALSE(journey->Find("Setting/Frame"));
    journey->Click("HelpCenter/CloseButton");
    journey->Click("ZenUI/CloseButton");
    journey->WaitUntilGone("ZenUI");
    EXPECT_TRUE(journey->CanTouch("LoginSelection/OtherWay"));
}

INSTANTIATE_TEST_SUITE_P(Languages, HelpDeskAtTheTitle, testing::Values("Thai", "Japanese"));

}  // namespace
}  // namespace qf
