#pragma once

#include <array>

#include "match_engine/const.h"
#include "match_engine/vector3.h"

namespace qf {

/// One of the two goals. Items scale its mouth for a while, but never its depth.
class Goal {
public:
    explicit Goal(double lineY) : position{0, lineY, 0} {}

    /// The centre of the goal line.
    const Vector3& Position() const { return position; }
    double Width() const { return Qen::Const::GOAL_WIDTH * sizeRatio; }
    double Height() const { return Qen::Const::GOAL_HEIGHT * sizeRatio; }
    double Depth() const { return Qen::Const::GOAL_DEPTH; }

    double GetSizeRatio() const { return sizeRatio; }
    void SetSizeRatio(double ratio) { sizeRatio = ratio; }

private:
    Vector3 position;
    double sizeRatio = 1;
};

/// By the team that defends them.
using Goals = std::array<Goal, Qen::Const::MAX_TEAM>;

inline Goals CreateGoals() {
    return {Goal(Qen::Const::FIELD_HALF_HEIGHT), Goal(-Qen::Const::FIELD_HALF_HEIGHT)};
}

}  // namespace qf
