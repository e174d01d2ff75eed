/*
 * Follows push registration from login to the server and incoming messages back to the game. A
 * registration needs the set-up, a user and a token, and what was last registered is kept in Prefs
 * to decide whether the next login must post again. The tests count the posts, move the clock and
 * edit the stored keys directly, with Restart standing between two runs.
 */
#include <gmock/gmock.h>

#include "engine/io/prefs.h"
#include "services/push/firebase_notification.h"
#include "tests/support/sandbox/sandbox.h"

namespace qf::Vusk {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

const std::string REGISTER = "/v1/register/17/android";
const std::string UNREGISTER = "/v1/unregister/17/android";

struct PushTest : testing::Test, Sandbox {
    PushTest() {
        AnswerJson(REGISTER, {{"status", "ok"}});
        AnswerJson(UNREGISTER, {{"status", "ok"}});
    }

    void SetUpPush() {
        FirebaseNotification::Setup({"17", "client"},
                                    [this](const auto& payload) { payloads.push_back(payload); });
    }

    /// How many registrations a login causes.
    size_t Login(const char* user = "user@1") {
        // Posts add up over the whole test, so the difference is what this one login caused.
        const size_t before = Posts(REGISTER).size();
        FirebaseNotification::RemoteNotifyLogin(user);
        Settle();
        return Posts(REGISTER).size() - before;
    }

    std::vector<RemoteNotification::Payload> payloads;
};

TEST_F(PushTest, RegistersAgainOnlyForANewUserTokenOrAfterThreeHours) {
    EXPECT_EQ(Login(), 0) << "before the set-up";
    SetUpPush();
    EXPECT_EQ(Login(), 1) << "the token comes after the login";
    const std::string token = Prefs::GetString("_rntk");
    EXPECT_THAT(Posts(REGISTER), ElementsAre(R"({"token":"client","u":"user@1","d":")" + token + "\"}"));
    // The token can be read through Prefs, yet its plain text is not found in the data folder.
    EXPECT_FALSE(DataFolderHolds(token));

    Restart();
    SetUpPush();
    // The limit itself does not count as expired: at 10800 seconds nothing is posted, and at 10801
    // a registration follows. The restart before it shows that the time outlives a run.
    clock->Advance(10800);
    EXPECT_EQ(Login(), 0);
    clock->Advance(1);
    EXPECT_EQ(Login(), 1);
    // This puts the present 10801 seconds before the last registration. A time that lies in the
    // future counts as expired, or a clock set back would hold registrations up.
    clock->start -= std::chrono::seconds(10801);
    EXPECT_EQ(Login(), 1) << "the clock was set back";
    EXPECT_EQ(Login("user@2"), 1);
    Sdks().messaging.RenewToken();
    EXPECT_EQ(Login("user@2"), 1);
    // Text that is not a number in place of the stored time leads to a new registration too.
    Prefs::SetString("_rnti", "soon");
    EXPECT_EQ(Login("user@2"), 1);
}

TEST_F(PushTest, AFailedRegistrationIsLoggedAndStoresNothing) {
    SetUpPush();
    // Four ways to fail: the body is cut off, the HTTP status is 500 although the body says "ok",
    // the status is "full", and the body is not JSON, which leaves the status in the last message
    // empty.
    remote.AnswerOnce(REGISTER, {.body = "cut", .delivery = FakeRemote::Reply::Delivery::CutMidway});
    remote.AnswerOnce(REGISTER, {R"({"status":"ok"})", 500});
    remote.AnswerOnce(REGISTER, {R"({"status":"full"})"});
    remote.AnswerOnce(REGISTER, {"<html>"});
    for (int attempt = 0; attempt < 4; ++attempt) {
        EXPECT_EQ(Login(), 1);
        EXPECT_FALSE(Prefs::HasKey("_rnur"));
    }
    EXPECT_THAT(
        Logged(LogType::Error),
        ElementsAre("FCM registration network error", StartsWith("FCM registration http error (500, "),
                    "FCM registration status failed (full)", "FCM registration status failed ()"));
}

TEST_F(PushTest, AMarkedPairIsWithdrawnAtEachStartUntilTheServerAgrees) {
    Prefs::SetInt("_rnurn", 1);
    Prefs::SetString("_rnuru", "user@9");
    Prefs::SetString("_rnurt", "old");
    remote.AnswerOnce(UNREGISTER, {.status = 503});
    // Three starts make two posts: the 503 keeps the pair, the second answer removes it, and the
    // third start finds nothing to send.
    for (int start = 0; start < 3; ++start) {
        Restart();
        SetUpPush();
        Settle();
    }
    const std::string body = R"({"token":"client","u":"user@9","d":"old"})";
    EXPECT_THAT(Posts(UNREGISTER), ElementsAre(body, body));
    EXPECT_FALSE(Prefs::HasKey("_rnurt"));
}

TEST_F(PushTest, EveryNotificationIsForwardedAndOpenedOnesOpenTheirLink) {
    SetUpPush();
    Settle();
    // The flag tells whether the player opened the message. This one is forwarded without its link
    // being opened, and the "gift" one is opened but has no link.
    Sdks().messaging.Deliver({{{"url", "https://unopened.example"}}, false});
    Sdks().messaging.Deliver({{{"url", "https://opened.example"}}, true});
    Sdks().messaging.Deliver({{{"gift", "fish"}}, true});
    Sdks().notifications.Deliver(R"({"url": "https://native.example", "count": 2})");
    Settle();

    EXPECT_THAT(Sdks().device.openedUrls, ElementsAre("https://opened.example", "https://native.example"));
    ASSERT_EQ(payloads.size(), 4);
    // The number 2 from the JSON arrives as the text "2".
    EXPECT_EQ(std::get<RemoteNotification::AndroidForwardPayload>(payloads[3]).data.at("count"), "2");
}

}  // namespace
}  // namespace qf::Vusk
