// A guest who binds the game account to each provider, signs in with them, and at last deletes the account.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "account/harvo_id/harvo_id.h"
#include "app/game.h"
#include "engine/base/log.h"
#include "net/client/delegate_receiver.h"
#include "services/sign_in/line_login.h"

#include "core/state/services.h"
#include "data/store/user_data.h"
#include "engine/io/prefs.h"
#include "tests/support/journey/journey.h"
#include "ui/kit/buttons/button_manager.h"
#include "ui/kit/buttons/grey_look.h"

namespace qf {
namespace {

constexpr const char* EMAIL = "tofu@example.com";
// The English text. The Japanese journey below has to look for its own wording.
constexpr const char* BOUND = "Your game is linked.";
constexpr const char* PASSWORD = "catnip12";

// Gives the journeys their common steps, and a watch that collects log lines and secrets for a
// search at the end. The steps go through the screens as a player would, so each one expects to
// start on the right screen.
class AccountJourney : public testing::Test {
protected:
    // Read anew on each call, so an id kept before a logout can be compared with the one after the
    // next sign-in.
    int UserId() const { return Utility::CurrentUserData().GetUserId(); }

    void See(std::string_view path, std::string_view picture) {
        journey->WaitFor(path);
        journey->StepSeconds(1);
        journey->Picture(picture);
    }

    void OpenBinding() {
        journey->Click("HeaderSettingBtn");
        journey->Click("Setting/BindAccount");
        journey->WaitFor("BindAccount/Providers");
        journey->StepSeconds(1);
    }

    /// The message of a message dialog, and its confirm button.
    void Dismiss(std::string_view text) {
        // Waits for the text and not just for the dialog, since the same dialog serves for every
        // message. It is also waited away, so the next message cannot be mistaken for this one.
        journey->StepUntil([&] { return journey->Shows(text); });
        journey->Click("TextCustomDialog/Confirm");
        journey->WaitUntilGone("TextCustomDialog");
    }

    void SignInWithStandIn(const std::string& account) {
        journey->Type("SignInPrompt/Account", account);
        journey->Click("SignInPrompt/Confirm");
    }

    void LogOut() {
        journey->Click("HeaderSettingBtn");
        journey->Click("Setting/Logout");
        journey->Click("ConfirmDialog/Confirm");
        journey->WaitFor("LoginSelection");
    }

    // Serves both for binding and for signing in, as both lead to the same page.
    void SignInByCode() {
        journey->WaitFor("PageLoginOtp/Panel");
        journey->Type("PageLoginOtp/Email", EMAIL);
        journey->Click("PageLoginOtp/RequestOtp");
        // The code is fetched only after the page says that it was mailed, so it is not read while
        // the request is still under way.
        journey->StepUntil([&] { return journey->Shows("We mailed a code"); });
        journey->Type("PageLoginOtp/Otp", journey.MailedCode());
        journey->Click("PageLoginOtp/Login");
    }

    /// Hears every log line, the packet trace's included, and every access token that the login server
    /// hands out.
    void StartWatching() {
        // Both subscriptions are tied to the watcher. Watching has to begin before the sign-in,
        // because lines and tokens from earlier are not caught up on.
        Log::Subscribe(&watcher, [this](const LogEntry& entry) { logged.push_back(entry.message); });
        journey.GetGame().GetNetwork().GetReceiver().OnForwardToFrontend.Add(
            &watcher,
            [this](const std::string&, const wire::AccessToken& token) { secrets.insert(token.token); });
    }

    static bool FileHolds(const std::filesystem::path& file, const std::string& text) {
        // Read as bytes, since the files may hold more than text. A file that cannot be opened
        // counts as empty.
        std::ifstream in(file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return bytes.find(text) != std::string::npos;
    }

    /// In the log, in what the collectors were sent, and in the client's files.
    void ExpectNoSecretInTheClear() {
        std::vector<std::filesystem::path> files{journey.ServerFolder() / "activity.log",
                                                 journey.ServerFolder() / "exceptions.log"};
        // The client's folder lies beside the server's, and is walked to the bottom so that each
        // regular file in it is searched.
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(journey.ServerFolder().parent_path() / "client")) {
            if (entry.is_regular_file()) {
                files.push_back(entry.path());
            }
        }
        // Shows that the watch really heard the packet trace. With an empty log, the search below
        // would pass without having looked at anything.
        EXPECT_THAT(logged, testing::Contains(testing::StartsWith("RecvNewUserData(")));
        // The journey puts in at most four itself: the guest password, the LINE token, the chosen
        // password and the HarvoID token. Six can only be reached if the login server's own tokens
        // were caught too.
        EXPECT_GE(secrets.size(), 6U);
        for (const std::string& secret : secrets) {
            SCOPED_TRACE(secret);
            // An empty secret would be found in every line, and a very short one by chance.
            ASSERT_GE(secret.size(), 6U);
            for (const std::string& line : logged) {
                EXPECT_EQ(line.find(secret), std::string::npos) << line;
            }
            for (const std::filesystem::path& file : files) {
                EXPECT_FALSE(FileHolds(file, secret)) << file;
            }
        }
    }

