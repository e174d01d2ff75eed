#include <gtest/gtest.h>

#include "app/game.h"
#include "core/state/game_state.h"
#include "core/state/services.h"
#include "tests/support/journey/journey.h"

namespace qf {
namespace {

void Photograph(Journey& journey, std::string_view control, std::string_view name) {
    journey->Aim(control);
    journey->StepSeconds(1);
    journey->Picture(name);
}

void KickOffFirstStage(Journey& journey) {
    journey->Click("MainMenu/SinglePlayer");
    journey->Click("KickOff");
    journey->Click("BtnStartMatch");
    journey->WaitFor("CameraSwitch");
}

/// Played in each language that the player can choose.
class Resumed : public testing::TestWithParam<const char*> {};

TEST_P(Resumed, AHalfIsResumedAfterARestartAndCanBeGivenUpWhileOffline) {
    Journey journey;
    journey.StartAsNewGuest(GetParam());
    KickOffFirstStage(journey);

    journey.Start();
    Photograph(journey, "BtnStartMatch", "resume");
    journey->Click("BtnStartMatch");
    journey->WaitFor("CameraSwitch");
    journey->StepSeconds(10);

    journey->Click("Setting");
    journey->Aim("SettingInSimu/Giveup");
    journey.StopServer();
    journey->StepUntil([&] { return !journey.GetGame().GetNetwork().IsConnecting(); });
    journey->Click("SettingInSimu/Giveup");
    Photograph(journey, "FetalErrorDialog/Confirm", "offline");
    journey.StartServer();
    journey->Click("FetalErrorDialog/Confirm");
    Photograph(journey, "Giveup/Confirm", "given-up");
    journey->Click("Giveup/Confirm");
    journey.WaitForLobby();
    journey->WaitFor("KickOff");
    EXPECT_EQ(Utility::CurrentGameState().CurrentStage, 0);
}

INSTANTIATE_TEST_SUITE_P(In, Resumed, testing::Values("English", "Thai", "Japanese"),
                         [](const auto& run) { return std::string(run.param); });

TEST(Connection, ADrawSentWhileTheServerIsDownCostsAndGrantsNothingAndTheLobbyGoesOnAfterItsReturn) {
    Journey journey;
    journey.StartAsNewGuest();
    const auto gold = [] { return Utility::CurrentUserData().GetCurrency(CurrencyType::Gold); };
    const auto cats = [] { return Utility::CurrentUserData().GetCatData().size(); };
    const uint32_t goldBefore = gold();
    const size_t catsBefore = cats();
    journey->Click("MainMenu/Gacha");
    journey->WaitFor("Gacha/Page_standard/Art");

    journey.StopServer();
    journey->log.Allow("could not be downloaded");
    journey->log.Allow("is unavailable until its bundle can be downloaded");
    journey->StepUntil([&] { return !journey.GetGame().GetNetwork().IsConnecting(); });
    journey->Click("Gacha/OpenGacha");
    Photograph(journey, "FetalErrorDialog/Confirm", "draw-offline");
    EXPECT_FALSE(journey->Find("GachaResult"));
    // The currency's picture could not be downloaded: the template's stand-in must not show as a price.
    for (const char* button : {"Gacha/OpenGacha/Face", "Gacha/OpenTenGacha /Face"}) {
        ASSERT_TRUE(journey->Find(fmt::format("{}/Price/Label", button))) << button;
        EXPECT_FALSE(journey->Find(fmt::format("{}/Price/Currency", button))) << button;
    }
    journey.StartServer();
    journey->Click("FetalErrorDialog/Confirm");
    journey->Click("HeaderBackBtn");
    journey->Click("MainMenu/SinglePlayer");
    journey->WaitFor("KickOff");

    journey.Start();
    journey.WaitForLobby();
    EXPECT_EQ(gold(), goldBefore);
    EXPECT_EQ(cats(), catsBefore);
}

TEST(Connection, ALoginThatTheServerRefusesLeadsBackToTheTitle) {
    Journey journey;
    journey.StartAsNewGuest();
    const UserLogin stranger{.type = LoginController::LOGIN_GUEST, .username = "77", .password = "wrong"};
    GameNetwork& network = journey.GetGame().GetNetwork();
    LoginController(network, {}, Game::RELEASE, network.GetReceiver()).DoSaveCurrentUserLogin(stranger);

    journey.Start();
    journey->log.Allow("401");
    Photograph(journey, "FetalErrorDialog/Confirm", "refused");
    journey->Click("FetalErrorDialog/Confirm");
    journey->WaitFor("LoginSelection");
    journey->StepSeconds(2);
    journey->Picture("title");
    EXPECT_TRUE(journey->CanTouch("LoginSelection/OtherWay"));
}

}  // namespace
}  // namespace qf
