// What Eve says about the road through the worlds matches the stages that the player has won.
#include <gtest/gtest.h>

#include <string>

#include "data/tables/table_files.h"
#include "tests/support/game_data/game_data.h"

namespace qf {
namespace {

using namespace table;

TEST(StoryWords, AfterTheFifthStageEveSpeaksOfHalfTheFirstWorld) {
    const Tables& tables = test::GameDatabase().GetTables();
    const Tutorial* after = tables.tutorialEntry.Find("after_1_5");
    const WorldEntry* first = tables.worldEntry.Find("map1");
    ASSERT_TRUE(after && first);
    ASSERT_EQ(after->Action.at(0).Type, "tutorial_stage_condition_5");
    ASSERT_EQ(after->Action.at(1).Message, "after_1_5_chapter");
    // Five stages won of the first world's ten: half of it, not all.
    EXPECT_EQ(first->StageData.size(), 10U);

    for (const Language language : {Language::en, Language::th, Language::ja}) {
        const TableFile file = TextFile(language);
        Tables read;
        file.Read(TextFromFolder(test::BundledFolder())(file.key).value(), read);
        const std::string& words = read.text.at("after_1_5_chapter");
        EXPECT_NE(words.find(read.text.at("world_map1")), std::string::npos) << file.key << ": " << words;
    }
}

}  // namespace
}  // namespace qf
