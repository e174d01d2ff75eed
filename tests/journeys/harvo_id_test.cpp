// A player with an e-mail address: a new Harvo ID, a new password, and the logins by password and by code.
#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/io/prefs.h"
#include "tests/support/journey/journey.h"

namespace qf {
namespace {

// The trimmed, lower-case form of what AskToRegister types. Logging in with it shows that both
// spellings lead to one account.
constexpr const char* EMAIL = "mochi@example.com";

// The helpers build on one another: OpenLogin ends on the page for login by code, where
// AskToRegister and Register begin. Register comes back to that page, so a test can go on from
// there.
class HarvoIdJourney : public testing::Test {
protected:
    void OpenLogin(std::string_view language = "English") {
        journey.Start();
        journey.PassFirstDialogs(language);
        journey->WaitFor("LoginSelection/HarvoID");
        journey->StepSeconds(1);
        journey->Picture("title");
        journey->Click("LoginSelection/HarvoID");
        Reach("PageLoginOtp", "login-code-empty");
    }

    /// Waits until the panel of a page is on screen.
    void Reach(std::string_view page, std::string_view picture = {}) {
        journey->WaitFor(std::string(page) + "/Panel");
        // Without a picture name, the page is neither given time to settle nor measured.
        if (!picture.empty()) {
            journey->StepSeconds(1);
            journey->Picture(picture);
            // Alerts, such as AlertDone, are pictured but not measured, as their names don't start
            // with "Page".
            if (page.starts_with("Page")) {
                ExpectSnug(page);
            }
        }
    }

    /// A page's panel (not an alert's) is as tall as its controls: neither below the title nor below the last
    /// control is there a band of nothing taller than a field.
    void ExpectSnug(std::string_view page) {
        const Handle<Node> frame = journey->Find(std::string(page) + "/Panel/Frame");
        // A failed ASSERT leaves this helper alone, not the test that called it; it keeps the null
        // frame from being used below.
        ASSERT_TRUE(frame) << page;
        // Both start beyond any real position, so the first active control replaces them. A body
        // with no active control keeps them, and the huge gaps then fail both checks.
        float top = -1e9F;
        float bottom = 1e9F;
        for (const Handle<Node>& control : frame->Find("Body")->Children()) {
            if (control->IsActive()) {
                top = std::max(top, control->WorldRect().Max().y);
                bottom = std::min(bottom, control->WorldRect().min.y);
            }
        }
        // Dividing by the scale gives gaps in the frame's own units, whatever the screen's size:
        // 60 on screen at a scale of 0.5 is 120, which is more than a field's 88 and fails.
        const float unit = frame->WorldScale().y;
        const float field = 88;
        EXPECT_LT((frame->Find("Title")->WorldRect().min.y - top) / unit, field) << page << " above";
        EXPECT_LT((bottom - frame->WorldRect().min.y) / unit, field) << page << " below";
    }

    void ShowsText(std::string_view text) {
        journey->StepUntil([&] { return journey->Shows(text); });
    }

    /// From the OTP login page to the code and the new password.
    void AskToRegister() {
        journey->Click("PageLoginOtp/Register");
        Reach("PageRegister", "register");
        journey->Type("PageRegister/Email", "  Mochi@Example.COM ");
        journey->Click("PageRegister/GetOtp");
        Reach("PageRegisterConfirm", "register-code");
    }

    // Creates the account but doesn't log in. The code is read only after the confirming page has
    // appeared, when it has been asked for.
    void Register(const std::string& password) {
        AskToRegister();
        journey->Type("PageRegisterConfirm/Otp", journey.MailedCode());
        journey->Type("PageRegisterConfirm/Password", password);
        journey->Type("PageRegisterConfirm/ConfirmPassword", password);
        journey->Click("PageRegisterConfirm/Confirm");
        Reach("AlertDone", "registered");
        journey->Click("AlertDone/GoToLogin");
        Reach("PageLoginOtp");
    }

