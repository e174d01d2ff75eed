/*
 * Recomputes the animator's speed from the speed it had at creation, so repeated multipliers don't
 * pile up: base 2 with 1.5 gives 3, and ending a pause gives 3 again.
 */
#include "characters/animation_speed.h"

#include "engine/animation/animator.h"

namespace qf {

QF_COMPONENT(AnimationSpeed);

void AnimationSpeed::OnCreated() {
    curAnimSpeed = GetComponent<Animator>()->speed;
}

void AnimationSpeed::SetSpeedMulti(float speed) {
    multi = speed;
    Apply();
}

void AnimationSpeed::SetPause(bool pause) {
    isPause = pause;
    Apply();
}

void AnimationSpeed::Apply() {
    GetComponent<Animator>()->speed = isPause ? 0 : curAnimSpeed * multi;
}

}  // namespace qf
