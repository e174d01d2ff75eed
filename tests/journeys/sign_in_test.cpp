// Signing in at the title with each provider: cancelled, failed, and at last through to a new account.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/state/services.h"
#include "data/store/user_data.h"
#include "engine/io/prefs.h"
#include "tests/support/journey/journey.h"

namespace qf {
namespace {

class SignInJourney : public testing::TestWithParam<std::string_view> {
protected:
    sdk::Outcome& Outcome() {
        return GetParam() == "Line" ? journey.Sdks().line.outcome : journey.Sdks().google.outcome;
    }

    /// The notice that the attempt ended in, closed again.
    std::string Notice() {
        journey->WaitFor("NoticeDialog/Content");
        journey->StepSeconds(1);
        const std::string text = journey->TextOf("NoticeDialog/Content");
        journey->Click("NoticeDialog/CloseButton");
        journey->WaitUntilGone("NoticeDialog");
        return text;
    }

    Journey journey;
};

TEST_P(SignInJourney, ACancelOrAFailureLeavesTheTitleAndASignInMakesAnAccount) {
    const std::string button = fmt::format("LoginSelection/{}", GetParam());
    journey.Start();
    journey.PassFirstDialogs();

    journey->Click(button);
    journey->Click("SignInPrompt/Cancel");
    // A cancelled LINE sign-in is one of LINE's errors.
    const std::string cancelled = Notice();
    EXPECT_EQ(cancelled, GetParam() == "Line" ? "The LINE sign-in was not completed."
                                              : "The Google sign-in was cancelled.");

    Outcome() = sdk::Outcome::Failed;
    journey->Click(button);
    journey->WaitFor("NoticeDialog/Content");
    journey->StepSeconds(1);
    journey->Picture("failed");
    EXPECT_FALSE(Notice().empty());
    Outcome() = sdk::Outcome::Succeeded;

    journey->Click(button);
    journey->Type("SignInPrompt/Account", "Mochi");
    journey->Click("SignInPrompt/Confirm");
    journey.WaitForLobby();
    EXPECT_EQ(Prefs::GetString("LoginType"), GetParam() == "Line" ? "line" : "gg");
    EXPECT_GT(Utility::CurrentUserData().GetUserId(), 0);
}

INSTANTIATE_TEST_SUITE_P(Providers, SignInJourney, testing::Values("Line", "Google"));

}  // namespace
}  // namespace qf
