/*
 * Drives LoginController against a fake remote and checks what it posts, which events it raises
 * and what it leaves in the prefs. A test sets the remote's reply, calls the controller and lets
 * Settle finish the exchange; the fixture's handlers turn the events into lines in `heard`. The
 * looped cases share that list, so each empties it with std::exchange while checking it.
 */
#include "account/login/login_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/saved_data/serialize.h"
#include "engine/io/prefs.h"
#include "tests/support/sandbox/sandbox.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

// Members are built in declaration order before the constructor body runs, so the handlers attach
// to a receiver that already exists. The 3 given to the controller is the suffix of its prefs
// keys, as in USER_LOGIN_3.
class LoginControllerTest : public testing::Test {
protected:
    LoginControllerTest() {
        receiver.OnErrorLogin.Add(
            &login, [this](const std::string& code, const std::string&) { heard.push_back(code); });
        receiver.OnNewUserData.Add(&login,
                                   [this](uint32_t, const std::string&) { heard.push_back("new guest"); });
        receiver.OnForwardToFrontend.Add(
            &login, [this](const std::string& host, const wire::AccessToken& token) {
                heard.push_back(fmt::format("{} {} {}", host, token.user_id, token.token));
            });
    }

    Sandbox sandbox;
    GameNetwork network{Node::Create("Game")->AddComponent<Component>(), {}};
    DelegateReceiver& receiver = network.GetReceiver();
    LoginController login{network, {sandbox.remote.Url()}, 3, receiver};
    std::vector<std::string> heard;
};

TEST_F(LoginControllerTest, EachStoredKindPostsItsOwnBody) {
    const struct {
        const char *code, *path, *credentials, *tail;
    } cases[]{
        {"gt", "/api/guest/login", R"("user_id":12,"password":"pw")", "}"},
        {"ln", "/api/line/login", R"("line_id":"12","access_token":"pw")", "}"},
        {"ap", "/api/appleid/login", R"("token":"12")", "}"},
        {"g2", "/api/harvoid/login", R"("email":"12","access_token":"pw")", R"(,"app_id":"qen"})"},
        {"gg", "/api/google/login", R"("google_id":"12","access_token":"pw")", "}"},
    };
    for (const auto& [code, path, credentials, tail] : cases) {
        sandbox.remote.Answer(path, {.body = R"({"host":"ws://a","token":{"user_id":12,"token":"t"}})"});
        login.DoSaveCurrentUserLogin(UserLogin{code, "12", "pw"});
        login.LoginWithCurrentUser();
        sandbox.Settle();

        const std::string body = sandbox.Posts(path).at(0);
        // Doubled braces in the format string yield one. The guest kind sends the stored text "12"
        // as a bare number; the other kinds keep it quoted.
        EXPECT_THAT(body, StartsWith(fmt::format(R"({{"version":1,"platform":0,{},"client":)", credentials)));
        EXPECT_THAT(body, EndsWith(fmt::format(R"("force_mute":255,"force_lang":255{})", tail)));
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("ws://a 12 t"));
    }
}

TEST_F(LoginControllerTest, BadRepliesAreLoginErrors) {
    // A 401 is reported as the bare number, a 201 with a prefix. The fourth body lacks a password
    // and the token's own text, the fifth a host and an outer user_id.
    const std::pair<FakeRemote::Reply, const char*> cases[]{
        {{.status = 401}, "401"},
        {{.status = 201}, "http201"},
        {{.body = "<html>"}, "invalid_reply"},
        {{.body = R"({"user_id":7,"host":"ws://a","token":{"user_id":7}})"}, "invalid_reply"},
        {{.body = R"({"password":"p","token":{"user_id":7,"token":"t"}})"}, "invalid_reply"},
    };
    for (const auto& [reply, code] : cases) {
        sandbox.remote.Answer("/api/guest/create", reply);
        sandbox.remote.Answer("/api/guest/login", reply);
        login.NewGuestAccount();
        login.Login(LoginType::Guest, "7", "pw", {});
        sandbox.Settle();
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre(code, code)) << reply.body;
    }
}

TEST_F(LoginControllerTest, ALoginIsStoredSealedAndOnlyWhenAsked) {
    login.DoSaveCurrentUserLogin(UserLogin{"gt", "7", "whiskers"});
    // The search looks through files, so the prefs are written out first.
    Prefs::Save();
    EXPECT_FALSE(sandbox.DataFolderHolds(Vusk::Serialize::Encode(login.GetCurrentUserLogin().value())));
    EXPECT_FALSE(sandbox.DataFolderHolds(Vusk::Serialize::Encode(login.DoGetGuestUserLogin().value())));

    // Logging in leaves the stored login alone; the save without an argument below then puts this
    // Line login in its place.
    login.Login(LoginType::Line, "U1", "token", {});
    sandbox.Settle();
    EXPECT_EQ(login.GetCurrentUserLogin()->password, "whiskers");

    login.DoSaveCurrentUserLogin();
    EXPECT_EQ(Prefs::GetString("LAST_LOGIN_TYPE_3"), "ln");
    EXPECT_FALSE(login.DoGetGuestUserLogin());

    // AlreadyLogin needs a readable stored login, while IsLoggedin still holds for the login made
    // above.
    Prefs::SetString("USER_LOGIN_3", "damaged!");
    EXPECT_FALSE(login.AlreadyLogin());
    EXPECT_TRUE(login.IsLoggedin());
}

}  // namespace
}  // namespace qf
