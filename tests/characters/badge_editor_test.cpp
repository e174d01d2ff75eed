/*
 * Opens the badge editor with chosen parts and owned items, then checks its dropdowns and the
 * eight values GetSaveSlots would save. These values come as pairs of part and colour, for
 * background, emblem, crest and one more part. Built-in items are saved as their id plus 50000,
 * items found in uniqueList as their inventory slot, and 65535 stands for nothing chosen.
 */
#include "characters/badge_editor/badge_editor.h"

#include <gmock/gmock.h>

#include "engine/canvas/dropdown.h"
#include "tests/support/game_stage/game_stage.h"

namespace qf {
namespace {

class BadgeEditorTest : public testing::Test {
protected:
    // The id has to exist in the stage's database, because the result of the lookup is
    // dereferenced straight away.
    UserData::UniqueData Owned(uint32_t id, uint32_t slot) const {
        return {.Unique = *stage.game.database.MapIdToItemUniqueEntry(id), .Slot = slot};
    }

    // Fills in the loader and the database from the stage, so a test passes only the badge itself,
    // and lets three frames run before anything is read.
    Handle<BadgeEditor> Open(BadgeEditor::Param param) {
        const Handle<BadgeEditor> editor = stage.Open<BadgeEditor>("BadgeEditor");
        param.resourceLoader = &stage.game.resourceLoader;
        param.database = &stage.game.database;
        editor->Setup(std::move(param));
        stage.Step(3);
        return editor;
    }

    std::vector<std::string> Options(std::string_view page) const {
        std::vector<std::string> texts;
        for (const DropdownOption& option :
             stage.Find(fmt::format("Pages/{}/Colour", page))->GetComponent<Dropdown>()->Options()) {
            texts.push_back(option.text);
        }
        return texts;
    }

    int Chosen(std::string_view page) const {
        return stage.Find(fmt::format("Pages/{}/Colour", page))->GetComponent<Dropdown>()->Value();
    }

    GameStage stage;
};

TEST_F(BadgeEditorTest, APlayerWithoutColoursGetsTheDefaultsAndSavesTheirSlots) {
    const Handle<BadgeEditor> editor = Open({.background = 6102,
                                             .foreground = 6201,
                                             .color1 = 6002,
                                             .uniqueList = {Owned(6103, 7), Owned(6301, 9)}});
    EXPECT_EQ(Chosen("Background"), 1);
    stage.Click("Tabs/EmblemTab");
    // The emblem was given no colour, so its dropdown has no choice and the fourth saved value is
    // 65535, unlike the crest, which falls back to the first option.
    EXPECT_EQ(Chosen("Emblem"), Dropdown::NONE);
    stage.Click("Tabs/CrestTab");
    EXPECT_THAT(Options("Crest"), testing::ElementsAre("Snow", "Milk", "Pearl", "Cloud"));
    EXPECT_EQ(Chosen("Crest"), 0);
    // With no crest part chosen there is nothing to colour, yet the default 56001 is still saved
    // beside the missing part.
    EXPECT_FALSE(stage.Find("Pages/Crest/Colour")->GetComponent<Dropdown>()->Interactable());
    EXPECT_THAT(editor->GetSaveSlots(),
                testing::ElementsAre(56102, 56002, 56201, 65535, 65535, 56001, 65535, 56001));

    // Filling in default colours while opening must not count as a change by the player.
    EXPECT_FALSE(editor->HasUnsavedChange());
    editor->SetCurrentBackground({.id = 6103});
    EXPECT_TRUE(editor->HasUnsavedChange());
    editor->SetCurrentHeader({.id = 6301});
    // Background 6103 is saved as 56103 although the player holds it in slot 7, while header 6301
    // is saved as its slot, 9. The header is what the Crest tab edits.
    EXPECT_THAT(editor->GetSaveSlots(),
                testing::ElementsAre(56103, 56002, 56201, 65535, 9, 56001, 65535, 56001));

    editor->SetCurrentFooter({.id = 6402});
    // 6402 is not in uniqueList, so there is no slot to save and the call throws instead of
    // returning a partial list.
    EXPECT_THROW(editor->GetSaveSlots(), std::runtime_error);
}

TEST_F(BadgeEditorTest, ChoosingPartsAndColoursChangesWhatIsSaved) {
    const Handle<BadgeEditor> editor = Open({.background = 6101,
                                             .foreground = 6201,
                                             .color1 = 6005,
                                             .uniqueList = {Owned(6005, 3), Owned(6301, 4)}});
    EXPECT_EQ(Chosen("Background"), 0);
    // The owned colour comes before the four built-in ones, which moves Snow from item 0 to item
    // 1.
    EXPECT_THAT(Options("Background"), testing::ElementsAre("Ocean Blue", "Snow", "Milk", "Pearl", "Cloud"));

    stage.Click("Tabs/CrestTab");
    stage.Click("Pages/Crest/Part 6301");
    EXPECT_TRUE(stage.Find("Pages/Crest/Colour")->GetComponent<Dropdown>()->Interactable());
    stage.Click("Pages/Crest/Colour");
    stage.Click("Item 0");
    stage.Step(3);
    stage.Picture("crest");
    // Colour 6005 is saved as its slot 3 and crest part 6301 as its slot 4.
    EXPECT_THAT(editor->GetSaveSlots(), testing::ElementsAre(56101, 3, 56201, 65535, 4, 3, 65535, 3));

    // White, which leaves a part as it is drawn, says so; a colour or no part at all says nothing.
    const auto hint = [this] { return static_cast<bool>(stage.Find("Pages/Crest/WhiteHint")); };
    EXPECT_FALSE(hint());
    stage.Click("Pages/Crest/Colour");
    stage.Click("Item 1");
    EXPECT_TRUE(hint());
    // Part 0 takes the crest off: its saved value returns to 65535, and the hint disappears
    // although white was the last colour picked.
    stage.Click("Pages/Crest/Part 0");
    EXPECT_FALSE(stage.Find("Pages/Crest/Colour")->GetComponent<Dropdown>()->Interactable());
    EXPECT_EQ(editor->GetSaveSlots()[4], 65535U);
    EXPECT_FALSE(hint());
}

}  // namespace
}  // namespace qf
