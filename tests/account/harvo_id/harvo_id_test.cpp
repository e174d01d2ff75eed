/*
 * Tests the account client at two levels. The API tests send single operations to a scripted
 * server and check the forms posted and the results read from the replies. The facade tests run on
 * a game stage, where they check the stored login and work the pages by typing and clicking.
 * Request ids are static members of HARVOID and outlive a test, so the test that sets one by hand
 * clears it before and after.
 */
#include "account/harvo_id/harvo_id.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/io/prefs.h"
#include "platform/deployment/deployment.h"
#include "tests/support/fake_remote/fake_remote.h"
#include "tests/support/game_stage/game_stage.h"
#include "tests/support/sandbox/sandbox.h"

namespace qf::Vusk::Auth::Harvo {
namespace {

using testing::ElementsAre;

// In seconds, 90000, the unit in which a login's remaining time is given.
constexpr int64_t HOURS_25 = 25 * 3600;

class HarvoApiTest : public testing::Test {
protected:
    // Runs an operation that takes just an address, and returns its result. The callback writes to
    // a local variable, so the answer has to arrive during Settle; if none came, value() throws
    // and the test fails.
    template <class T>
    T Heard(void (API::*operation)(Owner, const std::string&, API::Callback<T>) const) {
        std::optional<T> heard;
        (api.*operation)(Owner::Forever(), "mochi@example.com", [&](const T& result) { heard = result; });
        sandbox.Settle();
        return heard.value();
    }

