#pragma once

// The items that act on single cats, the ball, a goal or the pitch.

#include "match_engine/items/base_item.h"

namespace qf {

/// Stands in for an item, and does nothing.
class NullItem final : public BaseItem {
public:
    NullItem() : BaseItem(0) {}

private:
    void DoUse(const Usage& usage) const override;
};

/// Cuts short the sleep of the user's cats. One without stamina sleeps on.
class WakeupCatItem final : public BaseItem {
public:
    WakeupCatItem() : BaseItem(0) {}

private:
    void DoUse(const Usage& usage) const override;
};

/// Flings the ball away from an opponent, who is left dazed.
class FlingBallItem final : public BaseItem {
public:
    static constexpr double FLING_POWER = 10;
    static constexpr uint32_t RECOVER_TICK = 200;

    FlingBallItem() : BaseItem(0) {}

    bool IsValid(int teamUsed, const Soccer& soccer) const override;

private:
    void DoUse(const Usage& usage) const override;
};

/// Sends an opponent anywhere on the pitch, dazed and without the ball that it held.
class TeleportTrickItem final : public BaseItem {
public:
    static constexpr uint32_t RECOVER_TICK = 200;

    TeleportTrickItem() : BaseItem(0) {}

    bool IsValid(int teamUsed, const Soccer& soccer) const override;

private:
    void DoUse(const Usage& usage) const override;
};

/// Scales a goal for a while.
class GoalSizeItem : public BaseItem {
protected:
    GoalSizeItem() : BaseItem(DEFAULT_DURATION) {}

    void Resize(int goalIndex, double ratio, const Usage& usage) const;
};

/// Shrinks the user's own goal.
class ShrinkGoalItem final : public GoalSizeItem {
public:
    static constexpr double SHRINK_RATIO = 0.75;

private:
    void DoUse(const Usage& usage) const override;
};

/// Enlarges the goal that the user attacks.
class GiantGoalItem final : public GoalSizeItem {
public:
    static constexpr double GIANT_RATIO = 1.5;

private:
    void DoUse(const Usage& usage) const override;
};

/// Drops catnip at the ball, which only the other team falls for.
class CatnitAirdropItem final : public BaseItem {
public:
    CatnitAirdropItem() : BaseItem(DEFAULT_DURATION) {}

    bool IsValid(int teamUsed, const Soccer& soccer) const override;

private:
    void DoUse(const Usage& usage) const override;
};

}  // namespace qf
