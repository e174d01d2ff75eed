/*
 * Turns a cat's stance and action into animator parameters, and reports the exit of marked
 * animation states to whoever asked for the action. A state with the behaviour below looks up the
 * callback component on the animator's node; that calls into the animation component, which calls
 * the function stored with the latest new action. Speed and pause go through a separate component,
 * added at creation.
 */
#include "characters/character_animation.h"

#include <map>

#include "characters/animation_speed.h"
#include "engine/animation/animator.h"

namespace qf {
namespace {

// The walking and standing actions have no entry and fire nothing, but TriggerAnimation still
// records them, so DRIBBLE, WALK, DRIBBLE fires "Dribble" twice.
const std::map<PlayerAction, std::string_view> TRIGGERS{
    {PlayerAction::DRIBBLE, "Dribble"}, {PlayerAction::DIVE, "Dive"},       {PlayerAction::TACKLE, "Tackle"},
    {PlayerAction::KNOCK, "Knock"},     {PlayerAction::CONFUSE, "Confuse"}, {PlayerAction::SLEEP, "Sleep"},
    {PlayerAction::PASS, "Pass"},       {PlayerAction::SHOOT, "Shoot"},     {PlayerAction::HURT, "Hurt"},
    {PlayerAction::HAPPY, "Happy"},     {PlayerAction::SAD, "Sad"},
};

class AnimationTriggerState : public StateBehaviour {
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state) override {
        if (const auto stateCallback = animator.GetComponent<AnimationStateCallback>()) {
            stateCallback->OnStateExit(state);
        }
    }
};

QF_STATE_BEHAVIOUR(AnimationTriggerState);

}  // namespace

void CharacterAnimation::OnCreated() {
    animator = GetComponent<Animator>();
    GetNode().AddComponent<AnimationStateCallback>()->Setup(
        {Guard([this](const AnimatorStateInfo& state) { CallIfSet(onStateExit, state); })});
    animSpeed = GetNode().AddComponent<AnimationSpeed>();
}

void CharacterAnimation::TriggerAnimation(const AnimationData& data) {
    animator->SetBool("IsStand", data.isStand);
    animator->SetBool("HasBall", data.hasBall);
    animator->SetBool("IsKnock", data.isKnock);
    animator->SetBool("IsPlaying", data.isPlayingState);
    animator->SetFloat("StandType", data.isGoalKeeper ? 1 : 0);
    animator->SetInteger("IdleType", -1);
    // A repeated action keeps the exit callback of its first call and ignores the new one. As
    // lastAction starts as WALK, a first WALK ends here too.
    if (data.action == lastAction) {
        return;
    }

    if (data.action == PlayerAction::DIVE) {
        // Set before the trigger, so that the value is there when the dive starts; an xDir of 0
        // gives 1.
        animator->SetFloat("DiveDirection", data.xDir < 0 ? -1 : 1);
    }
    if (const auto trigger = TRIGGERS.find(data.action); trigger != TRIGGERS.end()) {
        animator->SetTrigger(trigger->second);
    }
    lastAction = data.action;
    onStateExit = data.onStateExit;
}

void CharacterAnimation::SetIdleAnimation(PlayerIdle idle) {
    animator->SetBool("CanTransition", false);
    animator->SetInteger("ForceState", static_cast<int>(idle));
}

void CharacterAnimation::SetAnimatorSpeed(float multi) {
    animSpeed->SetSpeedMulti(multi);
}

void CharacterAnimation::SetAnimatorPause(bool isPause) {
    animSpeed->SetPause(isPause);
}

void CharacterAnimatorSelector::SelectAnimator(Type type) {
    GetComponent<Animator>()->SetGraph(type == Type::IDLE ? idleAnimator : simulationAnimator);
}

}  // namespace qf
