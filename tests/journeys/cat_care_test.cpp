// The cat scene: a new player looks after a cat, and the server's account agrees with the screen.
#include <gtest/gtest.h>

#include <tuple>
#include <utility>

#include "cats/detail/scene_cat_detail.h"
#include "core/state/services.h"
#include "engine/base/clock.h"
#include "engine/canvas/toggle.h"
#include "engine/canvas_3d/camera_view.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "lobby/scene_lobby.h"
#include "net/client/network_helper.h"
#include "tests/support/journey/journey.h"
#include "ui/kit/buttons/button_manager.h"
#include "ui/kit/localization/localized_string.h"

namespace qf {
namespace {

// Asked again at each use instead of being kept in a variable, because journey.Start() puts a new
// client in place in the middle of a test and the account has to be read from that one.
const UserData& User() {
    return Utility::CurrentUserData();
}

/// Each journey is played in every language of the game, so that every window is seen in each.
class CatCare : public testing::TestWithParam<const char*> {
protected:
    // Runs before the body of each test, so a test begins with an untouched guest account in the
    // language of its parameter.
    CatCare() { journey.StartAsNewGuest(GetParam()); }

    // The wait comes first, so a window that never opens stops the test at its path and not at a
    // picture of the wrong screen. The settle time then lets movement end; a caller passes a
    // shorter one to catch something that does not last, such as the moment after a feed.
    void See(std::string_view path, std::string_view picture, float settle = 1.5F) {
        journey->WaitFor(path);
        journey->StepSeconds(settle);
        journey->Picture(picture);
    }

    // Looks the cat up by id on every call, so a wait that calls it sees the newest state. Places
    // in the cat list will not do for this, since they shift when a cat before them is used up.
    wire::Cat CatWithId(uint64_t id) const { return User().GetCatDataById(id).value().cat; }

    /// What the client holds of the account: the cats, the stacks and the silver.
    struct Holdings {
        // The lists are compared whole, so a different order of the same cats, items or pieces
        // counts as a disagreement too.
        std::vector<wire::Cat> cats;
        std::vector<std::pair<uint32_t, uint32_t>> items;                 // id, quantity
        std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> equipment;  // id, rank, quantity
        uint32_t silver = 0;
    };
    // Copies everything out as values. The snapshot therefore outlives the client it was taken
    // from, which is what lets ExpectTheServerAgrees compare two clients.
    static Holdings Held() {
        Holdings held{.silver = User().GetCurrency(CurrencyType::Silver)};
        for (const UserData::CatData& cat : User().GetCatData()) {
            held.cats.push_back(cat.cat);
        }
        for (const UserData::ItemData& item : User().GetItemData()) {
            held.items.emplace_back(item.Item.Id, item.Quantity);
        }
        for (const UserData::EquipmentData& piece : User().GetEquiupmentData()) {
            held.equipment.emplace_back(piece.Equipment.Id, piece.Rank, piece.Quantity);
        }
        return held;
    }

    /// A fresh start of the game is told by the server what the screen showed; the new client is in its
    /// lobby.
    void ExpectTheServerAgrees(int line = __builtin_LINE()) {
        // The default argument is evaluated where the function is called, so a failure names the
        // line of the calling test, which matters in tests that call this several times.
        SCOPED_TRACE(testing::Message() << "checked at line " << line);
        // This has to be read before the restart, as afterwards User() answers with what the
        // server has sent to the new client. Callers are left in the lobby and must open their
        // window again.
        const Holdings shown = Held();
        journey.Start();
        journey.WaitForLobby();
        const Holdings told = Held();
        EXPECT_EQ(told.cats, shown.cats);
        EXPECT_EQ(told.items, shown.items);
        EXPECT_EQ(told.equipment, shown.equipment);
        EXPECT_EQ(told.silver, shown.silver);
    }

    // Starts from a screen with the main menu and ends on the cat's detail. The part after the
    // equals sign is the cat's present name, so a renamed cat has to be asked for by its new one.
    void OpenCat(std::string_view name) {
        journey->Click("MainMenu/Cat");
        See("CatInventory", "cats");
        journey->Click(std::string("CatInventory/=") + std::string(name));
        journey->WaitFor("CatDetailView");
    }

