/// How each match item shows on the pitch.
#pragma once

#include <string>
#include <vector>

#include "match_engine/match_display.h"

namespace qf {

class MatchRenderer;

namespace ItemEffectCollection {

class BaseEffect {
public:
    explicit BaseEffect(int effectId) : effectId(effectId) {}
    virtual ~BaseEffect() = default;

    virtual void ShowEffect(MatchRenderer& renderer, float currentTime,
                            const ItemEffectDisplay& display) const = 0;
    /// `display` is the one that was shown. Effects that end by themselves do nothing here.
    virtual void HideEffect(MatchRenderer&, float /*currentTime*/,
                            const ItemEffectDisplay& /*display*/) const {}

    std::string GetEffectName() const { return "effect_" + std::to_string(effectId); }

protected:
    int effectId;
};

/// Null for an item that shows nothing of its own.
const BaseEffect* TryGetItemEffect(int itemId);
/// The numbers of every effect that an item shows.
std::vector<int> EffectIds();

}  // namespace ItemEffectCollection
}  // namespace qf
