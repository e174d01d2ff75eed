/// The faces that a cat makes in its animator's tagged states, and its blinking in the others.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/state_behaviour.h"

namespace qf {

class CharacterTextureController;

/// From `SLEEP` on, the index of the emotional skin.
enum class CatEmotion { NORMAL = -1, SLEEP, HURT, SAD, LOVE, DIZZLE, SURPRISE };

namespace CharacterEmotionDB {

/// One of the emotions of the first tag that matches, at random; `NORMAL` when none matches.
CatEmotion FindEmotion(const std::function<bool(std::string_view tag)>& isMatch);
/// One of the emotions of `tag`, at random; `NORMAL` for a tag that has none.
CatEmotion FindEmotion(std::string_view tag);

}  // namespace CharacterEmotionDB

class CharacterEmotion : public StateBehaviour {
public:
    static constexpr float MIN_WINK_TIMEOUT = 1.5F;
    static constexpr float MAX_WINK_TIMEOUT = 4.0F;
    static constexpr float WINK_DURATION = 0.2F;

    /// A face that a graph gives to the states of one tag.
    struct EmotionState {
        std::string State;
        CatEmotion Emotion = CatEmotion::NORMAL;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) override;
    void OnStateExit(Animator&, const AnimatorStateInfo&) override { ResetTimeout(); }

    /// The face that the graph gives to the first of its tags that `state` has; `NORMAL` when none.
    CatEmotion FindEmotion(const AnimatorStateInfo& state) const;
    void ResetTimeout();

private:
    void SetWink(bool wink);
    void Show(CatEmotion emotion);

    std::vector<EmotionState> emotionStates;
    Handle<CharacterTextureController> textureController;
    CatEmotion selectEmotion = CatEmotion::NORMAL;
    bool isWink = false;
    float winkTimeout = 0;
    float randomTimeout = 0;
};

}  // namespace qf
