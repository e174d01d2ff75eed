#include <gtest/gtest.h>

#include "story/typewriter.h"

namespace qf {
namespace {

using Steps = std::vector<std::string>;

TEST(Typewriter, EachStepShowsOneMoreCharacterWithItsTagsClosed) {
    const std::vector<std::pair<std::string, Steps>> cases{
        {"Hi", {"H", "Hi"}},
        {"<b>Hi</b> yo", {"<b>H</b>", "<b>Hi</b>", "<b>Hi</b> ", "<b>Hi</b> y", "<b>Hi</b> yo"}},
        {"<color=red>A</color>B", {"<color=red>A</color>", "<color=red>A</color>B"}},
        {"<i><b>x</b></i>", {"<i><b>x</b></i>"}},
        // A closer never opened is dropped; u is no tag, so it and /u are typed (inside the b that follows).
        {"</b>a<u><b>/u", {"a", "au", "au<b>/</b>", "au<b>/u</b>"}},
        {"1=2", {}},
        {"", {}},
    };
    for (const auto& [message, steps] : cases) {
        EXPECT_EQ(Typewriter::DisplaySteps(message), steps) << message;
    }
}

TEST(Typewriter, NeverCutsInsideACharacter) {
    // Thai: a consonant, then a vowel above it and a tone mark, each a step of its own.
    EXPECT_EQ(Typewriter::DisplaySteps("ชู่ว์"), (Steps{"ช", "ชู", "ชู่", "ชู่ว", "ชู่ว์"}));
    EXPECT_EQ(Typewriter::DisplaySteps("監督\nです"),
              (Steps{"監", "監督", "監督\n", "監督\nで", "監督\nです"}));
    EXPECT_EQ(Typewriter::DisplaySteps("🐱!").front(), "🐱");
}

}  // namespace
}  // namespace qf
