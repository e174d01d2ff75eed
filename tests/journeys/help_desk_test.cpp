// The help desk: its articles in the player's language, and a question to support with its answer a while
// later; and the privacy page beside it in the settings.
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
    EXPECT_TRUE(journey->ShowsWindow("ZenUI"));
    EXPECT_FALSE(journey->ShowsWindow("Setting"));

    journey->Click("ZenUI/HelpCenter");
    journey->StepUntil([&] { return journey->Shows("Why are my cats tired?"); });
    EXPECT_FALSE(journey->Shows("ทำไมแมวถึงเหนื่อย"));
    See("HelpCenter/List", "articles");
    EXPECT_FALSE(journey->ShowsWindow("ZenUI"));
    EXPECT_FALSE(journey->ShowsWindow("Setting"));
    ExpectListFitsItsRows(*journey->Find("HelpCenter/List"),
                          journey->FindAll("HelpCenter/ArticleRow(Clone)"));
    journey->Click("HelpCenter/ArticleRow#1/Open");
    See("HelpCenter/Article/Body", "article");
    // It names the very file that the server writes the codes into.
    EXPECT_THAT(
        journey->TextOf("Article/Body"),
        testing::HasSubstr(std::filesystem::absolute(journey.ServerFolder() / "outbox.txt").string()));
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
    EXPECT_TRUE(journey->ShowsWindow("ZenUI"));
    EXPECT_FALSE(journey->ShowsWindow("Setting"));

    journey->Click("ZenUI/Requests");
    See("Requests/Empty", "no-requests");
    journey->Type("Requests/Ask/Input", "My cat will not kick the ball.");
    journey->Click("Requests/Ask/Send");
    journey->StepUntil([&] { return journey->Shows("My cat will not kick the ball."); });
    // Support answers a while later; until then the row says so, and nothing is new.
    See("Requests/List/Content/RequestRow(Clone)", "asked");
    EXPECT_EQ(journey->TextOf("RequestRow(Clone)/Answer"), "Our support team will answer you soon.");
    EXPECT_FALSE(journey->Find("RequestRow(Clone)/New"));
    // The list is as tall as its one row, and the field to ask again is right below it.
    ExpectListFitsItsRows(*journey->Find("Requests/List"),
                          journey->FindAll("Requests/List/Content/RequestRow(Clone)"));
    journey->Click("Requests/CloseButton");
    journey->WaitUntilGone("Requests/List");
    EXPECT_FALSE(journey->Find("ZenUI/Requests/Badge"));
    journey->Click("ZenUI/CloseButton");
    journey->WaitUntilGone("ZenUI");

    // A minute later the answer has come, in the player's language, and the help desk counts it.
    journey->TestClock().Advance(60);
    journey->Click("Setting/Contact");
    journey->WaitFor("ZenUI/Requests/Badge");
    See("ZenUI/Requests/Badge", "new-reply");
    EXPECT_EQ(journey->TextOf("ZenUI/Requests/Badge/Count"), "1");
    journey->Click("ZenUI/Requests");
    See("Requests/List/Content/RequestRow(Clone)/New", "answered");
    EXPECT_EQ(journey->TextOf("RequestRow(Clone)/Answer"),
              "Thank you! Your message is saved on this computer.");
    // Once read, it is no longer new, then or later.
    journey->Click("Requests/CloseButton");
    journey->StepUntil([&] {
        return journey->Find("ZenUI/Requests/Badge") && journey->TextOf("ZenUI/Requests/Badge/Count") == "0";
    });
    journey->Click("ZenUI/CloseButton");
    journey->WaitUntilGone("ZenUI");
    See("Setting/Frame", "settings-again");
    EXPECT_TRUE(journey->ShowsWindow("Setting"));

    journey->Click("Setting/Contact");
    journey->WaitFor("ZenUI/Requests/Badge");
    EXPECT_EQ(journey->TextOf("ZenUI/Requests/Badge/Count"), "0");
    journey->Click("ZenUI/Requests");
    journey->WaitFor("RequestRow(Clone)/Answer");
    EXPECT_FALSE(journey->Find("RequestRow(Clone)/New"));
}

