/// The faces that a cat makes in its animator's tagged states, and its blinking in the others.
#pragma once

#include <functional>
#include <string_view>

#include "engine/animation/state_behaviour.h"

namespace qf {

class CharacterTextureController;

/// From `SLEEP` on, the index of the emotional skin.
enum class CatEmotion { NORMAL = -1, SLEEP, HURT, SAD, LOVE, DIZZLE, SURPRISE };

namespace CharacterEmotionDB {

/// One of the emotions of the first tag that matches, at random; `NORMAL` when none matches.
CatEmotion FindEmotion(const std::function<bool(std::string_view tag)>& isMatch);

}  // namespace CharacterEmotionDB

class CharacterEmotion : public StateBehaviour {
public:
    static constexpr float MIN_WINK_TIMEOUT = 1.5F;
    static constexpr float MAX_WINK_TIMEOUT = 4.0F;
    static constexpr float WINK_DURATION = 0.2F;

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) override;
    void OnStateExit(Animator&, const AnimatorStateInfo&) override { ResetTimeout(); }

private:
    void ResetTimeout();
    void SetWink(bool wink);
    void Show(CatEmotion emotion);

    Handle<CharacterTextureController> textureController;
    CatEmotion selectEmotion = CatEmotion::NORMAL;
    bool isWink = false;
    float winkTimeout = 0;
    float randomTimeout = 0;
};

}  // namespace qf
