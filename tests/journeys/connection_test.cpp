/*
 * Takes the server away at chosen moments, brings it back, and checks that the player can go on
 * and that the account is neither charged twice nor left half changed. Journey does the cutting
 * and the restarts, and a restart is also how a test reads what the server really holds. The
 * requests that cost or grant something are listed in a table of steps, and one test runs every
 * entry through the same cut and compares the change in Holdings with that of an undisturbed
 * request. Other tests cover a match given up while offline, windows cut off as they load, and a
 * refused login.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/game.h"
#include "cats/fusion/equipment_fusion.h"
#include "core/state/game_state.h"
#include "core/state/services.h"
#include "data/store/user_data.h"
#include "tests/journeys/draw_journey.h"
#include "tests/journeys/fusion_journey.h"
#include "tests/support/journey/journey.h"

namespace qf {
namespace {

// Aims at the control without pressing it, and gives the screen a second to come to rest. The
// press is left to the caller, who may have to start the server first.
void Photograph(Journey& journey, std::string_view control, std::string_view name) {
    journey->Aim(control);
    journey->StepSeconds(1);
    journey->Picture(name);
}

// Expects to be called in the lobby and returns once the match is on the screen, which the camera
// button shows.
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

    // There is no wait for the lobby here: with a half unfinished, the restarted game leads to the
    // button that resumes it.
    journey.Start();
    Photograph(journey, "BtnStartMatch", "resume");
    journey->Click("BtnStartMatch");
    journey->WaitFor("CameraSwitch");
    journey->StepSeconds(10);

    journey->Click("Setting");
    // The button is aimed at while the server still runs, so that the press below falls on a menu
    // that is already open.
    journey->Aim("SettingInSimu/Giveup");
    journey.StopServer();
    // Despite its name, IsConnecting is true while the connection stands, so this waits until the
    // client has noticed the loss. Pressing earlier would test a different case.
    journey->StepUntil([&] { return !journey.GetGame().GetNetwork().IsConnecting(); });
    journey->Click("SettingInSimu/Giveup");
    Photograph(journey, "FetalErrorDialog/Confirm", "offline");
    // The server has to be back before the dialog is confirmed, because the confirmation leads on
    // to the result of giving up.
    journey.StartServer();
    journey->Click("FetalErrorDialog/Confirm");
    Photograph(journey, "Giveup/Confirm", "given-up");
    journey->Click("Giveup/Confirm");
    journey.WaitForLobby();
    journey->WaitFor("KickOff");
    // With stage 0 there is no match left to resume.
    EXPECT_EQ(Utility::CurrentGameState().CurrentStage, 0);
}

INSTANTIATE_TEST_SUITE_P(In, Resumed, testing::Values("English", "Thai", "Japanese"),
                         [](const auto& run) { return std::string(run.param); });

TEST(Connection, ADrawSentWhileTheServerIsDownCostsAndGrantsNothingAndTheLobbyGoesOnAfterItsReturn) {
    Journey journey;
    journey.StartAsNewGuest();
    // Both read the current client on every call, so the same two lambdas serve before the cut and
    // after the restart.
    const auto gold = [] { return Utility::CurrentUserData().GetCurrency(CurrencyType::Gold); };
    const auto cats = [] { return Utility::CurrentUserData().GetCatData().size(); };
    const uint32_t goldBefore = gold();
    const size_t catsBefore = cats();
    journey->Click("MainMenu/Gacha");
    journey->WaitFor("Gacha/Page_standard/Art");

    journey.StopServer();
    // Pictures still on their way when the server stops leave these messages in the log; they are
    // expected in this test.
    journey->log.Allow("could not be downloaded");
    journey->log.Allow("is unavailable until its bundle can be downloaded");
    journey->StepUntil([&] { return !journey.GetGame().GetNetwork().IsConnecting(); });
    journey->Click("Gacha/OpenGacha");
    Photograph(journey, "FetalErrorDialog/Confirm", "draw-offline");
    EXPECT_FALSE(journey->Find("GachaResult"));
    // The currency's picture could not be downloaded: the template's stand-in must not show as a price.
    for (const char* button : {"Gacha/OpenGacha/Face", "Gacha/OpenTenGacha /Face"}) {
        // The label must be there first, or the missing currency picture below could simply mean
        // that there is no price at all.
        ASSERT_TRUE(journey->Find(fmt::format("{}/Price/Label", button))) << button;
        EXPECT_FALSE(journey->Find(fmt::format("{}/Price/Currency", button))) << button;
    }
    journey.StartServer();
    journey->Click("FetalErrorDialog/Confirm");
    journey->Click("HeaderBackBtn");
    journey->Click("MainMenu/SinglePlayer");
    journey->WaitFor("KickOff");

    // A fresh login fetches gold and cats from the server, so the comparison does not rest on what
    // the old client believed.
    journey.Start();
    journey.WaitForLobby();
    EXPECT_EQ(gold(), goldBefore);
    EXPECT_EQ(cats(), catsBefore);
}

/// What a player owns that a request can change.
struct Holdings {
    // Signed and wide, because these fields also hold differences: a request that spends 750
    // silver gives -750, where an unsigned number would wrap round.
    int64_t gold = 0;
    int64_t silver = 0;
    int64_t cats = 0;
    int64_t items = 0;
    int64_t equipment = 0;
    int64_t furniture = 0;
    int64_t placed = 0;

    // Items and equipment are summed by quantity, so a stack that shrinks without vanishing is
    // noticed. Cats, furniture and placed pieces are counted by entry.
    static Holdings Now() {
        const UserData& user = Utility::CurrentUserData();
        Holdings now{.gold = user.GetCurrency(CurrencyType::Gold),
                     .silver = user.GetCurrency(CurrencyType::Silver),
                     .cats = static_cast<int64_t>(user.GetCatData().size()),
                     .furniture = static_cast<int64_t>(user.GetFurnitureData().size()),
                     .placed = static_cast<int64_t>(user.GetCurrentHomeData().prop.size())};
        for (const auto& item : user.GetItemData()) {
            now.items += item.Quantity;
        }
        for (const auto& piece : user.GetEquiupmentData()) {
            now.equipment += piece.Quantity;
        }
        return now;
    }

    Holdings operator+(const Holdings& other) const {
        // The values are listed by position, so a new field has to be added here, in the
        // subtraction and in the printing in the order of its declaration.
        return {gold + other.gold,    silver + other.silver,       cats + other.cats,
                items + other.items,  equipment + other.equipment, furniture + other.furniture,
                placed + other.placed};
    }
    Holdings operator-(const Holdings& other) const {
        return {gold - other.gold,    silver - other.silver,       cats - other.cats,
                items - other.items,  equipment - other.equipment, furniture - other.furniture,
                placed - other.placed};
    }
    bool operator==(const Holdings&) const = default;
};

// GoogleTest finds this by its name and argument type, and prints the fields instead of raw bytes
// when a comparison fails.
void PrintTo(const Holdings& held, std::ostream* out) {
    *out << fmt::format("{{gold {}, silver {}, cats {}, items {}, equipment {}, furniture {}, placed {}}}",
                        held.gold, held.silver, held.cats, held.items, held.equipment, held.furniture,
                        held.placed);
}

/// A request that costs or grants, and the screens around it.
struct Moment {
    const char* name;
    /// A developer command that gives what two requests need.
    const char* stock;
    /// From the lobby to where the request is sent.
    void (*open)(Journey&);
    /// Sends it.
    void (*send)(Journey&);
    /// Waits for what the server's answer shows.
    void (*answered)(Journey&);
    /// Once the game has found the server again: an answer that came is put away, so that the request can be
    /// sent again.
    void (*settle)(Journey&);
};

// Does nothing if the cut draw brought no answer. Otherwise the result or one of its animations is
// on the screen, and the draw has to be finished before the gacha page can be used again.
void LeaveTheDraw(Journey& journey) {
    const auto drawing = [&] {
        return journey->Find("GachaResult") || journey->Find("GachaAnim2(Clone)") ||
               journey->Find("GachaAnim3(Clone)") || journey->Find("GachaAnim4(Clone)");
    };
    if (!drawing()) {
        return;
    }
    RevealTheDraw(journey);
    journey->Click("HeaderBackBtn");
    journey->WaitFor("Gacha/Page_standard/Art");
    journey->StepSeconds(1);
}

/// An answer that came before the cut plays its cut-scene and shows the piece, and then the window is empty,
/// as after every fusion: five mittens are chosen again in it. Without an answer the choice is still there.
void SettleTheFusion(Journey& journey) {
    // Either sign ends the wait: a result means that the answer arrived, and a ring that can be
    // fused means that the choice was kept.
    journey->StepUntil([&] { return journey->Find("Result") || CanFuse(journey); });
    if (!journey->Find("Result")) {
        return;
    }
    journey->Click("Result/CloseButton");
    journey->WaitUntilGone("Result");
    EXPECT_FALSE(CanFuse(journey));
    ChooseFiveMittens(journey);
    EXPECT_TRUE(CanFuse(journey));
}

// The test sends each of these requests three times (cut off, again, and once undisturbed), so the
// stock has to last for that: three pieces of furniture, for example. The lambdas capture nothing,
// which is what lets them be stored as plain function pointers.
const Moment MOMENTS[] = {
    {"Draw", "gold 3000",
     [](Journey& journey) {
         journey->Click("MainMenu/Gacha");
         journey->WaitFor("Gacha/Page_standard/Art");
         journey->StepSeconds(1);
     },
     [](Journey& journey) { journey->Click("Gacha/OpenGacha"); },
     [](Journey& journey) { journey->WaitFor("GachaResult", 60); }, LeaveTheDraw},
    {"ShopRow", "gold 3000",
     [](Journey& journey) {
         journey->Click("MainMenu/Shop");
         journey->WaitFor("Shop/shop_1");
         journey->StepSeconds(1);
     },
     [](Journey& journey) {
         journey->Click("shop_103/Button");
         journey->Click("ConfirmDialog/Confirm");
     },
     [](Journey& journey) { journey->WaitFor("GetRewardTemplate"); },
     [](Journey& journey) {
         // The reward window is there only if the cut purchase was answered; it would cover the
         // shop's button.
         if (journey->Find("GetRewardTemplate")) {
             journey->Click("GetRewardTemplate/Collect");
             journey->WaitUntilGone("GetRewardTemplate");
         }
     }},
    {"Furniture", "furniture 10001 3",
     [](Journey& journey) {
         journey->Click("MainMenu/EditRoom");
         journey->WaitFor("FurnitureInventory/item_10001");
         journey->StepSeconds(1);
     },
     [](Journey& journey) {
         journey->Click("FurnitureInventory/item_10001");
         journey->Click("FurnitureOverlay/Overlay/Accept");
     },
     [](Journey& journey) {
         // No window announces a placed piece, so the vanished Accept button and two more seconds
         // stand for the answer.
         journey->WaitUntilGone("FurnitureOverlay/Overlay/Accept");
         journey->StepSeconds(2);
     },
     [](Journey&) {}},
    {"EquipmentFusion", MITTENS_STOCK, OpenMittensFusion,
     [](Journey& journey) { journey->Click("FuseButton"); },
     [](Journey& journey) { journey->WaitFor("Result", 30); }, SettleTheFusion},
    {"Feeding", "item 1006 10",
     [](Journey& journey) {
         journey->Click("MainMenu/Cat");
         journey->Click("CatInventory/=Mochi");
         journey->Click("UpLevelButton");
         journey->WaitFor("CatUpLevel");
         journey->StepSeconds(1);
     },
     [](Journey& journey) {
         // A snack left on the plate by a feed that found no server is fed with the next.
         if (!journey->Find("Plate/Chosen/SnackSlot")) {
             journey->Click("Pantry/SnackSlot");
             journey->StepSeconds(0.3F);
         }
         journey->Click("FeedButton");
     },
     [](Journey& journey) { journey->StepSeconds(2); }, [](Journey&) {}},
};

void PrintTo(const Moment& moment, std::ostream* out) {
    *out << moment.name;
}

class CutOff : public testing::TestWithParam<Moment> {};

/// The server goes away just as the request leaves, and comes back. The game finds it again or says it lost
/// it, and the player can send the request again where they were. After the next login each request was done
/// once or not at all, never twice and never by halves.
TEST_P(CutOff, ARequestCutOffAsItLeavesIsDoneOnceOrNotAtAllAndCanBeSentAgain) {
    const Moment& moment = GetParam();
    Journey journey;
    journey.StartAsNewGuest();
    journey.Command(moment.stock);
    journey.Command("silver 30000");
    const auto connected = [&] { return journey.GetGame().GetNetwork().IsConnecting(); };
    moment.open(journey);
    // Taken after the screen is open and right before the request, so the difference later holds
    // nothing but the requests.
    const Holdings before = Holdings::Now();

    moment.send(journey);
    // No step lies between sending and stopping, so the request may or may not have reached the
    // server. The test accepts both.
    journey.StopServer();
    journey.StartServer();
    // The game may reconnect by itself or put up the dialog, and which comes first is not fixed.
    // The dialog is confirmed only if it is there.
    journey->StepUntil([&] { return journey->Find("FetalErrorDialog/Confirm") || connected(); });
    if (journey->Find("FetalErrorDialog/Confirm")) {
        journey->Click("FetalErrorDialog/Confirm");
        journey->StepUntil(connected);
    }
    // Leaves time for a late answer to show, because settle decides by what is on the screen.
    journey->StepSeconds(3);
    journey->Picture("found-again");
    moment.settle(journey);
    moment.send(journey);
    moment.answered(journey);
    journey->StepSeconds(1);
    journey->Picture("sent-again");

    journey.Start();
    journey.WaitForLobby();
    const Holdings both = Holdings::Now() - before;
    // A new starting point from the server, from which one undisturbed request is measured below.
    // That spares the table from stating what each request costs or grants.
    const Holdings sentAgain = Holdings::Now();
    moment.open(journey);
    moment.send(journey);
    moment.answered(journey);
    journey.Start();
    journey.WaitForLobby();
    const Holdings once = Holdings::Now() - sentAgain;
    // If a request changed nothing, the comparison below would hold with zeros on both sides and
    // prove nothing.
    ASSERT_NE(once, Holdings{});
    // The second request must have worked, so the total is one request's change or two. If one
    // costs 750 silver, -750 and -1500 pass, while 0 and -2250 do not. Comparing all fields
    // together also catches silver taken without the piece granted.
    EXPECT_TRUE(both == once || both == once + once)
        << testing::PrintToString(both) << " for two requests, each of which makes "
        << testing::PrintToString(once);
}

// The name of the moment ends the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(During, CutOff, testing::ValuesIn(MOMENTS),
                         [](const auto& run) { return std::string(run.param.name); });

/// The windows whose templates and pictures come with the server's bundles, opened as the server goes away.
struct MenuWindow {
    // Used both in the path of the menu button and as the end of the test's name.
    const char* button;
    /// What shows once the window has loaded.
    const char* shown;
};

void PrintTo(const MenuWindow& window, std::ostream* out) {
    *out << window.button;
}

class CutWhileLoading : public testing::TestWithParam<MenuWindow> {};

TEST_P(CutWhileLoading, AWindowCutOffWhileItLoadsCanBeOpenedOnceTheServerIsBack) {
    const std::string button = fmt::format("MainMenu/{}", GetParam().button);
    Journey journey;
    journey.StartAsNewGuest();
    journey->log.Allow("could not be downloaded");
    journey->log.Allow("is unavailable until its bundle can be downloaded");
    journey->Click(button);
    // Stopped right after the click, without a step between, so that the window's loading meets
    // the loss.
    journey.StopServer();
    journey->StepSeconds(5);
    journey->Picture("cut-off");
    journey.StartServer();
    // The dialog is looked for on every step and may come up more than once before the connection
    // stands again.
    journey->StepUntil([&] {
        if (journey->Find("FetalErrorDialog/Confirm")) {
            journey->Click("FetalErrorDialog/Confirm");
        }
        return journey.GetGame().GetNetwork().IsConnecting();
    });
    journey->StepSeconds(3);
    journey->Picture("found-again");
    // Whether the window opened in spite of the cut is left open. If it did, going back returns to
    // the menu, so that the second click opens it anew.
    if (journey->Find("HeaderBackBtn")) {
        journey->Click("HeaderBackBtn");
    }
    journey->Click(button);
    journey->WaitFor(GetParam().shown);
    journey->StepSeconds(1);
    journey->Picture("opened");
}

INSTANTIATE_TEST_SUITE_P(Of, CutWhileLoading,
                         testing::Values(MenuWindow{"Gacha", "Gacha/Page_standard/Art"},
                                         MenuWindow{"Shop", "Shop/shop_1"}, MenuWindow{"Cat", "CatInventory"},
                                         MenuWindow{"Inventory", "Inventory"},
                                         MenuWindow{"EditRoom", "FurnitureInventory/item_10001"}),
                         [](const auto& run) { return std::string(run.param.button); });

TEST(Connection, ALoginThatTheServerRefusesLeadsBackToTheTitle) {
    Journey journey;
    journey.StartAsNewGuest();
    const UserLogin stranger{.type = LoginController::LOGIN_GUEST, .username = "77", .password = "wrong"};
    GameNetwork& network = journey.GetGame().GetNetwork();
    // Overwrites the saved login of the guest, and the next start signs in with this one. The
    // controller is needed only for saving, so it is a temporary.
    LoginController(network, {}, Game::RELEASE, network.GetReceiver()).DoSaveCurrentUserLogin(stranger);

    journey.Start();
    // 401 is the HTTP status for a refused login, so it is expected in the log here.
    journey->log.Allow("401");
    Photograph(journey, "FetalErrorDialog/Confirm", "refused");
    journey->Click("FetalErrorDialog/Confirm");
    journey->WaitFor("LoginSelection");
    journey->StepSeconds(2);
    journey->Picture("title");
    // Being visible is not enough: the button must also be reachable by a touch, with no leftover
    // dialog above it.
    EXPECT_TRUE(journey->CanTouch("LoginSelection/OtherWay"));
}

}  // namespace
}  // namespace qf