class PrivacyPage : public HelpDeskJourney,
                    public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(PrivacyPage, ThatCannotBeOpenedShowsItsAddress) {
    const auto& [language, title] = GetParam();
    journey.Start();
    journey.Sdks().device.opener = "no-such-opener";
    // The box shows over the dialog that asks for the terms to be agreed to.
    journey->Click(std::string("SelectLanguage/") + language);
    journey->Click("PolicyDialog/Privacy");
    See("TextCustomDialog/Content", "not-opened-first");
    EXPECT_TRUE(journey->CanTouch("TextCustomDialog/Confirm"));
    journey->Click("TextCustomDialog/Confirm");
    journey->WaitUntilGone("TextCustomDialog");
    journey->Click("PolicyDialog/Confirm");
    journey->WaitUntilGone("PolicyDialog");
    journey->Click("LoginSelection/OtherWay");
    journey->Click("OtherWayLogin/CreateGuestId");
    journey->Click("CreateGuestId/StartGame");
    journey.WaitForLobby();

    journey->Click("HeaderSettingBtn");
    journey->Click("Setting/Policy");
    See("TextCustomDialog/Content", "not-opened");
    EXPECT_TRUE(journey->Shows(title));
    EXPECT_THAT(
        journey->TextOf("TextCustomDialog/Content"),
        testing::HasSubstr(journey.ClientDeployment().addresses.publisherSite + "/legal/privacy-policy/"));
    EXPECT_TRUE(journey.Sdks().device.openedUrls.empty());
    journey->Click("TextCustomDialog/Confirm");
    journey->WaitUntilGone("TextCustomDialog");
    EXPECT_TRUE(journey->CanTouch("Setting/Policy"));

    // With a browser to hand it to, the page just opens.
    journey.Sdks().device.opener.clear();
    journey->Click("Setting/Policy");
    journey->StepSeconds(1);
    EXPECT_FALSE(journey->Find("TextCustomDialog"));
    EXPECT_EQ(journey.Sdks().device.openedUrls.size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(Languages, PrivacyPage,
                         testing::Values(std::pair{"English", "Page not opened"},
                                         std::pair{"Thai", "เปิดหน้าเว็บไม่ได้"},
                                         std::pair{"Japanese", "ページを開けません"}));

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
    EXPECT_FALSE(journey->ShowsWindow("ZenUI"));
    journey->Click("HelpCenter/ArticleRow#1/Open");
    See("HelpCenter/Article/Body", "article");
    EXPECT_THAT(
        journey->TextOf("Article/Body"),
        testing::HasSubstr(std::filesystem::absolute(journey.ServerFolder() / "outbox.txt").string()));
    journey->Click("Article/Back");
    journey->WaitFor("HelpCenter/List");
    journey->Click("HelpCenter/CloseButton");

    // A question asked in this language is answered in it.
    const bool thai = GetParam() == std::string("Thai");
    journey->Click("ZenUI/Requests");
    journey->Type("Requests/Ask/Input", thai ? "แมวของฉันไม่ยอมเตะบอล" : "ネコがボールを蹴りません");
    journey->Click("Requests/Ask/Send");
    See("RequestRow(Clone)/Answer", "asked");
    journey->TestClock().Advance(60);
    journey->Click("Requests/CloseButton");
    journey->Click("ZenUI/Requests");
    journey->WaitFor("RequestRow(Clone)/New");
    See("RequestRow(Clone)/Answer", "answered");
    EXPECT_EQ(journey->TextOf("RequestRow(Clone)/Answer"),
              thai ? "ขอบคุณ! ข้อความของคุณถูกบันทึกไว้ในเครื่องนี้แล้ว"
                   : "ありがとうございます！メッセージはこのコンピューターに保存されました。");
    journey->Click("Requests/CloseButton");
    journey->Click("ZenUI/CloseButton");
    journey->WaitUntilGone("ZenUI");
    EXPECT_TRUE(journey->CanTouch("LoginSelection/OtherWay"));
}

INSTANTIATE_TEST_SUITE_P(Languages, HelpDeskAtTheTitle, testing::Values("Thai", "Japanese"));

}  // namespace
}  // namespace qf
