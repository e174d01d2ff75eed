/*
 * Checks the selection windows for cats, equipment, items and uniques, together with their
 * filters, the energy refill window and the dialog for using items. Helpers turn the player's data
 * into entries, a Create call shows them in a window, and a click reports the choice through a
 * callback and closes it. The plain tests cover values and order that don't depend on language;
 * those built on PickerTest run once in each of three languages and also take pictures. Windows
 * made from a prefab carry "(Clone)" after its name, which the lookups have to include.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>

#include "cats/selection/energy_refill_window.h"
#include "cats/selection/filter_windows.h"
#include "cats/selection/select_inventory_helper.h"
#include "cats/selection/use_item_dialog.h"
#include "match_engine/const.h"
#include "tests/support/game_stage/game_stage.h"

namespace qf {

namespace {

using namespace SelectInventoryHelper;

// googletest sets the parameter before it builds the fixture, so the stage can take its language
// in a member initialiser. The two references point into the stage and must follow it.
class PickerTest : public testing::TestWithParam<Language> {
protected:
    // The half second lets the window finish appearing before the picture is taken.
    void Picture(std::string_view name) {
        stage.StepSeconds(0.5F);
        stage.Picture(name);
    }

    // Steps one frame first, so that a change made just before is in the grid when it is counted.
    std::size_t SlotCount() {
        stage.Step();
        return stage.Find("GridScrollView")->GetComponentsInChildren<SlotScript>().size();
    }

    GameStage stage{GetParam()};
    UserData& user = stage.game.userData;
    const ResourceLoader& loader = stage.game.resourceLoader;
};

TEST(SelectionLists, PickedUnitsLeaveTheirStacks) {
    // In the list 4, 4, 7 a slot stands for one unit. The stack in slot 4 goes from 5 to 3, the
    // one in slot 7 loses its single unit and drops out, and slot 8 keeps both.
    const ItemEntries stacks{{1, 5, 4, ""}, {2, 1, 7, ""}, {3, 2, 8, ""}};
    EXPECT_EQ(ExcludeSelectedItem(stacks, ExcludeListToDictionary({4, 4, 7})),
              (ItemEntries{{1, 3, 4, ""}, {3, 2, 8, ""}}));
}

TEST(FilterWindows, EachButtonReportsItsValueAndCloses) {
    struct Case {
        std::string_view window;
        std::string_view button;
        int value;
    };
    // Each window numbers its buttons in one run. For cats 1 to 20 are ranks, five stars to a
    // tier, so tier 4 with 5 stars is 3 x 5 + 5 = 20; classes follow from 21 and archetypes from
    // 27. For equipment the ranks come after 16, so tier 2 with 2 stars is 16 + 5 + 2 = 23.
    const Case cases[]{
        {"CatFilter", "All", 0},
        {"CatFilter", "Ranks/Tier1/Stars1", 1},
        {"CatFilter", "Ranks/Tier4/Stars5", 20},
        {"CatFilter", "Classes/st", 21},
        {"CatFilter", "Classes/gk", 26},
        {"CatFilter", "Archetypes/targetman", 27},
        {"CatFilter", "Archetypes/sweeper", 45},
        {"EquipmentFilter", "Fusionable", 1},
        {"EquipmentFilter", "Stats/passing", 2},
        {"EquipmentFilter", "Stats/walk_with_ball", 11},
        {"EquipmentFilter", "Stats/dive_speed", 16},
        {"EquipmentFilter", "Ranks/Tier2/Stars2", 23},
        {"ItemFilter", "simulation", 1},
        {"ItemFilter", "consumable", 2},
        {"ItemFilter", "uplevel", 3},
        {"ItemFilter", "ascension", 4},
        {"UniqueFilter", "formation", 1},
        {"UniqueFilter", "outfit", 3},
    };
    GameStage stage;
    for (const auto& [window, button, value] : cases) {
        const std::string name = std::string(window) + "(Clone)";
        // Optional, so that a button which reports nothing is told apart from All, which reports
        // 0.
        std::optional<int> reported;
        stage.Show("Prefabs/Filters/" + std::string(window))
            ->GetComponent<UIFilterWindow>()
            ->Setup([&](int chosen) { reported = chosen; });
        stage.Step();
        stage.Find(name + "/" + std::string(button))->GetComponent<ButtonManager>()->ButtonAction();
        EXPECT_EQ(reported, value) << window << " " << button;
        // The closed window is gone after the next step.
        stage.Step();
        EXPECT_FALSE(stage.Find(name)) << window << " " << button;
    }
}

TEST(PickerOrder, TheStandInsHighSlotsSortPastEveryOwnedOne) {
    {
        GameStage stage;
        const CatEntries cats = AddDefaultCat(ConvertCatData(stage.game.userData.GetCatData()));
        ASSERT_EQ(cats.back().slot, Qen::Const::DEFAULT_SLOT);
        std::optional<CatSelectionEntry> picked;
        CreateSelectCatPanel(
            cats, [&](const CatSelectionEntry& cat) { picked = cat; }, stage.game.resourceLoader);
        stage.Click("CatInventorySlot(Clone)");
        EXPECT_EQ(picked.value().slot, Qen::Const::DEFAULT_SLOT);
    }
    GameStage stage;
    const UniqueEntries uniques = AddDefaultFormation(ConvertUniqueData(stage.game.userData.GetUniqueData()));
    std::vector<uint32_t> picks;
    // Each round opens a new window in its default order, and the second round flips it. Waiting
    // for the old window to go keeps the next click from landing in it.
    for (const bool flip : {false, true}) {
        CreateSelectUniquePanel(
            uniques, [&](const UniqueSelectionEntry& unique) { picks.push_back(unique.slot); },
            stage.game.resourceLoader);
        if (flip) {
            stage.Click("OrderButton");
        }
        stage.Click("Content/Slot(Clone)");
        stage.WaitUntilGone("UniqueSelectionWindow(Clone)");
    }
    // Latest first: the default formations' 50000 + id; then oldest first.
    EXPECT_EQ(picks, (std::vector<uint32_t>{Qen::Const::DEFAULT_ITEM_SLOT + 3103, 0}));
}

TEST_P(PickerTest, CatsAreSortedFilteredAndPicked) {
    CatEntries cats = AddDefaultCat(ConvertCatData(user.GetCatData()));
    for (uint32_t index = 0; index < cats.size(); ++index) {
        // Multiplying by 7 scatters the ranks and gives no repeat within 20 cats. Index 0 gets 1,
        // index 1 gets 8, and index 11 gets 1 + 77 % 20 = 18, the highest in this list.
        cats[index].rank = 1 + index * 7 % 20;
    }
    std::optional<CatSelectionEntry> picked;
    CreateSelectCatPanel(cats, [&](const CatSelectionEntry& cat) { picked = cat; }, loader,
                         {.isCatInTeam = [&](uint64_t id) { return user.IsCatInTeam(id); },
                          .defaultSort = SortType::COMBAT_POWER});
    Picture("cats");
    stage.Click("SortButton");
    Picture("sort-menu");
    stage.Click("ByRank");
    // Sorting by rank starts with the highest, so cat 11 leads; turning the order round brings up
    // cat 0 with rank 1.
    EXPECT_EQ(stage.TextOf("Content/Name"), cats[11].name);
    stage.Click("OrderButton");
    EXPECT_EQ(stage.TextOf("Content/Name"), cats[0].name);

    stage.Click("FilterButton");
    Picture("cat-filter");
    // Tier 2 with 3 stars is rank 5 + 3 = 8, which index 1 alone has.
    stage.Click("Ranks/Tier2/Stars3");
    EXPECT_EQ(SlotCount(), 1U);
    stage.Click("CatInventorySlot(Clone)");
    stage.WaitUntilGone("CatSelectionWindow(Clone)");
    EXPECT_EQ(picked.value().rank, 8U);
}

TEST_P(PickerTest, ALongListFillsUpAndItsLastCatGetsItsPortrait) {
    // One cat repeated a hundred times makes a long list whatever the player owns.
    CreateSelectCatPanel(CatEntries(100, ConvertCatData(user.GetCatData()).front()), {}, loader);
    stage.Click("OrderButton");
    stage.StepSeconds(0.5F);
    EXPECT_EQ(SlotCount(), 100U);

    const Handle<Node> last = stage.FindAll("CatInventorySlot(Clone)").back();
    // The last slot lies far down the list, so the test moves to it and then waits for its
    // portrait, which may come later than the slot itself.
    stage.Aim(last);
    stage.StepUntil([&] { return last->GetComponent<SlotScript>()->GetImage()->sprite != nullptr; }, 1);
}

TEST_P(PickerTest, OnlyStacksOfFiveAreReadyToFuse) {
    // The third value is the quantity, 5 and 4. The filter must drop the stack of four, one short
    // of a fusion.
    CreateSelectEquipmentPanel({{1, 7, 5, 0, "equipment_01"}, {2, 12, 4, 1, "equipment_02"}}, {}, loader);
    Picture("equipment");
    stage.Click("FilterButton");
    Picture("equipment-filter");
    stage.Click("Fusionable");
    EXPECT_EQ(SlotCount(), 1U);
    EXPECT_EQ(stage.TextOf("Quantity"), "5");
}

TEST_P(PickerTest, AnEmptyListOffersItsActionAndCloses) {
    int visits = 0;
    // onListEmpty gives the empty window its button. Pressing it must run the action once and also
    // close the window.
    CreateSelectCatPanel({}, {}, loader, {.onListEmpty = [&] { ++visits; }});
    Picture("empty");
    stage.Click("EmptyButton");
    stage.WaitUntilGone("CatSelectionWindow(Clone)");
    EXPECT_EQ(visits, 1);
}

TEST_P(PickerTest, TheRefillWindowFollowsTheServer) {
    Utility::CreateRefillCatEnergyWindow(11);
    Picture("refill");
    EXPECT_EQ(stage.TextOf("EnergyBar"), "2/10");

    // Editing the data doesn't tell the window, so each change is followed by the event that
    // announces it.
    user.EditCat(11).SetEnergy(10);
    user.InvokeOnUpdateIndividualCat(user.GetCatData().at(11));
    user.RemoveItemSlot(EnergyItemsOf(user.GetItemData()).front().slot);
    user.InvokeOnUpdateItem();
    EXPECT_EQ(stage.TextOf("EnergyBar"), "10/10");
    // One energy stack was removed above, and the grid must have dropped its slot too.
    EXPECT_EQ(SlotCount(), 3U);

    // The cat is at 10 of 10 now, so choosing an item brings up a notice.
    stage.Click("EnergySlot(Clone)");
    stage.WaitFor("NoticeDialog(Clone)");
    stage.Click("NoticeDialog(Clone)/CloseButton");

    // From the last slot, since a removal moves the stacks behind it up.
    std::vector<uint32_t> slots;
    std::ranges::transform(EnergyItemsOf(user.GetItemData()), std::back_inserter(slots),
                           &ItemSelectionEntry::slot);
    std::ranges::sort(slots, std::greater{});
    for (const uint32_t slot : slots) {
        user.RemoveItemSlot(slot);
    }
    user.InvokeOnUpdateItem();
    stage.StepSeconds(0.5F);
    Picture("no-energy-items");
    EXPECT_EQ(SlotCount(), 0U);
    // This window has no action for an empty list, so the message appears without a button.
    EXPECT_TRUE(stage.Find("RefillEnergySelectionWindow(Clone)/EmptyList"));
    EXPECT_FALSE(stage.Find("RefillEnergySelectionWindow(Clone)/EmptyButton"));
}

TEST_P(PickerTest, ItemsAreUsedOnlyOnConfirmation) {
    bool isUsed = false;
    CreateUseItemDialog(stage.game.dialogBuilder, {"notice", "dialog_use_energy_item_confirm",
                                                   EnergyItemsOf(user.GetItemData()), [&] { isUsed = true; },
                                                   [&](const std::string& image, SpriteSetter set) {
                                                       loader.LoadItemImage(image, user, std::move(set));
                                                   }});
    Picture("use-items");
    // The dialog must still fit and work in a smaller window, so the confirming click comes after
    // the resize. Until then nothing may have been used.
    stage.Resize({800, 600});
    Picture("use-items-800x600");
    EXPECT_FALSE(isUsed);
    stage.Click("UseButton");
    EXPECT_TRUE(isUsed);
}

TEST_P(PickerTest, HoldingACatOpensItsPopup) {
    // Four filled places and two empty ones, so the popup's picture shows both kinds.
    user.EditCat(11).cat.equipments = {{1, 3}, {2, 7}, {3, 12}, {4, 18}, {}, {}};
    CreateSelectCatPanel(ConvertCatData(user.GetCatData()), {}, loader);
    // Holding shows the cat's details where a click would pick it, and the popup's energy button
    // leads on to the refill window.
    stage.Hold("CatInventorySlot(Clone)");
    Picture("popup");
    EXPECT_EQ(stage.TextOf("CatDetailDialog(Clone)/TitleText"), "Marble");
    stage.Click("EnergyButton");
    stage.WaitFor("RefillEnergySelectionWindow(Clone)");
}

// Runs every PickerTest case once for each language, with the language's name as the end of the
// test's name.
INSTANTIATE_TEST_SUITE_P(, PickerTest, testing::Values(Language::en, Language::th, Language::ja),
                         [](const auto& run) { return std::string(EnumName(run.param)); });

}  // namespace

}  // namespace qf