    bool LooksDone(std::string_view button) {
        // A button without a GreyLook counts as not done, the same as one whose look is switched
        // off.
        const Handle<GreyLook> look = journey->Find(button)->GetComponent<GreyLook>();
        return look && look->Enabled();
    }

    bool IsBound(BindAccounts kind) const {
        // The kind's number is its index in the list, and at() throws if the list is shorter than
        // that.
        return Utility::CurrentUserData().GetAllBindAccount().at(static_cast<size_t>(kind));
    }

    Journey journey;
    Lifetime watcher;
    std::vector<std::string> logged;
    std::set<std::string> secrets;
};

TEST_F(AccountJourney, AGuestBindsEachProviderAndReachesTheSameAccountWithEach) {
    journey.Start();
    journey.PassFirstDialogs();
    // Started before the guest is created, so the guest's first token is among the secrets.
    StartWatching();
    journey->Click("LoginSelection/OtherWay");
    journey->Click("OtherWayLogin/CreateGuestId");
    journey->WaitFor("CreateGuestId/StartGame");
    // The password stands only on this page, so it is read before the game starts and the page
    // goes.
    secrets.insert(journey->TextOf("CreateGuestId/Password"));
    journey->Click("CreateGuestId/StartGame");
    journey.WaitForLobby();
    // The id that every later sign-in has to lead back to.
    const int guest = UserId();
    OpenBinding();
    journey->Picture("bind-none");

    journey->Click("Google/Bind");
    // A cancelled sign-in comes first: it must end in a message and leave the button ready for the
    // second try.
    journey->Click("SignInPrompt/Cancel");
    Dismiss("The Google sign-in was cancelled.");
    journey->Click("Google/Bind");
    See("SignInPrompt/Confirm", "sign-in");
    EXPECT_EQ(journey->TextOf("SignInPrompt/Confirm"), "Sign in");
    SignInWithStandIn("Tofu Cat");
    Dismiss(BOUND);
    EXPECT_TRUE(IsBound(BindAccounts::Google));
    EXPECT_TRUE(journey->Find("Google/Status/Bound"));
    EXPECT_TRUE(journey->Find("Google/Bind")->GetComponent<ButtonManager>()->IsInteractable());
    // A bound kind's button greys, and still answers a press.
    EXPECT_TRUE(LooksDone("Google/Bind"));
    // Only the bound kind changes its look. LINE is still open at this point.
    EXPECT_FALSE(LooksDone("Line/Bind"));
    journey->Picture("bind-google");

    journey->Click("Line/Bind");
    SignInWithStandIn("Tofu");
    Dismiss(BOUND);
    secrets.insert(Vusk::LineLogin::GetAccessToken().value());

    journey->Click("HarvoID/Bind");
    // Registration comes before binding here: a first mailed code confirms the address, and a
    // second one, asked for in SignInByCode, signs in.
    journey->WaitFor("PageRegister/Panel");
    journey->Type("PageRegister/Email", EMAIL);
    journey->Click("PageRegister/GetOtp");
    journey->WaitFor("PageRegisterConfirm/Panel");
    journey->Type("PageRegisterConfirm/Otp", journey.MailedCode());
    journey->Type("PageRegisterConfirm/Password", PASSWORD);
    journey->Type("PageRegisterConfirm/ConfirmPassword", PASSWORD);
    secrets.insert(PASSWORD);
    journey->Click("PageRegisterConfirm/Confirm");
    journey->Click("AlertDone/GoToLogin");
    SignInByCode();
    Dismiss(BOUND);
    EXPECT_TRUE(IsBound(BindAccounts::HarvoID));
    journey->Picture("bind-all");
    EXPECT_TRUE(LooksDone("HarvoID/Bind") && LooksDone("Line/Bind") && LooksDone("Google/Bind"));
    // The sign-in made for the binding must not stay behind in the prefs as a stored login.
    EXPECT_FALSE(Prefs::HasKey("userlogin"));

    // Pressing a bound kind again only brings a message, and the binding page closes after it.
    journey->Click("Line/Bind");
    Dismiss("Your game is already linked to LINE.");
    journey->WaitUntilGone("BindAccount/Providers");
    // The settings made way for the binding, so the lobby is back.
    EXPECT_FALSE(journey->Find("Setting"));

    LogOut();
    journey->Click("LoginSelection/HarvoID");
    SignInByCode();
    journey.WaitForLobby();
    EXPECT_EQ(UserId(), guest);
    // Read after a real sign-in with HarvoID, which does store its login, so value() has something
    // to give.
    secrets.insert(Vusk::Auth::Harvo::HARVOID::StoredLogin().value().accessToken);

    LogOut();
    journey->Click("LoginSelection/Google");
    // The name has to be the one that was bound above, as it stands for the provider's account.
    SignInWithStandIn("Tofu Cat");
    journey.WaitForLobby();
    EXPECT_EQ(UserId(), guest);

    LogOut();
    // LINE keeps its sign-in on the phone, so it asks nothing.
    journey->Click("LoginSelection/Line");
    journey.WaitForLobby();
    EXPECT_EQ(UserId(), guest);

    // A second start without a logout, so the client has to find its way to the lobby with what it
    // kept. It comes before the search, so that its log lines and files are covered too.
    journey.Start();
    journey.WaitForLobby();
    EXPECT_EQ(UserId(), guest);
    ExpectNoSecretInTheClear();
}

// Goes the short way to the binding page, by the lobby's own button, and in Japanese, so the
// message is awaited in that language.
TEST_F(AccountJourney, TheLobbyOffersBindingUntilAKindIsBound) {
    journey.StartAsNewGuest("Japanese");
    See("MainMenu/BindAccount", "lobby");
    journey->Click("MainMenu/BindAccount");
    See("BindAccount/Providers", "bind");
    journey->Click("Google/Bind");
    SignInWithStandIn("Kinako");
    journey->StepUntil([&] { return journey->Shows("連携が完了しました。"); });
    journey->StepSeconds(1);
    journey->Picture("bound");
    Dismiss("連携が完了しました。");
    // The button goes at once, without a new start. The second half then shows that it also stays
    // away after one.
    EXPECT_FALSE(journey->Find("MainMenu/BindAccount"));

    journey.Start();
    journey.WaitForLobby();
    // The menu is waited for by another of its buttons. Otherwise the missing button might only
    // mean that the menu was not there yet.
    journey->WaitFor("MainMenu/SinglePlayer");
    EXPECT_FALSE(journey->Find("MainMenu/BindAccount"));
}

TEST_F(AccountJourney, TheAccountIsDeletedOnlyWithTheExactWord) {
    journey.StartAsNewGuest("Thai");
    const int guest = UserId();
    journey->Click("HeaderSettingBtn");
    See("Setting/DeleteAccount", "settings");
    journey->Click("Setting/DeleteAccount");
    See("DeleteAccountDialog", "delete");
    // With nothing typed the button is dead. A wrong word wakes it, and the refusal then comes as
    // a message.
    EXPECT_FALSE(
        journey->Find("DeleteAccountDialog/Confirm")->GetComponent<ButtonManager>()->IsInteractable());
    // Differs from the right word only in its capital letter, so the comparison has to heed case.
    journey->Type("DeleteAccountDialog/Input", "Delete");
    journey->Click("DeleteAccountDialog/Confirm");
    journey->StepUntil([&] { return journey->Shows("พิมพ์ \"delete\" เพื่อยืนยัน"); });
    journey->StepSeconds(1);
    journey->Picture("delete-wrong-word");
    journey->Click("TextCustomDialog/Confirm");
    journey->WaitUntilGone("TextCustomDialog");
    // Still signed in to the same account after the wrong word.
    EXPECT_EQ(UserId(), guest);

    // The dialog has stayed open behind the message, so the word is typed into the same field.
    journey->Type("DeleteAccountDialog/Input", "delete");
    journey->Click("DeleteAccountDialog/Confirm");
    See("TextCustomDialog", "deleted");
    journey->Click("TextCustomDialog/Confirm");
    journey->WaitFor("LoginSelection");

    journey->Click("LoginSelection/OtherWay");
    journey->Click("OtherWayLogin/LoginGuest");
    // The deleted account's id serves as the user name. The password can be anything, since no
    // account should be left for it to fit.
    journey->Type("LoginGuest/Username", std::to_string(guest));
    journey->Type("LoginGuest/Password", "anything");
    journey->Click("LoginGuest/Login");
    // Either dialog counts as the refusal. The journey ends as soon as one of them is there.
    journey->StepUntil([&] { return journey->Find("NoticeDialog") || journey->Find("FetalErrorDialog"); });
}

}  // namespace
}  // namespace qf
