/// Recycles the bursts that are shown at tackles.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "core/loading/resource_loader.h"

namespace qf {

using OnEffectObject = std::function<void(Handle<Node>)>;

class PlayerActionEffectPool : public Lifetime {
public:
    struct Param {
        std::map<PlayerActionEffect, std::vector<Handle<Node>>> effectPool;
        std::function<void(PlayerActionEffect, OnTemplate)> onLoadEffect;
    };

    explicit PlayerActionEffectPool(Param param);

    /// Hands over a playing effect: an idle one at once, or else a new copy when that has loaded.
    void LoadPlayerActionEffect(PlayerActionEffect effect, OnEffectObject callback);

private:
    void ReleaseWhenFinished(PlayerActionEffect effect, const Handle<Node>& object);
    void Release(PlayerActionEffect effect, const Handle<Node>& object);

    std::map<PlayerActionEffect, std::deque<Handle<Node>>> idle;
    std::function<void(PlayerActionEffect, OnTemplate)> onLoadEffect;
};

}  // namespace qf
