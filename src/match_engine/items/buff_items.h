#pragma once

// The items that raise or lower a whole team's stats for a while. Their effects add up.

#include "match_engine/items/base_item.h"
#include "match_engine/team_data.h"

namespace qf {

/// What boosts and jams share; they differ only in the team that they act on.
class BuffItem : public BaseItem {
public:
    const PlayerStats& GetBuff() const { return buff; }

protected:
    BuffItem(const PlayerStats& buff, uint32_t tickDuration) : BaseItem(tickDuration), buff(buff) {}

    void ApplyTo(int affectedTeam, const Usage& usage) const;

    /// Shows the effect on all seven players.
    virtual void InvokePlayerEffect(int affectedTeam, const Usage& usage) const;

private:
    PlayerStats buff;
};

/// Acts on the team that uses it.
class BoostItem : public BuffItem {
protected:
    explicit BoostItem(const PlayerStats& buff, uint32_t ticks = DEFAULT_DURATION) : BuffItem(buff, ticks) {}

    void DoUse(const Usage& usage) const override;
};

/// Acts on the other team.
class JammingItem : public BuffItem {
protected:
    explicit JammingItem(const PlayerStats& buff, uint32_t ticks = DEFAULT_DURATION)
        : BuffItem(buff, ticks) {}

    void DoUse(const Usage& usage) const override;
};

struct OffensiveBoostSignalItem final : BoostItem {
    OffensiveBoostSignalItem()
        : BoostItem({.dribbling = 50, .finishing = 50, .first_touch = 50, .passing = 50}) {}
};

struct DefensiveBoostSignalItem final : BoostItem {
    DefensiveBoostSignalItem() : BoostItem({.intercept = 50, .marking = 50, .saving = 50, .tackling = 50}) {}
};

struct SpeedUpItem final : BoostItem {
    static constexpr uint32_t DURATION = 400;

    SpeedUpItem() : BoostItem({.walk = 0.5, .walk_with_ball = 0.5}, DURATION) {}
};

struct RemoteBallItem final : BoostItem {
    RemoteBallItem() : BoostItem({.passing = 50, .walk_with_ball = 0.5}) {}
};

class StickyFingerItem final : public BoostItem {
public:
    StickyFingerItem() : BoostItem({.saving = 100}) {}

private:
    /// Shows the effect on the keeper's slot alone, though it holds for everyone.
    void InvokePlayerEffect(int affectedTeam, const Usage& usage) const override;
};

struct OffensiveJammingSignalItem final : JammingItem {
    OffensiveJammingSignalItem()
        : JammingItem({.dribbling = -50, .finishing = -50, .first_touch = -50, .passing = -50}) {}
};

struct DefensiveJammingSignalItem final : JammingItem {
    DefensiveJammingSignalItem()
        : JammingItem({.intercept = -50, .marking = -50, .saving = -50, .tackling = -50}) {}
};

struct SpeedDownItem final : JammingItem {
    static constexpr uint32_t DURATION = 400;

    SpeedDownItem() : JammingItem({.walk = -0.5, .walk_with_ball = -0.5}, DURATION) {}
};

struct FreezeItem final : JammingItem {
    static constexpr uint32_t DURATION = 200;

    FreezeItem() : JammingItem({.walk = -3, .walk_with_ball = -3}, DURATION) {}
};

struct MagneticBallItem final : JammingItem {
    MagneticBallItem() : JammingItem({.passing = -50, .walk_with_ball = -0.5}) {}
};

}  // namespace qf
