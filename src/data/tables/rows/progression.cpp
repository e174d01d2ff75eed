/*
 * Counts reached reward tiers by adding up their separate costs: with tiers of 10, 20 and 30, 30
 * points reach 2.
 */
#include "data/tables/rows/progression.h"

namespace qf::table {

int MissionStruct::CountReachedTiers(uint32_t points) const {
    int reached = 0;
    int64_t needed = 0;
    for (const MissionReward& tier : Reward) {
        needed += tier.Point;
        if (needed > points) {
            break;
        }
        ++reached;
    }
    return reached;
}

}  // namespace qf::table
