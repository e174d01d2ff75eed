/*
 * Keeps a queue of idle particle nodes for each effect and moves nodes between idle and playing. A
 * request takes the front node and restarts it, or loads a new copy when the queue is empty. Each
 * node carries a ParticleCallback that brings it back through Release when its particles end, so
 * loaded copies join the pool after their first use.
 */
#include "match/pitch/player_action_effect_pool.h"

#include <algorithm>

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/render/particle_system.h"
#include "engine/scene/template.h"
#include "match/pitch/particle_callback.h"

namespace qf {

PlayerActionEffectPool::PlayerActionEffectPool(Param param) : onLoadEffect(std::move(param.onLoadEffect)) {
    for (const auto& [effect, objects] : param.effectPool) {
        // Made even when the list is empty, because LoadPlayerActionEffect fails for an effect
        // that has no queue.
        idle.try_emplace(effect);
        for (const Handle<Node>& object : objects) {
            ReleaseWhenFinished(effect, object);
            Release(effect, object);
        }
    }
}

void PlayerActionEffectPool::LoadPlayerActionEffect(PlayerActionEffect effect, OnEffectObject callback) {
    const auto queue = idle.find(effect);
    if (queue == idle.end()) {
        Fail("Not found player action effect ${}", EnumName(effect));
    }
    if (queue->second.empty()) {
        onLoadEffect(effect, Guard([this, effect, callback](const Ref<TemplateAsset>& source) {
                         const Handle<Node> object = Instantiate(source);
                         // The new copy is in use from the start, so it is not queued here; its
                         // first end does that.
                         ReleaseWhenFinished(effect, object);
                         callback(object);
                     }));
        return;
    }

    const Handle<Node> object = queue->second.front();
    // Taken out before the callback runs, so a request made from inside it cannot get the same
    // node.
    queue->second.pop_front();
    object->GetComponent<ParticleSystem>()->Play();
    callback(object);
}

void PlayerActionEffectPool::ReleaseWhenFinished(PlayerActionEffect effect, const Handle<Node>& object) {
    object->GetOrAddComponent<ParticleCallback>()->SetupCallback(
        Guard([this, effect, object] { Release(effect, object); }));
}

void PlayerActionEffectPool::Release(PlayerActionEffect effect, const Handle<Node>& object) {
    std::deque<Handle<Node>>& queue = idle[effect];
    // A prepared object may still be playing from its creation, and then reports its end while idle.
    if (std::ranges::find(queue, object) != queue.end()) {
        return;
    }
    // Queued before Stop, so that an end reported by the stopping itself would find the node here
    // and return.
    queue.push_back(object);
    const Handle<ParticleSystem> particles = object->GetComponent<ParticleSystem>();
    particles->Stop();
    particles->Clear();
}

}  // namespace qf
