/*
 * Sums the instruction blocks that apply to a role into one set of adjustments. The two
 * ModifyParams overloads do the adding, one from a raw block and one from an already summed set,
 * and both share AddPassingArea. AssignRoleInstructionParam collects the blocks per role in a map.
 */
#include "data/tables/rows/instructions.h"

#include <algorithm>

#include "data/tables/wrapping_sum.h"
#include "engine/base/log.h"

namespace qf::table {
namespace {

// A range is [min, max], and each end shifts by its own number: 10 and 50 with [5, -5] become 15
// and 45. A range of fewer than two numbers makes at() throw.
void AddRange(int& min, int& max, const std::optional<std::vector<int>>& range) {
    if (range) {
        AddWrapping(min, range->at(0));
        AddWrapping(max, range->at(1));
    }
}

// The sum's length decides: extra sides in the area are ignored, and a shorter area makes at()
// throw.
void AddPassingArea(std::vector<int>& sum, const std::vector<int>& area) {
    for (std::size_t side = 0; side < sum.size(); ++side) {
        AddWrapping(sum[side], area.at(side));
    }
}

}  // namespace

// Risk and weights are set here because ModifyParams(data) leaves them out.
RoleInstructionParams::RoleInstructionParams(const RoleInstructionData& data)
    : PassingRisk(data.PassingRisk),
      EasyPass(data.EasyPass),
      EasyShoot(data.EasyShoot),
      StayWider(data.StayWider),
      RoleSpace(data.RoleSpace),
      FinalThird(data.FinalThird),
      DistMultiply(data.DistMultiply) {
    // Matches the length to the block's, so that ModifyParams below adds every side and never runs
    // out of them.
    if (data.PassingArea) {
        PassingArea.resize(data.PassingArea->size());
    }
    ModifyParams(data);

    if (!data.FinalThirdArea) {
        return;
    }
    if (data.FinalThirdArea->size() == FinalThirdArea.size()) {
        std::ranges::copy(*data.FinalThirdArea, FinalThirdArea.begin());
    } else {
        Log::Warning("Final third area must be has 5 index (left, half left, center, half right, right)");
    }
}

void RoleInstructionParams::ModifyParams(const RoleInstructionData& data) {
    AddRange(AttackRangeXMin, AttackRangeXMax, data.AttackRangeX);
    AddRange(AttackRangeYMin, AttackRangeYMax, data.AttackRangeY);
    AddRange(DefRangeXMin, DefRangeXMax, data.DefRangeX);
    AddRange(DefRangeYMin, DefRangeYMax, data.DefRangeY);
    AddWrapping(Dribbling, data.Dribbling);
    if (data.PassingArea) {
        AddPassingArea(PassingArea, *data.PassingArea);
    }
    AddWrapping(PassingMin, data.PassingMin);
    AddWrapping(PassingMax, data.PassingMax);
    AddWrapping(ShootDistance, data.ShootDistance);
}

void RoleInstructionParams::ModifyParams(const RoleInstructionParams& params) {
    using Self = RoleInstructionParams;
    for (const auto field :
         {&Self::AttackRangeXMin, &Self::AttackRangeXMax, &Self::AttackRangeYMin, &Self::AttackRangeYMax,
          &Self::DefRangeXMin, &Self::DefRangeXMax, &Self::DefRangeYMin, &Self::DefRangeYMax,
          &Self::Dribbling, &Self::PassingMin, &Self::PassingMax, &Self::PassingRisk, &Self::ShootDistance}) {
        AddWrapping(this->*field, params.*field);
    }
    AddPassingArea(PassingArea, params.PassingArea);
    for (std::size_t lane = 0; lane < FinalThirdArea.size(); ++lane) {
        FinalThirdArea[lane] += params.FinalThirdArea[lane];
    }
    for (const auto weight : {&Self::EasyPass, &Self::EasyShoot, &Self::StayWider, &Self::RoleSpace,
                              &Self::FinalThird, &Self::DistMultiply}) {
        this->*weight += params.*weight;
    }
}

void AssignRoleInstructionParam(RoleInstructions& instructionDict, const std::string& role,
                                const RoleInstructionData& data) {
    // operator[] creates a role's entry with zeros on its first block, and later blocks add to it.
    instructionDict[role].ModifyParams(data);
}

}  // namespace qf::table
