/*
 * Picks a cat's facial expression from the tag of the animation state it enters, and makes it
 * blink while that expression is NORMAL. Entering a state finds the first matching tag in the
 * table, draws one of its emotions and passes it to the texture controller. The updates then run a
 * timer that alternates between open and closed eyes.
 */
#include "characters/character_emotion.h"

#include <algorithm>

#include "characters/character_texture_controller.h"
#include "engine/animation/animator.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"

namespace qf {
namespace {

using enum CatEmotion;

// An emotion is drawn evenly from its tag's list, so listing SLEEP beside NORMAL lets a sitting
// cat either doze or blink.
const std::vector<std::pair<std::string_view, std::vector<CatEmotion>>> EMOTIONS_BY_TAG{
    {"sit", {NORMAL, SLEEP}},   {"sleep", {NORMAL, SLEEP}},        {"naughty", {SLEEP, LOVE, SURPRISE}},
    {"sleep_in_game", {SLEEP}}, {"hurt", {NORMAL, HURT}},          {"knock", {HURT, DIZZLE}},
    {"confuse", {DIZZLE}},      {"happy", {HURT, SURPRISE, LOVE}}, {"sad", {HURT, SAD}},
};

}  // namespace

QF_STATE_BEHAVIOUR(CharacterEmotion);

CatEmotion CharacterEmotionDB::FindEmotion(const std::function<bool(std::string_view tag)>& isMatch) {
    for (const auto& [tag, emotions] : EMOTIONS_BY_TAG) {
        if (isMatch(tag)) {
            // The upper end has to be exclusive: for "sad" with its two emotions the index is 0 or
            // 1. No list may be empty.
            return emotions[Random::Range(0, static_cast<int>(emotions.size()))];
        }
    }
    return NORMAL;
}

CatEmotion CharacterEmotionDB::FindEmotion(std::string_view tag) {
    return FindEmotion([tag](std::string_view listed) { return listed == tag; });
}

void CharacterEmotion::EmotionState::Describe(Fields& fields) {
    fields("State", State);
    fields("Emotion", Emotion);
}

void CharacterEmotion::Describe(Fields& fields) {
    fields("emotionStates", emotionStates);
}

CatEmotion CharacterEmotion::FindEmotion(const AnimatorStateInfo& state) const {
    const auto found = std::ranges::find_if(
        emotionStates, [&](const EmotionState& entry) { return state.IsTag(entry.State); });
    return found != emotionStates.end() ? found->Emotion : NORMAL;
}

void CharacterEmotion::OnStateEnter(Animator& animator, const AnimatorStateInfo& state) {
    textureController = animator.GetComponent<CharacterTextureController>();
    selectEmotion = CharacterEmotionDB::FindEmotion([&](std::string_view tag) { return state.IsTag(tag); });
    Show(selectEmotion);
}

void CharacterEmotion::OnStateUpdate(Animator&, const AnimatorStateInfo&) {
    // Any other emotion holds unchanged until the next state is entered.
    if (selectEmotion != NORMAL) {
        return;
    }
    winkTimeout += Time::Delta();
    // Drawn once per pause between blinks: SetWink puts it back to 0, which asks for a new draw
    // here when the eyes are open again.
    if (!isWink && randomTimeout <= 0) {
        randomTimeout = Random::Range(MIN_WINK_TIMEOUT, MAX_WINK_TIMEOUT);
    }
    // One timer serves both phases: after a draw of 3 seconds the eyes stay open for 3 seconds,
    // close for WINK_DURATION, then open and wait for a new draw.
    if (winkTimeout >= (isWink ? WINK_DURATION : randomTimeout)) {
        SetWink(!isWink);
    }
}

void CharacterEmotion::ResetTimeout() {
    winkTimeout = 0;
    randomTimeout = 0;
}

void CharacterEmotion::SetWink(bool wink) {
    isWink = wink;
    Show(wink ? SLEEP : NORMAL);
    ResetTimeout();
}

void CharacterEmotion::Show(CatEmotion emotion) {
    // Without a texture controller nothing is shown, but the blink timer still runs.
    if (textureController) {
        textureController->SetEmo(static_cast<int>(emotion));
    }
}

}  // namespace qf
