#include <gmock/gmock.h>

#include "engine/base/enum_names.h"
#include "services/sign_in/firebase_auth.h"
#include "services/sign_in/line_login.h"
#include "tests/support/sandbox/sandbox.h"

namespace qf::Vusk {
namespace {

using testing::ElementsAre;

const std::string LINE_LOGIN = "/standin/line/login";
const std::string FIREBASE_SIGN_IN = "/standin/firebase/signin";
const std::string FIREBASE_TOKEN = "/standin/firebase/token";

struct SignInTest : testing::Test, Sandbox {
    SignInTest() {
        AnswerJson(LINE_LOGIN, {{"user_id", "U1"}, {"display_name", "Miso"}, {"access_token", "line-token"}});
        AnswerJson("/standin/line/profile", {{"user_id", "U1"}, {"display_name", "Miso"}});
        AnswerJson("/standin/google/signin", {{"id_token", "g-id"}, {"access_token", "g-access"}});
        AnswerJson(FIREBASE_SIGN_IN,
                   {{"user_id", "F1"}, {"display_name", "Miso Soup"}, {"refresh_token", "r"}});
        AnswerJson(FIREBASE_TOKEN, {{"id_token", "fresh"}});
        // The prompt answers at once with the member's current value, and an empty one means that
        // the player cancelled.
        Sdks().prompts.SignIn = [this](auto, const auto&, const auto& answer) { answer(typedAccount); };
        StartRoutine(Owner::Forever(), FirebaseAuth::Setup());
        Settle();
    }

    std::string WithLine() {
        std::string status;
        // Answers are appended rather than assigned, so a callback that ran twice would show up as
        // "okok".
        LineLogin::Login(Owner::Forever(), [&](const std::string& answer) { status += answer; });
        Settle();
        return status;
    }

    std::string WithFirebase(FirebaseAuth::Provider provider = FirebaseAuth::Provider::Google) {
        std::string summary;
        FirebaseAuth::SignIn(provider, Owner::Forever(),
                             [&](auto result, auto user, const std::string& error) {
                                 summary += fmt::format("{}: {}", EnumName(result),
                                                        user ? user->UserId + " " + user->IdToken : error);
                             });
        Settle();
        return summary;
    }

    std::optional<std::string> typedAccount = "Miso";
};

TEST_F(SignInTest, LineAsksThePlayerOnceAndRemembersTheLoginSealed) {
    EXPECT_EQ(WithLine(), "not ready");
    for (int run = 0; run < 2; ++run) {
        LineLogin::Setup("35", "qen");
        // The token is missing until Login has run, even in the second run, where a login is
        // already stored.
        EXPECT_EQ(LineLogin::GetAccessToken(), std::nullopt);
        EXPECT_EQ(WithLine(), "ok");
        EXPECT_EQ(WithLine(), "ok");
        EXPECT_EQ(LineLogin::GetUserId(), "U1");
        EXPECT_EQ(LineLogin::GetAccessToken(), "line-token");
        Restart();
    }
    // Four logins over two runs ask the player once; the second run goes by what the first one
    // stored.
    EXPECT_THAT(Posts(LINE_LOGIN), ElementsAre(R"({"channel_id":"35","account":"Miso"})"));
    EXPECT_EQ(Posts("/standin/line/profile").size(), 1);
    EXPECT_FALSE(DataFolderHolds("line-token"));
}

TEST_F(SignInTest, LineFailuresBecomeTextKeysAndSoDoesCancelling) {
    LineLogin::Setup("35", "qen");
    remote.AnswerOnce(LINE_LOGIN, {.status = 401});
    EXPECT_EQ(WithLine(), "line_login_authentication_error_occured");
    remote.AnswerOnce(LINE_LOGIN, {.body = "cut", .delivery = FakeRemote::Reply::Delivery::CutMidway});
    EXPECT_EQ(WithLine(), "line_login_network_error_occured");
    typedAccount.reset();
    EXPECT_EQ(WithLine(), "line_callback_intent_is_null");
    EXPECT_FALSE(LineLogin::IsLogin());
}

TEST_F(SignInTest, GoogleEndsInAFreshFirebaseTokenAndAsksAgainAfterSignOut) {
    // "fresh" comes from the token endpoint, so the ID token handed out is Firebase's own and not
    // Google's "g-id".
    EXPECT_EQ(WithFirebase(), "Complete: F1 fresh");
    EXPECT_THAT(Posts(FIREBASE_SIGN_IN), ElementsAre(R"({"id_token":"g-id","access_token":"g-access"})"));

    FirebaseAuth::SignOut();
    // With the prompt now cancelled, a remembered account would still end in Complete. "Canceled:
    // " therefore shows that the player was asked again, and the count of 1 that Firebase was not
    // reached.
    typedAccount.reset();
    EXPECT_EQ(WithFirebase(), "Canceled: ");
    EXPECT_EQ(Posts(FIREBASE_SIGN_IN).size(), 1);
}

TEST_F(SignInTest, EachStepOfGoogleReportsItsOwnFailure) {
    EXPECT_EQ(WithFirebase(FirebaseAuth::Provider::None), "Faulted: Provider None not support");
    for (const std::string& path :
         {std::string("/standin/google/signin"), FIREBASE_SIGN_IN, FIREBASE_TOKEN}) {
        // Each error text is the path of the step that fails, so the summary shows which one
        // stopped the flow. The steps before it get their usual answers.
        remote.AnswerOnce(path, {R"({"error":")" + path + "\"}", 401});
        EXPECT_EQ(WithFirebase(), "Faulted: " + path);
    }
    Sdks().authentication.outcome = sdk::Outcome::Cancelled;
    EXPECT_EQ(WithFirebase(), "Canceled: ");
}

}  // namespace
}  // namespace qf::Vusk
