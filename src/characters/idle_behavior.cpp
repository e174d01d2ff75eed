// The state behaviours that the cats' idle graph names.

#include <cmath>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/state_behaviour.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"

namespace qf {
namespace {

/// Goes through a cat's idle variations, never playing one twice in a row.
class IdleBehavior : public StateBehaviour {
public:
    void Describe(Fields& fields) override {
        fields("waitTime", waitTime);
        fields("numberOfIdle", numberOfIdle);
    }

    void OnStateEnter(Animator&, const AnimatorStateInfo&) override {
        timer = 0;
        waitAnimation = 1;
        idleAnimations.clear();
        for (int variation = 2; variation <= numberOfIdle; ++variation) {
            idleAnimations.push_back(variation);
        }
    }

    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) override {
        timer += Time::Delta();
        if (timer > waitTime && std::fmod(state.normalizedTime, 1.0F) < START_OF_LOOP) {
            timer = 0;
            PickNext();
        }
        animator.SetFloat("IdleIndex", static_cast<float>(waitAnimation), DAMP_TIME, Time::Delta());
    }

private:
    static constexpr float START_OF_LOOP = 0.02F;
    static constexpr float DAMP_TIME = 0.2F;

    void PickNext() {
        const int index = Random::Range(0, static_cast<int>(idleAnimations.size()));
        idleAnimations.push_back(waitAnimation);
        waitAnimation = idleAnimations[index];
        idleAnimations.erase(idleAnimations.begin() + index);
    }

    float waitTime = 0;
    int numberOfIdle = 0;
    float timer = 0;
    int waitAnimation = 1;
    /// All variations but the current one.
    std::vector<int> idleAnimations;
};

/// Marks the states that a cat idles in, and draws how long the cat means to stay. The states are left
/// through the graph's parameters, which the cat's own behaviour sets.
class ExitIdleBehavior : public StateBehaviour {
public:
    void OnStateEnter(Animator&, const AnimatorStateInfo&) override {
        Timer = 0;
        WaitTime = static_cast<float>(Random::Range(SHORTEST_STAY, LONGEST_STAY + 1));
    }

    void OnStateUpdate(Animator& animator, const AnimatorStateInfo&) override {
        canTransition = animator.GetBool("CanTransition");
    }

    float Timer = 0;
    /// In whole seconds.
    float WaitTime = 10;
    bool canTransition = true;

private:
    static constexpr int SHORTEST_STAY = 3;
    static constexpr int LONGEST_STAY = 8;
};

/// Marks a state that plays one of several idles; the graph gives their number.
class RandomIdleBehavior : public StateBehaviour {
public:
    void Describe(Fields& fields) override { fields("StateCount", StateCount); }
    void OnStateEnter(Animator&, const AnimatorStateInfo&) override { Timer = 0; }

    int StateCount = 0;
    float Timer = 0;
};

QF_STATE_BEHAVIOUR(IdleBehavior);
QF_STATE_BEHAVIOUR(ExitIdleBehavior);
QF_STATE_BEHAVIOUR(RandomIdleBehavior);

}  // namespace
}  // namespace qf
