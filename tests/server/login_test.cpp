#include "engine/io/url.h"
#include "tests/server/served.h"

namespace qf::server {
namespace {

class ServedLogin : public Served {
protected:
    // These endpoints take a form-encoded body, unlike the game's own logins, which the tests send
    // as JSON.
    Json Harvo(const std::string& path, const FormFields& form) {
        return Fetch(server.Origin(), "/harvo/" + path, UrlText::EncodeForm(form)).json;
    }

    /// Has a code mailed, and returns the form that confirms it.
    FormFields AskForCode(const std::string& purpose, const std::string& newPassword = "") {
        // The address is written with a capital here and in lower case in HarvoLogin, so the tests
        // also need the server to ignore its case.
        const Json asked =
            Harvo(purpose + "/email/otp-request", {{"app_id", "qen"}, {"email", "Cat@example.org"}});
        const std::string outbox = ReadFile("outbox.txt");
        // The order of the fields matters: a test below picks the id and the password out by
        // index. The code is the last thing in the outbox, four characters and a line end, so from
        // "1234\n" at the end substr takes "1234". The newest mail must therefore be the last one
        // in the file.
        return {{"id", asked["data"]["id"].Text().value()},
                {"otp", outbox.substr(outbox.size() - 5, 4)},
                {"password", newPassword}};
    }

    std::string Confirm(const std::string& purpose, const FormFields& form) {
        return Harvo(purpose + "/email/otp-confirm", form)["message"].Text().value();
    }

