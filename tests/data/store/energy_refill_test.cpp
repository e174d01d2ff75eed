/*
 * Checks how energy items are shared out among tired cats and which requests that sends. Each test
 * sets up cats and item stacks, lets the refill choose, and compares the recorded pairs of cat
 * slot and item slot. The slots matter because the server closes the gap when a stack runs out, so
 * each use must name the slot as it stands at that moment.
 */
#include "data/store/energy_refill.h"

#include "tests/data/store/store_fixture.h"

namespace qf::Utility {
namespace {

using namespace testing;

constexpr uint32_t USE_ITEM_ENERGY = 1903;

class EnergyRefill : public test::StoreFixture {
protected:
    struct Stack {
        uint32_t id = 0;
        int value = 0;
        uint32_t quantity = 0;
    };
    /// Cat slots and item slots, in the order sent.
    using Uses = std::vector<std::pair<uint32_t, uint32_t>>;

    /// Slot 0 holds something that gives no energy.
    void Own(const std::vector<uint32_t>& catEnergies, const std::vector<Stack>& stacks) {
        // The item table is replaced by the stacks alone and has to be in place before the
        // inventory is resolved against it. Setting the inventory also drops the cats of an
        // earlier call, so a test can call this in a loop.
        table::Tables tables = database.GetTables();
        wire::Inventory inventory{.items = {{1001, 9}}};
        tables.itemEntry = {};
        for (const Stack& stack : stacks) {
            // A second stack of the same id keeps the first entry, so its value should be the
            // same.
            tables.itemEntry.TryAdd(stack.id,
                                    {{stack.id}, ItemType::CONSUMABLE, stack.value, false, "cat_energy"});
            inventory.items.push_back({stack.id, stack.quantity});
        }
        database.SetTables(tables);
        user.SetInventory(inventory, database);
        for (const uint32_t energy : catEnergies) {
            AddCat(1, energy);
        }
    }

    Uses TakeUses() {
        Uses uses;
        for (const Request& request : TakeRequests()) {
            EXPECT_EQ(request.at(0), USE_ITEM_ENERGY);
            uses.emplace_back(request.at(1), request.at(2));
        }
        return uses;
    }
};

TEST_F(EnergyRefill, ThePlanWastesNothingAndFollowsTheShiftingSlots) {
    // Full is 10, and the largest item that fits goes first. In the first case 4 + 5 = 9, and
    // another 2 would overshoot. In the third, the 5 empties slot 1, so the stack of 3s moves from
    // slot 2 to slot 1 for the next use.
    const std::tuple<std::string, std::vector<uint32_t>, std::vector<Stack>, Uses> CASES[]{
        {"never above full", {4}, {{1, 5, 1}, {2, 2, 3}}, {{0, 1}}},
        {"most tired first", {8, 2}, {{1, 3, 2}}, {{1, 1}, {1, 1}}},
        {"an empty stack closes its gap", {0}, {{1, 5, 1}, {2, 3, 4}}, {{0, 1}, {0, 1}}},
        {"earlier stacks stay put", {0}, {{1, 3, 4}, {2, 5, 1}}, {{0, 2}, {0, 1}}},
        {"full and overfull cats", {10, 20}, {{1, 1, 5}}, {}},
        {"worthless items", {0}, {{1, 0, 5}, {2, -1, 5}}, {}},
        {"two stacks of one id", {0}, {{1, 4, 1}, {1, 4, 3}}, {{0, 1}, {0, 1}}},
    };
    for (const auto& [name, energies, stacks, uses] : CASES) {
        Own(energies, stacks);
        std::vector<CatSlotUseItem> plan = GetAutoRefillCatUsedEnergyItems(user.GetCatData());
        AutoRefillCatEnergy(plan);
        // The first call uses the plan up, so the second must send nothing.
        AutoRefillCatEnergy(plan);
        EXPECT_EQ(TakeUses(), uses) << name;
    }
}

TEST_F(EnergyRefill, TheDefaultCatIsSkippedAndUsesAreMergedForTheDialog) {
    Own({6, 8, 5}, {{1, 2, 9}, {2, 5, 1}});
    std::vector<UserData::CatData> cats = user.GetCatData();
    cats.push_back({{.energy = 0}, 65535});
    // Energy 5 takes the 5, 6 takes two 2s and 8 takes one: three uses of item 1 become one line.
    // The default cat, at 0, would otherwise have come first.
    EXPECT_THAT(GetAutoRefillEnergyItem(GetAutoRefillCatUsedEnergyItems(cats)),
                ElementsAre(FieldsAre(2, 1, 2, "item_2"), FieldsAre(1, 3, 1, "item_1")));
}

TEST_F(EnergyRefill, TheSimpleRefillGivesEachCatOneItem) {
    Own({0, 9, 0, 7, 20}, {{1, 5, 1}, {2, 5, 1}, {3, 2, 9}});
    AutoRefillCatEnergy();
    // Each 5 is used up and shifts the next stack to slot 1. The cat at 9 gets nothing, as 9 + 2
    // is too much.
    EXPECT_EQ(TakeUses(), (Uses{{0, 1}, {2, 1}, {3, 1}}));
}

}  // namespace
}  // namespace qf::Utility
