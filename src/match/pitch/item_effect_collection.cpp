/*
 * Maps item numbers to shared, stateless objects that put an item's effect on the pitch and take
 * it off again. MatchRenderer looks an effect up when a team's item changes, hides the old one and
 * shows the new one. Showing only asks the renderer for an object; a callback places it once it
 * arrives, provided its owner is still alive. The choice of owner therefore decides whether a late
 * object is still used after the item has ended.
 */
#include "match/pitch/item_effect_collection.h"

#include <map>
#include <memory>

#include "match/pitch/match_renderer.h"

namespace qf::ItemEffectCollection {
namespace {

constexpr int WAKE_UP_ITEM = 8;
constexpr int FLING_BALL_ITEM = 9;
constexpr int REMOTE_BALL_ITEM = 10;

/// An object on each cat that the item acts on.
class PlayerEffect : public BaseEffect {
public:
    using BaseEffect::BaseEffect;

    void ShowEffect(MatchRenderer& renderer, float currentTime,
                    const ItemEffectDisplay& display) const override {
        for (int team = 0; team < Qen::Const::MAX_TEAM; ++team) {
            for (const int index : team == 0 ? display.playerTeam1 : display.playerTeam2) {
                PlayerController& player = renderer.GetPlayer(team, index);
                // The callback may run after this loop. The effect lives in a static map and the
                // controllers stay put in the renderer, so both captures outlast the wait.
                renderer.LoadItemEffect(effectId, WantedBy(renderer, display),
                                        [this, &player, currentTime](const Handle<Node>& effectObj) {
                                            SetEffectToPlayer(*effectObj, player, currentTime);
                                        });
            }
        }
    }

    void HideEffect(MatchRenderer& renderer, float, const ItemEffectDisplay&) const override {
        // The line-up may have changed since the effect was put on, so every cat is looked at.
        renderer.ForEachModel([this](PlayerModel& model) {
            if (const Handle<Node> effectObj = model.GetEffectParent()->Find(GetEffectName())) {
                effectObj->Destroy();
            }
        });
    }

protected:
    // By default a late object is wanted only while the same item is in force for the team that
    // used it.
    virtual Owner WantedBy(MatchRenderer& renderer, const ItemEffectDisplay& display) const {
        return renderer.ItemInForce(display.teamUsed);
    }

    virtual void SetEffectToPlayer(Node& effectObj, PlayerController& player, float /*currentTime*/) const {
        // HideEffect finds the object by this name, such as "effect_3" for effect 3, so it must be
        // set here.
        effectObj.name = GetEffectName();
        effectObj.SetParent(player.GetPlayerModel()->GetEffectParent());
    }
};

/// The item is over in a tick, so its objects outlast it and end by themselves.
class WakeupEffect : public PlayerEffect {
public:
    static constexpr float WAKEUP_EMOJI_TIMEOUT = 1;

    using PlayerEffect::PlayerEffect;

    void HideEffect(MatchRenderer&, float, const ItemEffectDisplay&) const override {}

private:
    // Owned by the renderer and not by the item: the item is over so soon that an object still
    // loading would otherwise be destroyed on arrival.
    Owner WantedBy(MatchRenderer& renderer, const ItemEffectDisplay&) const override { return renderer; }

    void SetEffectToPlayer(Node& effectObj, PlayerController& player, float currentTime) const override {
        PlayerEffect::SetEffectToPlayer(effectObj, player, currentTime);
        // currentTime was captured when the item was shown, so the emoji is timed from then and
        // not from the arrival of the object.
        player.SetForceEmoji(PlayerEmoji::SURPRISE, currentTime, WAKEUP_EMOJI_TIMEOUT);
    }
};

/// One object where the ball was held.
class FlingBallEffect : public BaseEffect {
public:
    using BaseEffect::BaseEffect;

    // The renderer is the owner and HideEffect is not overridden, so a change of item neither
    // stops nor removes this object.
    void ShowEffect(MatchRenderer& renderer, float, const ItemEffectDisplay&) const override {
        renderer.LoadItemEffect(
            effectId, renderer,
            [&ball = renderer.GetBall()](const Handle<Node>& effectObj) { DisplayEffect(*effectObj, ball); });
    }

private:
    // Reads the place when the object arrives: the holder's if a player has the ball, else the
    // ball's own.
    static void DisplayEffect(Node& effectObj, const BallController& ball) {
        const Node& place = ball.IsWithPlayer() ? *ball.GetPlayerWithBall() : ball.GetBallObject()->GetNode();
        effectObj.SetPosition(place.Position());
    }
};

/// One object that goes with whichever cat of the team has the ball.
class RemoteBallEffect : public BaseEffect {
public:
    using BaseEffect::BaseEffect;

    void ShowEffect(MatchRenderer& renderer, float, const ItemEffectDisplay& display) const override {
        const int team = display.teamUsed;
        // Tied to the item in force, so an object that comes after the item has changed never
        // reaches the renderer's slot for this team.
        renderer.LoadItemEffect(effectId, renderer.ItemInForce(team),
                                [&renderer, team](const Handle<Node>& effectObj) {
                                    renderer.SetItemEffectForWithBallPlayer(team, effectObj);
                                });
    }

    void HideEffect(MatchRenderer& renderer, float, const ItemEffectDisplay& display) const override {
        renderer.RemoveItemEffectForWithBallPlayer(display.teamUsed);
    }
};

using EffectMap = std::map<int, std::unique_ptr<BaseEffect>>;

EffectMap CreateEffectMap() {
    EffectMap effects;
    // These items differ only in their number, which picks the object to load and the name it is
    // found by.
    for (const int id : {1, 2, 3, 4, 5, 6, 7, 11}) {
        effects[id] = std::make_unique<PlayerEffect>(id);
    }
    effects[WAKE_UP_ITEM] = std::make_unique<WakeupEffect>(WAKE_UP_ITEM);
    effects[FLING_BALL_ITEM] = std::make_unique<FlingBallEffect>(FLING_BALL_ITEM);
    effects[REMOTE_BALL_ITEM] = std::make_unique<RemoteBallEffect>(REMOTE_BALL_ITEM);
    return effects;
}

const EffectMap& Effects() {
    // Built on first use and not changed afterwards, so the pointers from TryGetItemEffect stay
    // valid while the program runs.
    static const EffectMap effectMap = CreateEffectMap();
    return effectMap;
}

}  // namespace

const BaseEffect* TryGetItemEffect(int itemId) {
    const auto found = Effects().find(itemId);
    return found != Effects().end() ? found->second.get() : nullptr;
}

std::vector<int> EffectIds() {
    std::vector<int> ids;
    // The map is sorted, so the numbers come out ascending, from 1 to 11.
    for (const auto& [id, effect] : Effects()) {
        ids.push_back(id);
    }
    return ids;
}

}  // namespace qf::ItemEffectCollection