    Json HarvoLogin(const std::string& secret) {
        return Harvo("login/email/password",
                     {{"app_id", "qen"}, {"email", "cat@example.org"}, {"password", secret}});
    }
};

TEST_F(ServedLogin, WrongCredentialsAreRefusedAndSecretsAreNotStored) {
    EXPECT_EQ(LogInAsGuest("wrong").status, 401U);
    // The token is a real one, but it belongs to the game and not to LINE.
    EXPECT_EQ(LogIn("line", {{"line_id", "x"}, {"access_token", token.token}}).status, 401U);
    EXPECT_EQ(LogIn("appleid", {{"token", ""}}).status, 401U);
    EXPECT_EQ(Fetch(server.Origin(), "/api/guest/login", "{{{").status, 400U);

    Client stranger(server.Origin());
    const uint32_t other = server.CreateGuest().userId;
    // The first pair has the right user with a made-up token, the second a real token under
    // another user's id. A token must match the very account it was given to.
    for (const wire::AccessToken& forged :
         {wire::AccessToken{token.user_id, "forged"}, {other, token.token}}) {
        EXPECT_THAT(stranger.Ask(request::LoginWithToken{1, forged}).ids, ElementsAre(reply::Error::KIND.id));
    }
    // After the two refusals this connection is still not logged in, so it may not delete
    // anything.
    EXPECT_THAT(stranger.Ask(request::DeleteAccount{}).ids, ElementsAre(reply::Error::KIND.id));
    EXPECT_EQ(Reconnect(), snapshot);

    // SQLite may still hold recent writes in the write-ahead log, so both files are searched.
    const std::string stored = ReadFile("accounts.sqlite") + ReadFile("accounts.sqlite-wal");
    // Finding a name that is stored proves that the text was really read; without it the two
    // searches below could pass on empty files.
    EXPECT_NE(stored.find("Mochi"), std::string::npos);
    EXPECT_EQ(stored.find(password), std::string::npos);
    EXPECT_EQ(stored.find(token.token), std::string::npos);
}

TEST_F(ServedLogin, TheSocketLogsInTooAndTheLatestConnectionWins) {
    Client second(server.Origin());
    EXPECT_THAT(second.Ask(request::NewUser{2}).ids, ElementsAre(reply::InvalidProtocolVersion::KIND.id));
    EXPECT_NE(second.Ask(request::NewUser{1}).Get<reply::NewUserData>().user_id, token.user_id);
    EXPECT_EQ(second.Ask(request::LoginGuest{1, 0, token.user_id, "wrong"}).Get<reply::ErrorLogin>().err_code,
              "401");

    // The guest login over the socket does not enter the game itself. It answers with a host and a
    // token, and LoginWithToken then uses that token.
    const auto forward = second.Ask(request::LoginGuest{1, 0, token.user_id, password, "", "", 1, 0})
                             .Get<reply::ForwardToFrontend>();
    EXPECT_THAT(forward.host, testing::StartsWith("ws://127.0.0.1:"));
    const wire::UserSetting setting =
        second.Ask(request::LoginWithToken{1, forward.token}).Get<reply::Setting>().setting;
    EXPECT_EQ(setting.lang, 0U);
    EXPECT_EQ(setting.music_mute, 1U);
    // The second connection has just logged in to the same account, so the fixture's first one is
    // no longer served.
    EXPECT_THAT(Ask(request::ChangeMap{"map1"}).ids, ElementsAre(reply::Error::KIND.id));
}

TEST_F(ServedLogin, BoundProvidersLeadToTheAccountUntilItIsDeleted) {
    const Json line = Post("/standin/line/login", {{"channel_id", "1000000035"}, {"account", "tom"}}).json;
    const request::BindLINE bindLine{line["user_id"].Text().value(), line["access_token"].Text().value()};
    EXPECT_EQ(Post("/standin/line/profile", line.Members()).json["display_name"].Text(), "tom");
    // The access token is genuine but was given out for another LINE user, so the binding fails
    // and leaves the account free for the real one below.
    EXPECT_EQ(Ask(request::BindLINE{"another", bindLine.access_token}).Get<reply::DialogCode>().code,
              "bind_failed");
    Ask(bindLine);

    // Google sign-in takes three steps, each fed with the whole answer of the one before: the
    // Google account, the Firebase user, and at last the id token that the server checks.
    const Json google = Post("/standin/google/signin", {{"account", "tom"}}).json;
    const Json firebase = Post("/standin/firebase/signin", google.Members()).json;
    const std::string idToken =
        Post("/standin/firebase/token", firebase.Members()).json["id_token"].Text().value();
    EXPECT_THAT(Ask(request::BindGoogle{firebase["user_id"].Text().value(), idToken})
                    .Get<reply::BindAccountData>()
                    .data,
                ElementsAre(0, 1, 0, 0, 1));

    const Json::Object withLine{{"line_id", bindLine.line_id}, {"access_token", bindLine.access_token}};
    EXPECT_EQ(LogIn("line", withLine).json["token"]["user_id"].Integer(), token.user_id);
    EXPECT_THAT(Ask(request::DeleteAccount{}).ids, ElementsAre(reply::DeleteAccountComplete::KIND.id));
    EXPECT_EQ(LogInAsGuest(password).status, 401U);
    // The deletion removed the binding too, so the same LINE account now starts a new player, with
    // a higher id than the deleted one.
    EXPECT_GT(LogIn("line", withLine).json["token"]["user_id"].Integer(), token.user_id);
}

TEST_F(ServedLogin, HarvoIdRegistersLogsInAndResets) {
    EXPECT_EQ(HarvoLogin("whiskers1")["message"].Text(), "email not exists");
    // The three passwords differ in one respect at a time: "cat1" is too short, "whiskers" is long
    // enough but has no digit, and "whiskers1" passes. Each try uses a code of its own.
    EXPECT_EQ(Confirm("register", AskForCode("register", "cat1")), "short password");
    EXPECT_EQ(Confirm("register", AskForCode("register", "whiskers")), "simple password");
    EXPECT_EQ(Confirm("register", AskForCode("register", "whiskers1")), "ok");
    EXPECT_EQ(HarvoLogin("whiskers2")["message"].Text(), "incorrect password");
    // Keeps the access token of the first password; the last step of the test needs this old one.
    const Json::Object login{{"email", "CAT@example.org"},
                             {"access_token", HarvoLogin("whiskers1")["data"]["access_token"]}};
    EXPECT_EQ(LogIn("harvoid", login).status, 200U);

    // A code is tied to its purpose: using it for a reset fails but does not spend it, so the
    // login still succeeds. That success spends it, and the repeat fails.
    const FormFields once = AskForCode("login", "whiskers3");
    EXPECT_EQ(Confirm("reset-password", once), "otp expired");
    EXPECT_EQ(Confirm("login", once), "ok");
    EXPECT_EQ(Confirm("login", once), "otp expired");

    EXPECT_EQ(Confirm("reset-password", AskForCode("reset-password", "whiskers2")), "ok");
    EXPECT_EQ(HarvoLogin("whiskers2")["message"].Text(), "ok");
    // The password was reset after this token was given out, which ends the token as well.
    EXPECT_EQ(LogIn("harvoid", login).status, 401U);
}

TEST_F(ServedLogin, AMailedCodeEndsWithTimeOrWrongTries) {
    const FormFields late = AskForCode("register", "whiskers1");
    now += 601;
    EXPECT_EQ(Confirm("register", late), "otp expired");

    const FormFields right = AskForCode("register", "whiskers1");
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Confirm("register", {right[0], {"otp", "0000"}, right[2]}), "incorrect otp");
    }
    // Five wrong tries use the code up, so even the right digits now get the same answer as a code
    // that is too old.
    EXPECT_EQ(Confirm("register", right), "otp expired");
}

}  // namespace
}  // namespace qf::server