    Sandbox sandbox;
    API api{"qen"};
};

TEST_F(HarvoApiTest, BadRepliesNeverCountAsSuccess) {
    // A result is "ok" only with a textual id in `data`. The first row shows that a good reply
    // gets through. A server's error message wins even when an id comes with it, and a number such
    // as 7 is no id. The last row has a good body and status 200, but the broken transfer alone
    // makes it a network error.
    const struct {
        unsigned status;
        const char* body;
        FakeRemote::Reply::Delivery delivery;
        const char *expectedStatus, *expectedId;
    } cases[]{
        {200, R"({"status":"ok","message":"email exists","data":{"id":"r1"}})", {}, "ok", "r1"},
        {400, R"({"status":"error","message":"email exists"})", {}, "email exists", ""},
        {400, R"({"message":"email exists","data":{"id":"r2"}})", {}, "email exists", "r2"},
        {200, R"({"status":"ok","message":"ok"})", {}, "invalid reply", ""},
        {200, R"({"data":{"id":7}})", {}, "invalid reply", ""},
        {200, "<html>maintenance</html>", {}, "invalid reply", ""},
        {500, "", {}, "invalid reply", ""},
        {502, R"({"error":"bad gateway"})", {}, "invalid reply", ""},
        {200, R"({"data":{"id":"r3"}})", FakeRemote::Reply::Delivery::CutMidway, "network error", ""},
    };
    for (const auto& [status, body, delivery, expectedStatus, expectedId] : cases) {
        // Adds the body to a failure's message, since the rows share the same checks.
        SCOPED_TRACE(body);
        sandbox.remote.AnswerOnce("/harvo/register/email/otp-request",
                                  {.body = body, .status = status, .delivery = delivery});
        const API::OtpRequestResult result = Heard(&API::Register);
        EXPECT_EQ(result.status, expectedStatus);
        EXPECT_EQ(result.requestId, expectedId);
    }
}

TEST_F(HarvoApiTest, ATokenNeedsBothItsValues) {
    // A lifetime sent as the text "600" counts as missing and reads as 0. In the third row the 600
    // is still read although the token is absent, so it is the status that tells whether a login
    // is usable.
    const struct {
        const char *data, *expectedStatus;
        int64_t expiresIn;
    } cases[]{
        {R"({"access_token":"t","expires_in":600})", "ok", 600},
        {R"({"access_token":"t"})", "invalid reply", 0},
        {R"({"expires_in":600})", "invalid reply", 600},
        {R"({"access_token":"t","expires_in":"600"})", "invalid reply", 0},
    };
    for (const auto& [data, expectedStatus, expiresIn] : cases) {
        SCOPED_TRACE(data);
        // The doubled braces are literal ones for fmt, and the single pair takes the row, so the
        // first body is {"data":{"access_token":"t","expires_in":600}}.
        sandbox.remote.AnswerOnce("/harvo/login/email/otp-confirm",
                                  {.body = fmt::format(R"({{"data":{}}})", data)});
        std::optional<API::LoginTokenResult> heard;
        api.LoginWithOtpConfirm(Owner::Forever(), "r1", "AB12", [&](const auto& result) { heard = result; });
        sandbox.Settle();
        EXPECT_EQ(heard.value().status, expectedStatus);
        EXPECT_EQ(heard.value().expiresIn, expiresIn);
    }
}

// Values are percent-encoded: "pw 1&2" becomes pw%201%262, so its ampersand can't start a new
// field. The app id goes only with the password login and the request for a login code.
TEST_F(HarvoApiTest, EachOperationPostsItsOwnForm) {
    // No replies are scripted here, as only what was sent matters.
    const auto ignore = [](const auto&) {};
    api.Register(Owner::Forever(), "a@b.c", ignore);
    api.RegisterConfirm(Owner::Forever(), "r1", "AB12", "pw 1&2", ignore);
    api.LoginWithPassword(Owner::Forever(), "a@b.c", "pw", ignore);
    api.LoginWithOtp(Owner::Forever(), "a@b.c", ignore);
    api.LoginWithOtpConfirm(Owner::Forever(), "r2", "CD34", ignore);
    api.ResetPasswordWithOtp(Owner::Forever(), "a@b.c", ignore);
    api.ResetPasswordWithOtpConfirm(Owner::Forever(), "r3", "EF56", "new", ignore);
    sandbox.Settle();

    EXPECT_THAT(sandbox.Posts("/harvo/register/email/otp-request"), ElementsAre("email=a%40b.c"));
    EXPECT_THAT(sandbox.Posts("/harvo/register/email/otp-confirm"),
                ElementsAre("id=r1&otp=AB12&password=pw%201%262"));
    EXPECT_THAT(sandbox.Posts("/harvo/login/email/password"),
                ElementsAre("app_id=qen&email=a%40b.c&password=pw"));
    EXPECT_THAT(sandbox.Posts("/harvo/login/email/otp-request"), ElementsAre("app_id=qen&email=a%40b.c"));
    EXPECT_THAT(sandbox.Posts("/harvo/login/email/otp-confirm"), ElementsAre("id=r2&otp=CD34"));
    EXPECT_THAT(sandbox.Posts("/harvo/reset-password/email/otp-request"), ElementsAre("email=a%40b.c"));
    EXPECT_THAT(sandbox.Posts("/harvo/reset-password/email/otp-confirm"),
                ElementsAre("id=r3&otp=EF56&password=new"));
}

TEST_F(HarvoApiTest, NoServerGivesANetworkErrorAndNoData) {
    // Points at a local port where no server is expected, so the request fails without leaving the
    // machine.
    const API nowhere("http://127.0.0.1:1/harvo", "qen");
    std::optional<API::LoginTokenResult> heard;
    nowhere.LoginWithPassword(Owner::Forever(), "a@b.c", "pw", [&](const auto& result) { heard = result; });
    sandbox.Settle();
    EXPECT_EQ(heard.value().status, "network error");
    EXPECT_FALSE(heard.value().IsAnswered());
    EXPECT_EQ(heard.value().accessToken, "");
}

class HarvoFacadeTest : public testing::Test {
protected:
    GameStage stage;
};

TEST_F(HarvoFacadeTest, AStoredLoginIsReusedOnlyWithMoreThan25HoursLeft) {
    EXPECT_FALSE(HARVOID::IsLoggedIn());
    // Logging out has to work with nothing stored as well.
    HARVOID::Logout();

    // The limit itself is refused: 90000 seconds left is too few and 90001 is enough. One second
    // later the same login is down to 90000 and is refused again.
    Helper::SaveLoginData({HARVOID::StatusOK, "t", HOURS_25, "a@b.c"});
    EXPECT_FALSE(HARVOID::IsLoggedIn());
    Helper::SaveLoginData({HARVOID::StatusOK, "t", HOURS_25 + 1, "a@b.c"});
    EXPECT_TRUE(HARVOID::IsLoggedIn());
    stage.TestClock().Advance(1);
    EXPECT_FALSE(HARVOID::IsLoggedIn());
    // A login that is too old is only passed over; it stays in the prefs until Logout removes it.
    EXPECT_TRUE(Prefs::HasKey(HARVOID::USER_LOGIN));

    HARVOID::Logout();
    EXPECT_FALSE(Prefs::HasKey(HARVOID::USER_LOGIN));

    // A stored text that can't be read counts as no login.
    Prefs::SetString(HARVOID::USER_LOGIN, "not a login");
    EXPECT_FALSE(HARVOID::IsLoggedIn());
}

TEST_F(HarvoFacadeTest, AFreshStoredLoginAnswersAtOnceWithoutPages) {
    // Three days are 259200 seconds, well above the limit of 90000.
    Helper::SaveLoginData({HARVOID::StatusOK, "secret-token", 3 * 86400, "a@b.c"});

    std::optional<HARVOID::LoginResult> heard;
    HARVOID::Login("qen", [&](const HARVOID::LoginResult& result) { heard = result; });
    // Checked before the stage makes a step, so the callback must have run inside Login.
    ASSERT_TRUE(heard.has_value());
    EXPECT_EQ(heard->status, "ok");
    EXPECT_EQ(heard->accessToken, "secret-token");
    EXPECT_FALSE(HARVOID::GetInstance());
    // Gives a page that was wrongly asked for the time to appear; the search then covers inactive
    // nodes too.
    stage.Step();
    EXPECT_FALSE(World::Current().FindComponent<HARVOID>(Inactive::Include));
}

TEST_F(HarvoFacadeTest, TheOtpLoginNeedsFourCharactersAndARequestOfThisRun) {
    HARVOID::LoginrequestId.clear();
    HARVOID::Login("qen", {});
    stage.WaitFor("PageLoginOtp/Panel");
    // Five characters go in, and the field keeps the first four in capitals.
    stage.Type("PageLoginOtp/Otp", "ab12c");
    EXPECT_EQ(stage.Find("PageLoginOtp/Otp")->GetComponent<TextField>()->GetText(), "AB12");
    stage.Type("PageLoginOtp/Email", "a@b.c");
    const auto login = stage.Find("PageLoginOtp/Login")->GetComponent<ButtonManager>();
    // Code and address are both filled in, so only the missing request id can be holding the
    // button back.
    EXPECT_FALSE(login->IsInteractable());

    HARVOID::LoginrequestId = "r1";
    // The id was set from outside the page, so a further edit gives the page an occasion to look
    // at it.
    stage.Type("PageLoginOtp/Otp", "CD34");
    EXPECT_TRUE(login->IsInteractable());
    HARVOID::LoginrequestId.clear();
}

// Opens the registration page against a fake server of its own and collects each status that the
// caller hears.
class HarvoPagesTest : public HarvoFacadeTest {
protected:
    HarvoPagesTest() {
        Deployment deployment = Deployment::Load("config/deployment.yaml");
        // The address has to be in use before Register opens the page, so that the page's requests
        // reach the fake server.
        deployment.PointAt(remote.Url());
        Deployment::Use(deployment);
        HARVOID::Register("qen",
                          [this](const HARVOID::LoginResult& result) { heard.push_back(result.status); });
        stage.WaitFor("PageRegister/Panel");
    }

