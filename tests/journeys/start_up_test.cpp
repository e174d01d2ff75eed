#include <gtest/gtest.h>

#include "data/store/current_data.h"
#include "tests/support/journey/journey.h"

namespace qf {
namespace {

TEST(StartUp, AGuestReachesTheLobbyAndIsBackThereAfterARestart) {
    Journey journey;
    journey.Start();
    journey->StepSeconds(1);
    journey->Picture("logo");
    journey.PassFirstDialogs();
    journey->Picture("title");
    journey->Click("LoginSelection/OtherWay");
    journey->Click("OtherWayLogin/CreateGuestId");
    journey->Aim("CreateGuestId/StartGame");
    journey->Picture("guest");
    journey->Click("CreateGuestId/StartGame");
    journey.WaitForLobby();
    journey->Picture("lobby");
    const int userId = Utility::CurrentUserData().GetUserId();
    EXPECT_FALSE(Utility::CurrentUserData().GetCatData().empty());

    journey.Start();
    journey.WaitForLobby();
    EXPECT_EQ(Utility::CurrentUserData().GetUserId(), userId);
    EXPECT_FALSE(journey->log.Saw("loaded scene Login"));
}

}  // namespace
}  // namespace qf
