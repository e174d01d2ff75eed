/*
 * Checks how animator tags become a face, first through the shared tag table and then through a
 * state behaviour parsed from its own list; a state without a match gets NORMAL.
 */
#include "characters/character_emotion.h"

#include <gtest/gtest.h>

#include "engine/base/data_tree.h"

namespace qf {
namespace {

AnimatorStateInfo Tagged(std::vector<std::string> tags) {
    return {.name = "state", .tags = std::move(tags)};
}

TEST(CharacterEmotion, TheTagTablesGiveTheFaceOfTheFirstTagThatMatches) {
    using enum CatEmotion;
    EXPECT_EQ(CharacterEmotionDB::FindEmotion("confuse"), DIZZLE);
    EXPECT_EQ(CharacterEmotionDB::FindEmotion("sleep_in_game"), SLEEP);
    EXPECT_EQ(CharacterEmotionDB::FindEmotion("purring"), NORMAL);
    // Two tags match here and either NORMAL or SLEEP is accepted, so the lookup is repeated to
    // catch a stray third answer.
    for (int draw = 0; draw < 20; ++draw) {
        const CatEmotion sleepy = CharacterEmotionDB::FindEmotion(
            [](std::string_view tag) { return tag == "sad" || tag == "sleep"; });
        EXPECT_TRUE(sleepy == NORMAL || sleepy == SLEEP);
    }

    const auto behaviour = MakeStateBehaviour(
        "CharacterEmotion",
        DataTree::Parse("{emotionStates: [{State: sit, Emotion: LOVE}, {State: sad, Emotion: SAD}]}"));
    const auto& emotion = dynamic_cast<const CharacterEmotion&>(*behaviour);
    // The behaviour's list decides, not the order of the state's tags: sit is listed first, so
    // LOVE wins although sad is the first tag.
    EXPECT_EQ(emotion.FindEmotion(Tagged({"sad", "sit"})), LOVE);
    EXPECT_EQ(emotion.FindEmotion(Tagged({"sad"})), SAD);
    EXPECT_EQ(emotion.FindEmotion(Tagged({})), NORMAL);
}

}  // namespace
}  // namespace qf
