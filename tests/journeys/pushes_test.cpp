/*
 * Invokes the network receiver's delegates by hand on a running client, then checks the player's
 * data and the error dialog. A new guest's own cats and list sizes serve to build valid and
 * out-of-range payloads. Log messages that a bad push causes are announced to the journey's log
 * before the push.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/game.h"
#include "data/store/current_data.h"
#include "tests/support/journey/journey.h"

namespace qf {
namespace {

using testing::ElementsAre;

/// Says what the local server never would.
class Pushes : public testing::Test {
protected:
    Pushes() { journey.StartAsNewGuest(); }

    DelegateReceiver& Receiver() { return journey.GetGame().GetNetwork().GetReceiver(); }
    static UserData& Player() { return Utility::CurrentUserData(); }

    Journey journey;
};

TEST_F(Pushes, ASnapshotKeepsItsSlotsAcrossAnUnknownUniqueAndAFaultyTeam) {
    journey->log.Expect("range");
    const wire::Inventory inventory{.unique = {{77}, {3104}, {3201}},
                                    .cats = {Player().GetCatData().at(0).cat}};
    // A team holds slots, not ids: formation 1 and instruction 2 point at uniques 3104 and 3201,
    // which works only while the unknown 77 still fills slot 0. Cat slot 5 is out of range with
    // one cat sent, yet the second team must still load; its 65535 is kept as it is.
    const std::vector<wire::Team> teams{{0, {}, {5}}, {1, {2}, {65535, 0}}};
    // Tickets come as amount then limit: 3 of 10 single, 1 of 5 multi; the sweep tickets (2) and
    // fusion (7) have none.
    Receiver().OnUserData.Invoke(1, {}, {100, 5000, 3, 10, 1, 5, 2, 7}, inventory, 0, {}, teams, {}, {}, {});

    using enum CurrencyType;
    std::vector<uint32_t> amounts;
    for (const CurrencyType type : {Gold, Silver, Ticket_Single, Ticket_Multi, Ticket_Sweep, Fusion}) {
        amounts.push_back(Player().GetCurrency(type));
    }
    EXPECT_THAT(amounts, ElementsAre(100, 5000, 3, 1, 2, 7));
    EXPECT_EQ(Player().GetCurrencyLimit(Ticket_Single), 10);
    EXPECT_EQ(Player().GetCurrencyLimit(Ticket_Multi), 5);

    const UserData::PresetTeamData second = Player().GetPresetTeamData(1).value();
    EXPECT_EQ(second.Formation, 3104);
    EXPECT_THAT(second.Instructions, ElementsAre(3201));
    EXPECT_THAT(second.Players, ElementsAre(65535, inventory.cats[0].id));
}

TEST_F(Pushes, BadSlotsAndKeysAreLoggedAndChangeNothing) {
    for (const char* message :
         {"unknow currency", "kinds of account", "slot", "range", "no team", "rooms", "no room"}) {
        journey->log.Expect(message);
    }
    journey->log.Allow("array::at");
    // Sizes and copies are taken before the pushes, so that the checks below don't compare the
    // live data with itself.
    const std::size_t cats = Player().GetCatData().size();
    const std::size_t items = Player().GetItemData().size();
    const std::size_t furniture = Player().GetFurnitureData().size();
    const auto team = Player().GetPresetTeamData(0).value().Players;
    const std::vector<wire::HomeData> homes = Player().GetHomeData();
    const wire::HomeData room = Player().GetCurrentHomeData();

    Receiver().OnUpdateUserCurrency.Invoke(8, 1);
    Receiver().OnUpdateCatName.Invoke(999, "Nobody");
    Receiver().OnRemoveInventoryCat.Invoke(999);
    // Slot 0 is a real cat and 999 is not; the team must keep its old players, not take the valid
    // half.
    Receiver().OnUpdateTeam.Invoke(0, {53101, {}, {0, 999}});
    Receiver().OnNewMission.Invoke(2, {});
    // Six flags for five kinds of account: the first five are stored.
    Receiver().OnBindAccountData.Invoke({0, 1, 0, 0, 1, 1});
    // Past the end of their lists
    Receiver().OnUpdateInventoryItem.Invoke(items + 1, 2001, 1);
    Receiver().OnUpdateInventoryFurniture.Invoke(furniture + 1, 1, 1);
    Receiver().OnUpdateInventoryCat.Invoke(cats + 1, Player().GetCatData().at(0).cat);
    Receiver().OnUpdateTeam.Invoke(99, {53101, {}, {}});
    Receiver().OnSetHome.Invoke(homes.size(), homes);
    Receiver().OnUpdateHome.Invoke(homes.size() + 1, room);

    EXPECT_EQ(Player().GetItemData().size(), items);
    EXPECT_EQ(Player().GetFurnitureData().size(), furniture);
    EXPECT_EQ(Player().GetCatData().size(), cats);
    EXPECT_EQ(Player().GetHomeData().size(), homes.size());
    EXPECT_EQ(Player().GetCurrentHomeData(), room);
    EXPECT_EQ(Player().GetPresetTeamData(0).value().Players, team);
    EXPECT_THAT(Player().GetAllBindAccount(), ElementsAre(false, true, false, false, true));
}

TEST_F(Pushes, AnErrorShowsItsTextOrElseItsCodeAndTheStartOfItsTrace) {
    struct Case {
        std::string code;
        std::string content;
        std::string shown;
    };
    // Code 7 has no text, so its trace shows, cut after the third closing bracket; with fewer
    // brackets it stays whole, and {0} is not treated as a placeholder. Code 401 has a text, which
    // replaces the content.
    const std::vector<Case> cases{{"7", "A(1)B(2)C(3)D(4)", "error_7 : A(1)B(2)C(3)"},
                                  {"7", "X)Y {0}", "error_7 : X)Y {0}"},
                                  {"401", "hidden", Utility::CurrentDatabase().GetText("error_401")}};
    constexpr uint32_t NO_RECONNECT = 2;
    for (const auto& [code, content, shown] : cases) {
        Receiver().OnError.Invoke(code, content, NO_RECONNECT);
        EXPECT_EQ(journey->TextOf("FetalErrorDialog/Content"), shown);
        journey->Click("FetalErrorDialog/Confirm");
        // Otherwise the next case could read this dialog's text.
        journey->WaitUntilGone("FetalErrorDialog");
    }
}

}  // namespace
}  // namespace qf
