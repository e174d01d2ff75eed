#include "account/scene/scene_login.h"

#include <gtest/gtest.h>

#include "account/stand_in_prompts.h"
#include "characters/config/character_config.h"
#include "core/state/game_state.h"
#include "core/state/services.h"
#include "core/state/ui_factory.h"
#include "core/state/window_controller.h"
#include "data/loading/database_loader.h"
#include "data/store/user_data.h"
#include "engine/base/run_state.h"
#include "engine/io/prefs.h"
#include "net/client/delegate_receiver.h"
#include "platform/deployment/deployment.h"
#include "platform/desktop/desktop_sdks.h"
#include "services/collectors/activity_collector.h"
#include "services/sign_in/google_sign_in.h"
#include "services/sign_in/line_login.h"
#include "tests/support/fake_remote/fake_remote.h"
#include "tests/support/game_stage/game_stage.h"
#include "ui/game/dialog_builder.h"

namespace qf {
namespace {

// Destruction runs in reverse order, so the stage goes before `sent` and `remote`, which its
// callbacks and requests use. `game` refers into `stage` and has to stay below it.
class SceneLoginTest : public testing::Test {
protected:
    SceneLoginTest() {
        Deployment deployment = Deployment::Load("config/deployment.yaml");
        deployment.PointAt(remote.Url());
        Deployment::Use(deployment);
        desktop::DesktopSdks::Install(desktop::Session::Headless).prompts = NewStandInPrompts();
        Vusk::LineLogin::Setup("channel", "qen");
        Vusk::GoogleSignIn::Setup();

        // The generic id lets one lambda serve both the Line and the guest callback, whatever type
        // each passes.
        const auto note = [this](auto id, const std::string& secret, uint32_t mute, uint32_t language) {
            sent = fmt::format("{} {} {} {}", id, secret, mute, language);
        };
        SceneLogin::LoadScene({.resourceLoader = &game.resourceLoader,
                               .userData = &game.userData,
                               .dialogBuilder = &game.dialogBuilder,
                               .uiFactory = &game.uiFactory,
                               .DoLoginLine = note,
                               .DoLoginGuest = note});
        stage.Click("SelectLanguage/English");
        stage.Click("PolicyDialog/Confirm");
    }

    // Waits for the notice before closing it, since the text may take some frames to appear.
    void DismissNotice(std::string_view text) {
        stage.StepUntil([&] { return stage.Shows(text); });
        stage.Click("NoticeDialog/CloseButton");
    }

    FakeRemote remote;
    std::string sent;
    GameStage stage;
    StageServices& game = stage.game;
};

TEST_F(SceneLoginTest, AGuestLoginIsCheckedAndCarriesTheChosenSoundAndLanguage) {
    // The fixture's click on Confirm has already stored this.
    EXPECT_EQ(Prefs::GetInt("accept_policy"), 1);
    stage.Click("LoginOverlay/Sound");
    stage.Picture("title");
    stage.Click("OtherWay");
    stage.Click("OtherWayLogin/LoginGuest");

    // The form is checked in steps: an empty ID, then an ID with a letter, then an empty password.
    // Each failure stops at a notice, so `sent` stays empty until both fields are good.
    stage.Click("LoginGuest/Login");
    DismissNotice("enter your user ID");
    stage.Type("Username", "12a");
    stage.Click("LoginGuest/Login");
    DismissNotice("only digits");
    stage.Type("Username", "12");
    stage.Click("LoginGuest/Login");
    DismissNotice("enter your password");
    EXPECT_EQ(sent, "");

    stage.Type("Password", "purr");
    stage.Click("LoginGuest/Login");
    stage.Picture("guest");
    // The 1 comes from the click on Sound, the 0 from choosing English.
    EXPECT_EQ(sent, "12 purr 1 0");
}

TEST_F(SceneLoginTest, ACancelledSignInLeavesTheOtherProvidersUsable) {
    // The message is keyed by its Thai wording and shown in the player's language.
    const std::pair<const char*, const char*> messages[] = {
        {"English", "The Google sign-in was cancelled."},
        {"Thai", "ยกเลิกเข้าสู่ระบบด้วย Google"},
        {"Japanese", "Googleログインがキャンセルされました。"},
    };
    for (const auto& [language, message] : messages) {
        stage.Click("LoginOverlay/Language");
        stage.Click(fmt::format("SelectLanguage/{}", language));
        // The language window has to be gone before the click on the Google button behind it.
        stage.WaitUntilGone("SelectLanguage");
        stage.Click("Google");
        stage.Click("SignInPrompt/Cancel");
        stage.StepUntil([&] { return stage.Shows(message); });
        stage.StepSeconds(1);
        stage.Picture(fmt::format("google-cancelled-{}", language));
        DismissNotice(message);
    }

    // The account's id and token reach the login callback, and its display name ends up in the
    // prefs. Sound was not touched here, so mute is 0.
    remote.Answer("/standin/line/login",
                  {.body = R"({"user_id":"U1","display_name":"Mochi","access_token":"t"})"});
    stage.Click("Line");
    stage.Type("SignInPrompt/Account", "Mochi");
    stage.Click("SignInPrompt/Confirm");
    // Cancelling three times has left `sent` empty, so the first text in it comes from Line.
    stage.StepUntil([this] { return !sent.empty(); });
    // Japanese, the language chosen last.
    EXPECT_EQ(sent, "U1 t 0 2");
    EXPECT_EQ(Prefs::GetString("LineLoginName"), "Mochi");
}

TEST_F(SceneLoginTest, TheLanguageButtonFollowsAChangeAndTheVersionShows) {
    EXPECT_EQ(stage.TextOf("LoginOverlay/Version"), "v1.0.76");
    EXPECT_TRUE(stage.Shows("EN"));
    stage.Click("LoginOverlay/Language");
    stage.Click("SelectLanguage/Thai");
    // The new language shows after some frames, so the test waits for a Thai caption before it
    // looks at the button.
    stage.StepUntil([this] { return stage.Shows("เข้าสู่ระบบด้วย Harvo ID"); });
    EXPECT_TRUE(stage.Shows("ไทย"));
    EXPECT_FALSE(stage.Shows("EN"));
    stage.Picture("thai");
}

TEST_F(SceneLoginTest, ClosingThePurchaseSheetDeclines) {
    const desktop::Prompts prompts = NewStandInPrompts();
    prompts.Toast("Saved to the gallery");
    // Appending instead of assigning would expose a second answer: a sheet that reported twice
    // would leave "nono".
    prompts.ConfirmPurchase({.title = "A bag of gold", .price = "35.00"},
                            [this](bool confirmed) { sent += confirmed ? "yes" : "no"; });
    stage.StepSeconds(1);
    stage.Picture("purchase");
    stage.Click("PurchasePrompt/CloseButton");
    stage.WaitUntilGone("Toast");
    EXPECT_EQ(sent, "no");
}

TEST_F(SceneLoginTest, APurchaseThatCannotBeSavedAsksThePlayerToKeepTheGameOpen) {
    NewStandInPrompts().PurchaseNotSaved();
    stage.StepSeconds(1);
    EXPECT_TRUE(stage.Shows(
        "Your purchase could not be saved on this device, whose storage may be full or read-only. Keep the "
        "game open until it has been delivered."));
    stage.Picture("purchase-not-saved");
    // No click closes this message; it has to leave by itself.
    stage.WaitUntilGone("Toast");
}

}  // namespace
}  // namespace qf