    // The dot works on the journey as a whole (restarts, developer commands, the server), while
    // the arrow reaches the running game's screen: clicks, waits and pictures.
    Journey journey;
};

// Takes one cat through every kind of care and restarts after each stage, so a change that lived
// only in the client shows up at the stage that made it. The two commands supply the treats for
// levelling and the two cats that ranking up uses.
TEST_P(CatCare, ACatIsRenamedEquippedLevelledRankedUpAndAscended) {
    journey.Command("item 1006 5");
    journey.Command("cat shot_stopper 2");
    OpenCat("Mochi");
    // The id is kept because the name is about to change. This relies on Mochi being first in a
    // new guest's list.
    const uint64_t mochi = User().GetCatData().front().cat.id;
    See("CatDetailView", "detail");

    journey->Click("RenameButton");
    journey->Type("NameField", "Marbles");
    journey->Click("Confirm");
    // Waits for the account's copy of the name first; the label is compared afterwards, so the two
    // are checked separately.
    journey->StepUntil([&] { return CatWithId(mochi).name == "Marbles"; });
    EXPECT_EQ(journey->TextOf("CatDetailView/CatName"), "Marbles");

    journey->Click("Worn/Slot");
    journey->WaitFor("EquipmentSelectionWindow");
    journey->Click("EquipmentSelectionWindow/EquipmentSlot");
    // An id of 0 means that nothing is worn in the slot, so the wait ends once the account holds
    // the chosen piece.
    journey->StepUntil([&] { return CatWithId(mochi).equipments.front().id != 0; });
    See("CatDetailView", "equipped");
    ExpectTheServerAgrees();
    // The restart went back to the lobby, and the cat now answers to its new name.
    OpenCat("Marbles");

    journey->Click("UpLevelButton");
    See("CatUpLevel", "level-up");
    for (int treat = 0; treat < 3; ++treat) {
        journey->Click("Pantry/SnackSlot");
        journey->StepSeconds(0.3F);
    }
    // The preview must promise level 3 while the cat itself has not changed yet; its level moves
    // only after FeedButton. The expected text is fetched from the localization, so the comparison
    // holds in each of the three languages.
    journey->StepUntil([&] {
        return journey->TextOf("Next/Level") == LocalizedTextCenter::GetText("level_with_param", {3});
    });
    See("CatUpLevel", "three-treats");
    journey->Click("FeedButton");
    journey->StepUntil([&] { return CatWithId(mochi).level == 3; });
    See("CatUpLevel", "fed", 0.5F);
    journey->Click("AutoFillButton");
    // Auto-fill has done its work when exactly one slot lies on the plate. Waiting for it keeps
    // FeedButton from being pressed on an empty plate.
    journey->StepUntil([&] { return journey->FindAll("Plate/Chosen/SnackSlot").size() == 1; });
    See("CatUpLevel", "auto-filled");
    journey->Click("FeedButton");
    journey->StepUntil([&] { return CatWithId(mochi).level > 3; });
    // The exact level after the second feed is not fixed here, only that it is above 3. It is
    // remembered so that the end of the test can show that later restarts and the care of another
    // cat left it alone.
    const uint32_t level = CatWithId(mochi).level;
    ExpectTheServerAgrees();

    OpenCat("Marbles");
    journey->Click("UpRankButton");
    See("CatUpRank", "rank-up");
    journey->Click("Materials/First");
    journey->Click("CatSelectionWindow/CatInventorySlot");
    journey->Click("Materials/Second");
    journey->Click("CatSelectionWindow/CatInventorySlot");
    See("CatUpRank", "rank-up-chosen");
    journey->Click("ActionButton");
    // Rank and level are waited for in the account and not on the screen, because the picture that
    // follows is meant to show the window once the answer is in.
    journey->StepUntil([&] { return CatWithId(mochi).rank == 2; });
    See("CatUpRank", "ranked-up", 0.5F);
    // A guest starts with 10 cats, the command added 2, and the 2 chosen as material are gone: 10
    // + 2 - 2 = 10.
    EXPECT_EQ(User().GetCatData().size(), 10U);
    ExpectTheServerAgrees();

    // A cat at the end of its tier goes on to ascension: on this server through its detail.
    journey.Command("cat poacher 3 4");
    journey.Command("item 2101");
    journey->Click("MainMenu/Cat");
    journey->WaitFor("CatInventory");
    // Ten cats fill places 0 to 9, so place 10 is the first of the three just given. It is copied,
    // since the other two disappear as material and the list changes under a reference.
    const UserData::CatData fourth = User().GetCatData().at(10);
    journey->Click("CatInventory/=" + fourth.cat.name);
    journey->WaitFor("CatDetailView");
    journey->Click("UpRankButton");
    journey->Click("Materials/First");
    journey->Click("CatSelectionWindow/CatInventorySlot");
    journey->Click("Materials/Second");
    journey->Click("CatSelectionWindow/CatInventorySlot");
    journey->Click("ActionButton");
    // The three cats came at rank 4, and two of them raise the third to 5. Ascension starts from
    // there, so the wait must end before AscensionButton is looked for.
    journey->StepUntil([&] { return CatWithId(fourth.cat.id).rank == 5; });
    journey->WaitFor("CatDetailView");
    journey->Click("AscensionButton");
    See("CatAscension", "ascension");
    journey->Click("Materials/Stone");
    journey->Click("ItemSelectionWindow/Slot");
    journey->Click("ActionButton");
    See("CatUpRank", "ascended");
    // Ascension finishes in the rank-up window, and the wait for that window stands in for a wait
    // on the rank. The rank goes from 5 to 6, and the one stone given is spent.
    EXPECT_EQ(CatWithId(fourth.cat.id).rank, 6U);
    EXPECT_EQ(User().GetItemQuantityById(2101), 0U);

    ExpectTheServerAgrees();
    // Read from the client that has just logged in, so this is the server's word on the first cat
    // after everything done to the other.
    EXPECT_EQ(CatWithId(mochi).level, level);
    EXPECT_EQ(CatWithId(mochi).name, "Marbles");
}

// Discards a stack of items and then both stacks of equipment, checking at each step what remains
// chosen and how the panels share the window.
TEST_P(CatCare, AStackIsDiscardedAndTheNextPressNeedsANewChoice) {
    journey->Click("MainMenu/Inventory");
    See("Inventory", "items");
    // Both panels are measured while the detail is still showing. The end of the test compares the
    // widened shelves with these two rectangles.
    const Rect shelves = journey->Find("Panels/Sheet")->WorldRect();
    const Rect detail = journey->Find("Panels/Detail")->WorldRect();
    const uint32_t milk = User().GetItemQuantityById(2001);
    const size_t stacks = User().GetItemData().size();
    // Finds the slot number of item 2001 in the account. The search result is used directly, so
    // the item must be owned when this is called.
    const auto milkSlot = [] {
        const auto& items = User().GetItemData();
        return std::ranges::find(items, 2001U, [](const UserData::ItemData& item) { return item.Item.Id; })
            ->Slot;
    };
    // One entry of a shelf is chosen at a time.
    const std::vector<Handle<Node>> slots = journey->FindAll("Items/Grid/InventorySlot");
    // Stops here if there are fewer than two entries, because the next steps need another entry to
    // choose before the milk.
    ASSERT_GE(slots.size(), 2U);
    // The shelf shows the newest stack first, so its order is the reverse of the slot numbers.
    // With 4 stacks, slot 0 is at index 4 - 1 - 0 = 3 and slot 3 is at index 0.
    const Handle<Node> milkEntry = slots.at(stacks - 1 - milkSlot());
    // Chooses some entry other than the milk first: the second one if the milk leads the shelf,
    // else the first. Without that, the count below could not show that a new choice releases the
    // old one.
    journey->Click(slots.at(milkEntry == slots.front() ? 1 : 0));
    journey->Click(milkEntry);
    const auto chosen = std::ranges::count_if(
        slots, [](const Handle<Node>& slot) { return slot->GetComponent<Toggle>()->IsOn(); });
    EXPECT_EQ(chosen, 1);
    EXPECT_TRUE(milkEntry->GetComponent<Toggle>()->IsOn());
    See("Inventory", "milk");
    journey->Click("Detail/DiscardButton");
    See("DiscardDialog", "discard");
    // The dialog opens with the whole stack as the quantity, which later steps use to discard a
    // stack by confirming at once.
    EXPECT_EQ(journey->TextOf("QuantityField"), std::to_string(milk));
    // Minus and then Plus returns to the full quantity, where Plus must switch itself off. Plus
    // could not be pressed without the Minus before it.
    journey->Click("DiscardDialog/Minus");
    journey->Click("DiscardDialog/Plus");
    EXPECT_FALSE(journey->Find("DiscardDialog/Plus")->GetComponent<ButtonManager>()->IsInteractable());
    journey->Type("QuantityField", std::to_string(milk + 1));  // the last digit would make too many
    // Typing replaces the old text and is judged digit by digit. With 20 in the stack, 21 is
    // typed: the 2 is taken, the 1 would make 21 and is refused, and 2 remains. Expecting a single
    // digit fits a number of two digits.
    EXPECT_EQ(journey->TextOf("QuantityField"), std::to_string(milk + 1).substr(0, 1));
    EXPECT_EQ(journey->TextOf("DiscardDialog/Limit"),
              LocalizedTextCenter::GetText("discard_exceed_limit", {milk}));
    See("DiscardDialog", "too-many");
    journey->Type("QuantityField", std::to_string(milk));
    journey->Click("DiscardDialog/DiscardButton");
    // Discarding the full quantity removes the stack itself, so the list gets one shorter instead
    // of keeping an entry of 0.
    journey->StepUntil([&] { return User().GetItemData().size() == stacks - 1; });
    EXPECT_EQ(User().GetItemQuantityById(2001), 0U);
    // The stacks after it moved up, so the old choice is gone rather than pointing at another stack.
    journey->StepSeconds(0.5F);
    EXPECT_FALSE(journey->Find("Detail/DiscardButton"));
    See("Inventory", "discarded");
    ExpectTheServerAgrees();

    journey->Click("MainMenu/Inventory");
    journey->Click("Tabs/EquipmentTab");
    See("Inventory", "equipment");
    journey->Click("Equipment/Grid/InventorySlot");
    journey->Click("Detail/DiscardButton");
    journey->Click("DiscardDialog/DiscardButton");
    // The new guest has two stacks of equipment. The dialog proposes the whole stack, so
    // confirming without typing leaves one.
    journey->StepUntil([&] { return User().GetEquiupmentData().size() == 1; });
    ExpectTheServerAgrees();
    journey->Click("MainMenu/Inventory");
    journey->Click("Tabs/OtherTab");
    See("Others/Grid/InventorySlot", "others");
    EXPECT_FALSE(journey->Find("Others/Capacity"));  // other things have no limit

    // With the last piece gone the empty shelf shows the way to the gacha.
    journey->Click("Tabs/EquipmentTab");
    journey->Click("Equipment/Grid/InventorySlot");
    journey->Click("Detail/DiscardButton");
    journey->Click("DiscardDialog/DiscardButton");
    See("Equipment/EmptyList/EmptyButton", "equipment-empty");
    // With nothing to choose the detail panel goes, and the shelves take its room rather than leave a gap.
    EXPECT_FALSE(journey->Find("Panels/Detail"));
    // The left edge must be where the shelves began and the right edge where the detail panel
    // ended, within a pixel. The earlier rectangles come from an earlier client, which is no
    // matter as the window is laid out the same way.
    const Rect emptyShelves = journey->Find("Panels/Sheet")->WorldRect();
    EXPECT_NEAR(emptyShelves.min.x, shelves.min.x, 1);
    EXPECT_NEAR(emptyShelves.Max().x, detail.Max().x, 1);
    journey->Click("Equipment/EmptyList/EmptyButton");
    journey->WaitFor("Gacha");

    ExpectTheServerAgrees();
    // Still one stack fewer than at the start: discarding equipment and several logins have not
    // touched the items.
    EXPECT_EQ(User().GetItemData().size(), stacks - 1);
    EXPECT_TRUE(User().GetEquiupmentData().empty());
}

// The detail must follow the cat that was chosen and not the place it had in the list when the
// picker opened.
TEST_P(CatCare, ACatChosenInThePickerIsShownWhenACatBeforeItHasGone) {
    const size_t before = User().GetCatData().size();
    journey.Command("cat shot_stopper");
    journey.Command("cat defense_winger");
    journey->StepUntil([&] { return User().GetCatData().size() == before + 2; });
    // With 10 cats before, the two new ones are at places 10 and 11. Both are copied, because
    // removing the first moves the second from place 11 to 10, and the names and the slot are
    // still needed after that.
    const UserData::CatData gone = User().GetCatData().at(before);
    const wire::Cat chosen = User().GetCatData().at(before + 1).cat;
    OpenCat(gone.cat.name);
    journey->Click("ChooseCatButton");
    journey->WaitFor("CatSelectionWindow/CatInventorySlot");
    See("CatSelectionWindow", "picker");

    // The picker is still open when the cat shown goes, as when a two-finger press also found Discard: the
    // cats after it move up a place.
    NetworkHelper::SendRemoveInventoryCat(gone.Slot);
    journey->StepUntil([&] { return User().GetCatData().size() == before + 1; });
    journey->Click(std::string("CatSelectionWindow/=") + chosen.name);
    journey->StepSeconds(1);
    // A picker that remembered place 11 would now point past the end of the list, or at another
    // cat if more followed.
    EXPECT_EQ(journey->TextOf("CatDetailView/CatName"), chosen.name);
}

TEST_P(CatCare, EquipmentIsFusedAndTooLittleSilverLosesNothing) {
    journey.Command("equipment 8 5 1");  // five more Keeper's Mittens of rank 1
    // Read after the command and before any fusion, so it is the amount that the later checks
    // subtract the cost from.
    const uint32_t silver = User().GetCurrency(CurrencyType::Silver);
    journey->Click("MainMenu/Inventory");
    journey->Click("Tabs/EquipmentTab");
    journey->WaitFor("Equipment/Grid/InventorySlot");
    const auto& pieces = User().GetEquiupmentData();
    const auto mittens =
        std::ranges::find(pieces, 8U, [](const auto& piece) { return piece.Equipment.Id; })->Slot;
    // The equipment shelf is reversed like the shelf of items, so the slot number is turned round
    // in the same way.
    journey->Click(journey->FindAll("Equipment/Grid/InventorySlot").at(pieces.size() - 1 - mittens));
    journey->Click("Detail/FusionButton");
    See("Fusion", "fusion");
    // Coming from the detail of a stack, the ring is already filled with its pieces, so the button
    // can be pressed without choosing. From the upgrade hub, further down, the five places have to
    // be filled by hand.
    journey->Click("FuseButton");
    See("EquipmentFusionAnimation0", "fusion-cut-scene", 1.2F);
    See("Result", "fused");
    EXPECT_EQ(User().GetCurrency(CurrencyType::Silver), silver - 750);
    // Counts the stacks of rank 2 mittens. It fetches the list anew on each call, so it can be
    // asked again after the restarts.
    const auto fused = [] {
        const auto& list = User().GetEquiupmentData();
        return std::ranges::count_if(
            list, [](const auto& piece) { return piece.Equipment.Id == 8 && piece.Rank == 2; });
    };
    EXPECT_EQ(fused(), 1);
    journey->Click("Result/CloseButton");
    ExpectTheServerAgrees();

    // Rank 10 costs more than is left: the dialog says so, and the pieces and the button stay.
    journey.Command("equipment 3 5 9");
    journey->Click("MainMenu/Upgrade");
    journey->Click("Cards/EquipmentFusion/Go");
    journey->Click("Ring/Materials/EquipmentSlot");
    journey->Click("EquipmentSelectionWindow/EquipmentSlot");  // the newest stack comes first
    // Place 0 was filled above, which leaves 1 to 4. The places are looked up again on every
    // round, after the picker has closed.
    for (int slot = 1; slot < 5; ++slot) {
        journey->Click(journey->FindAll("Ring/Materials/EquipmentSlot").at(slot));
        journey->Click("EquipmentSelectionWindow/EquipmentSlot");
    }
    journey->Click("FuseButton");
    See("InsufficientCurrencyDialog", "too-little-silver");
    journey->Click("InsufficientCurrencyDialog/CloseButton");
    journey->StepSeconds(0.5F);
    // The refusal must leave the window usable: the button still works and the silver is only down
    // by the 750 of the first fusion.
    EXPECT_TRUE(journey->Find("FuseButton")->GetComponent<ButtonManager>()->IsInteractable());
    EXPECT_EQ(User().GetCurrency(CurrencyType::Silver), silver - 750);

    // A restart after the refusal shows that the server took nothing for it either, and that the
    // piece made earlier is still there once.
    ExpectTheServerAgrees();
    EXPECT_EQ(fused(), 1);
    EXPECT_EQ(User().GetCurrency(CurrencyType::Silver), silver - 750);
}

TEST_P(CatCare, TooLittleSilverInTheCatsLeadsToTheShopAndBackToTheCat) {
    journey.Command("equipment 3 5 9");
    const uint32_t silver = User().GetCurrency(CurrencyType::Silver);
    OpenCat("Mochi");
    journey->Click("CatDetailView/FusionButton");
    journey->WaitFor("Fusion");
    // Each of the five places takes one piece from the same stack, chosen anew in the picker every
    // time.
    for (int slot = 0; slot < 5; ++slot) {
        journey->Click(journey->FindAll("Ring/Materials/EquipmentSlot").at(slot));
        journey->Click("EquipmentSelectionWindow/EquipmentSlot");  // the newest stack comes first
    }
    journey->Click("FuseButton");
    journey->WaitFor("InsufficientCurrencyDialog");
    journey->Click("InsufficientCurrencyDialog/Shop");
    See("Shop", "shop-from-the-cats");
    EXPECT_EQ(User().GetCurrency(CurrencyType::Silver), silver);
    journey->Click("HeaderBackBtn");
    // The back button has to lead from the shop to the cat from which the fusion was opened, and
    // to the same one.
    journey->WaitFor("CatDetailView");
    EXPECT_EQ(journey->TextOf("CatDetailView/CatName"), "Mochi");
    // The newest stack is the last in the account's list, though first in the picker. All 5 pieces
    // are still in it, as choosing them does not spend them.
    EXPECT_EQ(User().GetEquiupmentData().back().Quantity, 5U);
}

TEST_P(CatCare, AFullClubRefusesAMatchButLosesNothingAndShowsTheWayToTheCats) {
    // The guest's 10 cats and these 140 make 150, exactly the limit that the count at the end of
    // the test shows.
    journey.Command("cat shot_stopper 140");
    const uint32_t tickets = User().GetCurrency(CurrencyType::Ticket_Single);
    journey->Click("MainMenu/SinglePlayer");
    journey->Click("KickOff");
    journey->WaitFor("SetupTeam");
    journey->Click("BtnStartMatch");
    See("InventoryFullDialog", "club-full");
    EXPECT_EQ(journey->TextOf("InventoryFullDialog/Content"),
              LocalizedTextCenter::GetText("cat_inventory_full"));
    // Only the cats are over the limit, so the dialog offers the way to them and not to the items.
    EXPECT_FALSE(journey->Find("InventoryFullDialog/ToInventory"));
    journey->Click("InventoryFullDialog/CloseButton");
    journey->StepSeconds(0.5F);
    EXPECT_TRUE(journey->Find("BtnStartMatch")->GetComponent<ButtonManager>()->IsInteractable());
    EXPECT_EQ(User().GetCurrency(CurrencyType::Ticket_Single), tickets);

    // The refusal is asked for a second time, because its first dialog was closed and its other
    // way out is still to be tried.
    journey->Click("BtnStartMatch");
    journey->Click("InventoryFullDialog/ToMyCats");
    See("CatInventory", "club-cats");
    EXPECT_EQ(journey->TextOf("Capacity/Count"), "150/150");
    EXPECT_EQ(User().GetCurrency(CurrencyType::Ticket_Single), tickets);
}

// Walks through the cat fusion window from empty to chosen, then plays the server's answers into
// it by hand, since pressing the button brings only a notice.
TEST_P(CatCare, TheUpgradeHubLeadsToCatFusionWhichShowsItsCostAndSendsNothing) {
    journey.Command("cat shot_stopper 2");
    journey.Command("item 1006 5");
    journey->Click("MainMenu/Upgrade");
    See("Upgrade", "upgrade-hub");

    journey->Click("Cards/CatFusion/Go");
    See("CatFusion", "cat-fusion-empty");
    EXPECT_EQ(journey->TextOf("Cost/Amount"), "0");
    EXPECT_FALSE(journey->Find("FuseButton")->GetComponent<ButtonManager>()->IsInteractable());

    // One cat placed: the picker for the other offers only cats of its rank, and never the same cat.
    journey->Click("Materials/Detail#0/Portrait");
    journey->WaitFor("CatSelectionWindow/CatInventorySlot");
    journey->Click("CatSelectionWindow/CatInventorySlot");
    journey->StepSeconds(0.3F);
    EXPECT_TRUE(journey->Find("Ring/Guide1"));
    EXPECT_EQ(journey->TextOf("Cost/Amount"), "0");
    // Only the rank of this cat is used, so the entry just chosen in the picker must have the same
    // rank. It is a reference into the live list, which stays as it is until the cost is checked.
    const UserData::CatData& first = User().GetCatData().at(0);
    journey->Click("Materials/Detail#1/Portrait");
    journey->WaitFor("CatSelectionWindow/CatInventorySlot");
    const size_t offered = journey->FindAll("CatSelectionWindow/CatInventorySlot").size();
    const size_t sameRank = static_cast<size_t>(std::ranges::count_if(
        User().GetCatData(), [&](const UserData::CatData& cat) { return cat.cat.rank == first.cat.rank; }));
    // The count of that rank includes the cat already placed, which must not be offered again,
    // hence one fewer.
    EXPECT_EQ(offered, sameRank - 1);
    journey->Click("CatSelectionWindow/CatInventorySlot");

    // Two items, the same stack twice: each adds a point.
    for (int item = 0; item < 2; ++item) {
        journey->Click("Items/Add");
        journey->WaitFor("ItemSelectionWindow/Slot");
        journey->Click("ItemSelectionWindow/Slot");
    }
    journey->StepSeconds(0.3F);
    // The cost is 4 times the shared rank of the two cats, plus 1 for each item. With rank 1 and
    // two items that is 4 * 1 + 2 = 6.
    EXPECT_EQ(journey->TextOf("Cost/Amount"), std::to_string(4 * first.cat.rank + 2));
    EXPECT_TRUE(journey->Find("FuseButton")->GetComponent<ButtonManager>()->IsInteractable());
    See("CatFusion", "cat-fusion-chosen");

    // Keeping one cat's looks explains itself once, and lets go of the other's.
    journey->Click(journey->Find("Materials/Detail#0/Lock/Switch"));
    See("NoticeDialog", "cat-fusion-lock-notice", 0.5F);
    journey->Click("NoticeDialog/CloseButton");
    journey->StepSeconds(0.3F);
    // The second switch brings no notice, and turning it on must turn the first one off: at most
    // one cat keeps its looks.
    journey->Click(journey->Find("Materials/Detail#1/Lock/Switch"));
    journey->StepSeconds(0.3F);
    EXPECT_FALSE(journey->Find("NoticeDialog"));
    EXPECT_FALSE(journey->Find("Materials/Detail#0/Lock/Switch")->GetComponent<Toggle>()->IsOn());
    EXPECT_TRUE(journey->Find("Materials/Detail#1/Lock/Switch")->GetComponent<Toggle>()->IsOn());

    // The server makes no cat fusion yet: pressing the button says so, spends nothing and changes no cat.
    const auto cats = User().GetCatData();
    const uint32_t points = User().GetCurrency(CurrencyType::Fusion);
    journey->Click("FuseButton");
    See("NoticeDialog", "cat-fusion-not-open", 0.5F);
    EXPECT_EQ(journey->TextOf("NoticeDialog/Content"),
              LocalizedTextCenter::GetText("fusion_cat_closed_content"));
    EXPECT_FALSE(journey->Find("InsufficientCurrencyDialog"));
    journey->Click("NoticeDialog/CloseButton");
    journey->StepSeconds(0.5F);
    // Unlike the refusal for too little silver in equipment fusion, this one leaves the button
    // switched off.
    EXPECT_FALSE(journey->Find("FuseButton")->GetComponent<ButtonManager>()->IsInteractable());
    EXPECT_EQ(User().GetCurrency(CurrencyType::Fusion), points);
    EXPECT_EQ(User().GetCatData().size(), cats.size());

    // The screens for the server's answers: the range of the new cat, then its cut-scene and popup.
    const Handle<SceneLobby> lobby = journey->WaitFor<SceneLobby>();
    std::vector<uint32_t> highest = cats.at(0).cat.stats;
    for (uint32_t& stat : highest) {
        // Keeps the upper end above the lower for every stat, even for 0: 0 becomes 10 and 15
        // becomes 40.
        stat = stat * 2 + 10;
    }
    lobby->OnRecvCatFusionPreview(cats.at(0).cat.stats, highest);
    See("CatFusion", "cat-fusion-preview", 0.5F);
    EXPECT_TRUE(journey->Find("Side/Stars"));
    wire::Cat made = cats.at(0).cat;
    made.rank += 1;
    // A name of its own, so that the popup can only have it from this answer and not from the cat
    // it was copied from.
    made.name = "Nova";
    lobby->OnRecvCatFusionResult(made);
    See("CatFusionAnimation", "cat-fusion-cut-scene", 2.4F);
    See("NewCat/Name", "cat-fusion-result", 1.0F);
    EXPECT_EQ(journey->TextOf("NewCat/Name"), "Nova");
    journey->Click("Close");
    journey->WaitUntilGone("NewCat");
    // Closing the result empties both places, which the cost of 0 shows. Two cats are then placed
    // again for the next check.
    EXPECT_EQ(journey->TextOf("Cost/Amount"), "0");
    journey->Click("Materials/Detail#0/Portrait");
    journey->WaitFor("CatSelectionWindow/CatInventorySlot");
    journey->Click("CatSelectionWindow/CatInventorySlot");
    journey->Click("Materials/Detail#1/Portrait");
    journey->WaitFor("CatSelectionWindow/CatInventorySlot");
    journey->Click("CatSelectionWindow/CatInventorySlot");

    // A placed cat leaves at a click; the back button returns to the hub.
    journey->Click("Materials/Detail#1/Portrait");
    journey->StepSeconds(0.3F);
    EXPECT_EQ(journey->TextOf("Cost/Amount"), "0");
    journey->Click("HeaderBackBtn");
    journey->WaitFor("Upgrade");
    journey->Click("Cards/EquipmentFusion/Go");
    journey->WaitFor("Fusion");
    journey->Click("HeaderBackBtn");
    journey->WaitFor("Upgrade");
    journey->Click("Cards/Train/Go");
    See("CatInventory", "upgrade-train");
}

/// Where a booth's cat shows on the screen, in pixels: its posed box seen through the booth's camera
/// and placed in the view's rectangle.
Rect CatOnScreen(const Handle<Node>& side) {
    const Handle<Node> view = side->Find("View");
    const Handle<Node> content = view->GetComponent<CameraView>()->Content();
    const Handle<Camera> camera = content->GetComponentInChildren<Camera>();
    const Bounds box = WorldBoundsOf(*content);
    Bounds seen;
    for (const Vec3& corner : box.Corners()) {
        seen.Include(camera->WorldToViewportPoint(corner));
    }
    const Rect frame = view->WorldRect();
    const Vec2 low = frame.min + Vec2(seen.min) * frame.size;
    // The second part of the rectangle is a size, so the low corner is taken off the high one.
    return {low, frame.min + Vec2(seen.max) * frame.size - low};
}

// Edges may touch, and half a pixel beyond is forgiven for rounding: against a right edge at 1280,
// 1280.4 passes and 1280.6 does not.
bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float SLACK = 0.5F;
    return inner.min.x >= outer.min.x - SLACK && inner.min.y >= outer.min.y - SLACK &&
           inner.Max().x <= outer.Max().x + SLACK && inner.Max().y <= outer.Max().y + SLACK;
}

TEST(CatFusionCutScene, TheCatsStayWholeOnScreenAtEveryShape) {
    Journey journey;
    journey.StartAsNewGuest();
    const Handle<SceneLobby> lobby = journey->WaitFor<SceneLobby>();
    const auto cats = User().GetCatData();
    for (const auto& [name, shape] :
         {std::pair{"16x9", Vec2i(1280, 720)}, std::pair{"21x9", Vec2i(1680, 720)},
          std::pair{"4x3", Vec2i(1024, 768)}}) {
        journey->Resize(shape);
        // The callback writes to this variable by reference. The wait at the end of the round lets
        // the scene finish before the variable goes away and the next shape begins.
        bool done = false;
        lobby->PlayCatFusionAnimation([&] { done = true; }, cats.at(0).cat.appearance,
                                      cats.at(1).cat.appearance, cats.at(0));
        const Handle<Node> scene = journey->WaitFor("CatFusionAnimation(Clone)");
        const Rect screen = scene->WorldRect();
        float at = 0;
        // The two cats stand, gather strength and leap in; the name plate waits out of sight.
        for (const float time : {0.3F, 1.0F, 1.5F, 1.7F, 1.8F, 1.9F}) {
            // The times count from the start of the scene, so only the difference is stepped: 0.3
            // s, then 0.7 s to reach 1.0, then 0.5 s to reach 1.5.
            journey->StepSeconds(time - at);
            at = time;
            const std::string when = fmt::format("{} at {}s", name, time);
            for (const char* side : {"Left", "Right"}) {
                const Rect cat = CatOnScreen(scene->Find(side));
                // On the screen, and inside its own view, which cuts off what sticks out.
                EXPECT_TRUE(Inside(cat, screen)) << side << " " << when;
                EXPECT_TRUE(Inside(cat, scene->Find(side)->Find("View")->WorldRect())) << side << " " << when;
            }
            const Vec2 nameShown = scene->Find("Name")->WorldRect().Intersect(screen).size;
            // The shared area is 0 as soon as either side of the intersection is 0, so a plate
            // just touching the screen's edge still counts as out of sight.
            EXPECT_EQ(nameShown.x * nameShown.y, 0) << when;
            journey->Picture(fmt::format("{}-{}s", name, time));
        }
        // The new cat cheers above its name plate, its stars and the hint, none of them over another.
        journey->StepSeconds(4.0F - at);
        const Rect plate = scene->Find("Name")->WorldRect();
        const Rect stars = scene->Find("Stars")->WorldRect();
        const Rect hint = scene->Find("Hint")->WorldRect();
        const auto overlap = [](const Rect& one, const Rect& other) {
            const Vec2 common = one.Intersect(other).size;
            return common.x * common.y;
        };
        EXPECT_EQ(overlap(CatOnScreen(scene->Find("Result")), plate), 0) << name;
        EXPECT_EQ(overlap(plate, stars), 0) << name;
        EXPECT_EQ(overlap(stars, hint), 0) << name;
        EXPECT_TRUE(Inside(hint, screen)) << name;
        journey->Picture(fmt::format("{}-result", name));
        journey->StepUntil([&] { return done; });
    }
}

TEST(CatSceneWay, TheLoadingScreenShowsForASecondOnTheWayToTheCats) {
    Journey journey;
    journey.StartAsNewGuest();
    journey->WaitFor<SceneLobby>();
    // Builds a condition for StepUntil that reads the active scene anew on each step. It holds
    // only a view of the name, which is enough for the literals passed here.
    const auto sceneIs = [](std::string_view name) {
        return [name] { return World::Current().ActiveScene()->Name() == name; };
    };
    journey->Click("MainMenu/Cat");
    journey->StepUntil(sceneIs("Loading"));
    // The clock starts when the loading scene is first seen and not at the click, so the time
    // before the change does not count towards the second.
    const double shown = Time::Now();
    journey->StepUntil(sceneIs("CatDetail"));
    EXPECT_GE(Time::Now() - shown, 1.0) << "the loading screen stays a second";
    journey->WaitFor("CatInventory");
}

// The language becomes the end of the test's name, as in In/CatCare.SomeTest/Thai, so one language
// can be run with a filter.
INSTANTIATE_TEST_SUITE_P(In, CatCare, testing::Values("English", "Thai", "Japanese"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace qf
