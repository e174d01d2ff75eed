/// Drives a cat's animator: what a match cat is doing, and which of its two graphs plays.
#pragma once

#include <functional>

#include "data/store/cat_idle_tables.h"
#include "engine/animation/state_behaviour.h"
#include "engine/scene/component.h"

namespace qf {

class AnimationSpeed;
class Animator;
struct AnimatorGraph;

/// What a cat is shown doing.
enum class PlayerAction {
    WALK,
    WALK_WITH_BALL,
    DRIBBLE,
    STAND,
    GK_STAND,
    DIVE,
    TACKLE,
    KNOCK,
    CONFUSE,
    SLEEP,
    PASS,
    SHOOT,
    HURT,
    HAPPY,
    SAD,
};

using OnAnimatorStateExit = std::function<void(const AnimatorStateInfo&)>;

/// Hears of the exits of the states that carry an `AnimationTriggerState`.
class AnimationStateCallback : public Component {
public:
    struct SetupParam {
        OnAnimatorStateExit OnStateExit;
    };

    void Setup(SetupParam param) { onStateExit = std::move(param.OnStateExit); }
    void OnStateExit(const AnimatorStateInfo& state) const { CallIfSet(onStateExit, state); }

private:
    OnAnimatorStateExit onStateExit;
};

/// Is added to an active, built cat.
class CharacterAnimation : public Component {
public:
    struct AnimationData {
        bool isStand = false;
        bool hasBall = false;
        bool isKnock = false;
        bool isGoalKeeper = false;
        bool isPlayingState = false;
        float xDir = 0;
        PlayerAction action = PlayerAction::WALK;
        OnAnimatorStateExit onStateExit;
    };

    /// Sets the stance, and fires the action's trigger when the action is a new one.
    void TriggerAnimation(const AnimationData& data);
    void SetIdleAnimation(PlayerIdle idle);
    void SetAnimatorSpeed(float multi);
    void SetAnimatorPause(bool isPause);

private:
    void OnCreated() override;

    Handle<Animator> animator;
    Handle<AnimationSpeed> animSpeed;
    PlayerAction lastAction = PlayerAction::WALK;
    OnAnimatorStateExit onStateExit;
};

class CharacterAnimatorSelector : public Component {
public:
    enum class Type { NORMAL, IDLE };

    void SetSimulationAnimator(Ref<AnimatorGraph> graph) { simulationAnimator = std::move(graph); }
    void SetIdleAnimator(Ref<AnimatorGraph> graph) { idleAnimator = std::move(graph); }
    void SelectAnimator(Type type);

private:
    Ref<AnimatorGraph> simulationAnimator;
    Ref<AnimatorGraph> idleAnimator;
};

}  // namespace qf
