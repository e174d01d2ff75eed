/*
 * Checks the conversions between slots, raw values and unique entries on the game's data.
 */
#include "core/state/lookups.h"

#include <gtest/gtest.h>

#include "tests/support/game_stage/game_stage.h"

namespace qf {
namespace {

TEST(LookupsTest, SlotsAndRawIdsConvertBothWays) {
    const GameStage stage;
    using enum UniqueType;

    // For this formation the slot is the unique entry's id plus 50000: raw value 2 belongs to
    // entry 3102, so its slot is 53102.
    EXPECT_EQ(Utility::GetSlotFromRawData(FORMATION, 2), 53102);
    EXPECT_EQ(Utility::GetFormationRawData(53102), 2);
    EXPECT_EQ(Utility::GetUniqueEntryBySlot(53102).value().Id, 3102);

    EXPECT_EQ(Utility::GetFormationRawData(Utility::GetSlotFromRawData(FORMATION, 4)), 4);
    EXPECT_EQ(Utility::GetInstructionRawData(Utility::GetSlotFromRawData(INSTRUCTION, 4)), 4);
    // A raw value without a slot gives -1.
    EXPECT_EQ(Utility::GetSlotFromRawData(INSTRUCTION, 3), -1);
}

}  // namespace
}  // namespace qf