    std::string Label(std::string_view path) { return stage.TextOf(path); }

    FakeRemote remote;
    std::vector<std::string> heard;
};

TEST_F(HarvoPagesTest, AnExpiredCodeLeadsBackToTheAddressAndTheCooldownCountsDown) {
    remote.Answer("/harvo/register/email/otp-request", {.body = R"({"data":{"id":"r1"}})"});
    remote.Answer("/harvo/register/email/otp-confirm",
                  {.body = R"({"message":"otp expired"})", .status = 400});
    // Typed with spaces and capitals, to show that the address is trimmed and put in lower case
    // before it is sent.
    stage.Type("PageRegister/Email", " Mochi@Example.com ");
    stage.Click("PageRegister/GetOtp");
    stage.WaitFor("PageRegisterConfirm/Panel");
    ASSERT_EQ(remote.Requests("/harvo/register/email/otp-request").size(), 1U);
    EXPECT_EQ(remote.Requests("/harvo/register/email/otp-request")[0].body, "email=mochi%40example.com");
    EXPECT_EQ(HARVOID::RegisterrequestId, "r1");

    // After 1.5 seconds the label shows 28 and the button is off. Another 29 seconds, 30.5 in all,
    // take it past the end of the cooldown.
    stage.StepSeconds(1.5F);
    EXPECT_EQ(Label("PageRegisterConfirm/RequestOtp/Label"), "Wait 28s");
    EXPECT_FALSE(
        stage.Find("PageRegisterConfirm/RequestOtp")->GetComponent<ButtonManager>()->IsInteractable());
    stage.StepSeconds(29);
    EXPECT_EQ(Label("PageRegisterConfirm/RequestOtp/Label"), "New code");
    EXPECT_TRUE(
        stage.Find("PageRegisterConfirm/RequestOtp")->GetComponent<ButtonManager>()->IsInteractable());

    // The form is filled in completely with matching passwords, so that it is the server's reply
    // that turns it down.
    stage.Type("PageRegisterConfirm/Otp", "AB12");
    stage.Type("PageRegisterConfirm/Password", "catnip12");
    stage.Type("PageRegisterConfirm/ConfirmPassword", "catnip12");
    stage.Click("PageRegisterConfirm/Confirm");
    stage.WaitFor("PageRegister/EmailStatusText");
    EXPECT_EQ(Label("PageRegister/EmailStatusText"), "The code has expired. Please ask for a new one.");
    // The id of the expired request is forgotten, and the caller hears nothing yet because the
    // registration is still open.
    EXPECT_EQ(HARVOID::RegisterrequestId, "");
    EXPECT_THAT(heard, testing::IsEmpty());

    stage.Click("PageRegister/XButton");
    // Closing the page ends the registration, and this is the one status reported in the whole
    // run.
    EXPECT_THAT(heard, ElementsAre("cancel"));
}

}  // namespace
}  // namespace qf::Vusk::Auth::Harvo