    Journey journey;
};

TEST_F(HarvoIdJourney, ANewIdGetsANewPasswordAndLogsInByCodeAndStaysLoggedIn) {
    OpenLogin();
    Register("catnip12");

    journey->Click("PageLoginOtp/WithPassword");
    Reach("PageLoginPassword");
    journey->Type("PageLoginPassword/Email", EMAIL);
    // One digit off the registered password, with the right address, so the password alone is at
    // fault.
    journey->Type("PageLoginPassword/Password", "catnip13");
    journey->Click("PageLoginPassword/Login");
    ShowsText("The e-mail address or the password is wrong.");
    journey->Picture("login-password-wrong");

    journey->Click("PageLoginPassword/Forgot");
    Reach("PageReset");
    journey->Type("PageReset/Email", EMAIL);
    journey->Click("PageReset/GetOtp");
    Reach("PageResetConfirm");
    journey->Type("PageResetConfirm/Otp", "zzzz");
    journey->Type("PageResetConfirm/Password", "tuna2024");
    // Differs by its capital T alone, so the comparison has to heed case. The code is wrong as
    // well, yet the differing passwords are reported first.
    journey->Type("PageResetConfirm/ConfirmPassword", "Tuna2024");
    journey->Click("PageResetConfirm/Confirm");
    ShowsText("The two passwords differ.");
    // Only the field at fault is typed again; the others must keep their text after a refused
    // attempt.
    journey->Type("PageResetConfirm/ConfirmPassword", "tuna2024");
    journey->Click("PageResetConfirm/Confirm");
    ShowsText("That code is not right.");
    journey->Picture("reset-wrong-code");
    // Read afresh, since registering, resetting and logging in each ask for a code of their own.
    journey->Type("PageResetConfirm/Otp", journey.MailedCode());
    journey->Click("PageResetConfirm/Confirm");
    Reach("AlertDone");
    EXPECT_TRUE(journey->Shows("Password changed!"));
    journey->Click("AlertDone/GoToLogin");
    Reach("PageLoginOtp");

    journey->Type("PageLoginOtp/Email", EMAIL);
    journey->Click("PageLoginOtp/RequestOtp");
    ShowsText("We mailed a code to mochi@example.com.");
    journey->StepSeconds(1.5F);
    // Any value from 20 to 29 passes, so the check doesn't hang on the exact second.
    EXPECT_THAT(journey->TextOf("PageLoginOtp/RequestOtp/Label"), testing::MatchesRegex("Wait 2[0-9]s"));
    journey->Type("PageLoginOtp/Otp", journey.MailedCode());
    journey->Picture("login-code-sent");
    journey->Click("PageLoginOtp/Login");
    journey.WaitForLobby();
    EXPECT_EQ(Prefs::GetString("LoginType"), "g2");
    EXPECT_EQ(Prefs::GetString("LoginID"), EMAIL);

    // Starts again on the same journey and touches no login page: the lobby must come from the
    // remembered login.
    journey.Start();
    journey.WaitForLobby();
}

TEST_F(HarvoIdJourney, TheCloseButtonCancelsAndNoServiceShowsTheConnectionAlert) {
    OpenLogin();
    journey->Click("PageLoginOtp/XButton");
    journey->WaitUntilGone("HARVOID");
    EXPECT_TRUE(journey->CanTouch("LoginSelection/OtherWay"));

    journey->Click("LoginSelection/HarvoID");
    Reach("PageLoginOtp");
    // Stopped once the page is open, so asking for the code is what meets the missing server.
    journey.StopServer();
    journey->Type("PageLoginOtp/Email", EMAIL);
    journey->Click("PageLoginOtp/RequestOtp");
    Reach("AlertInternet", "no-connection");
    journey->Click("AlertInternet/OK");
    // OK closes the whole login window, not just the alert, and the title can be touched again.
    journey->WaitUntilGone("HARVOID");
    EXPECT_TRUE(journey->CanTouch("LoginSelection/HarvoID"));
}

// Takes its parameter through WithParamInterface because the fixture is already a testing::Test;
// TestWithParam would bring in that base a second time.
class HarvoIdPages : public HarvoIdJourney, public testing::WithParamInterface<std::string_view> {};

TEST_P(HarvoIdPages, EveryPageReadsInTheChosenLanguage) {
    OpenLogin(GetParam());
    journey->Type("PageLoginOtp/Email", EMAIL);
    journey->Click("PageLoginOtp/RequestOtp");
    // Nobody has registered this address yet. The wait is for the status line itself, not its
    // words, which differ by language.
    journey->WaitFor("PageLoginOtp/EmailStatusText");
    journey->StepSeconds(1);
    journey->Picture("login-code-unknown");

    journey->Click("PageLoginOtp/WithPassword");
    Reach("PageLoginPassword", "login-password");
    journey->Click("PageLoginPassword/Forgot");
    Reach("PageReset", "reset");
    // AskToRegister begins on the page for login by code, so the test has to return there first.
    journey->Click("PageReset/Back");
    Reach("PageLoginOtp");
    AskToRegister();
    journey->Type("PageRegisterConfirm/Otp", journey.MailedCode());
    // The same text goes into both fields, so the refusal is about the password itself and not
    // about a difference.
    journey->Type("PageRegisterConfirm/Password", "short");
    journey->Type("PageRegisterConfirm/ConfirmPassword", "short");
    journey->Click("PageRegisterConfirm/Confirm");
    journey->WaitFor("PageRegisterConfirm/PasswordStatusText");
    journey->StepSeconds(1);
    journey->Picture("register-short-password");
}

// English is pictured by the tests above, through OpenLogin's default. With no name generator the
// cases are numbered: 0 is Thai, 1 is Japanese.
INSTANTIATE_TEST_SUITE_P(Languages, HarvoIdPages, testing::Values("Thai", "Japanese"));

}  // namespace
}  // namespace qf
