/*
 * Checks the window in which a player feeds snacks to a cat: choosing units, asking the server for
 * a preview and showing its result. A test gives the player known stacks, opens the window for a
 * cat of some class and acts on it. Requests go to the recorder, effects and animations to lists,
 * and the server's answers are played by calling the window's methods directly. Snacks are named
 * by their inventory slot throughout, one entry for each unit.
 */
#include <gtest/gtest.h>

#include "cats/detail/cat_up_level.h"
#include "core/state/lookups.h"
#include "data/formulas/cat_classes.h"
#include "net/wire/requests.h"
#include "tests/support/game_stage/game_stage.h"
#include "tests/support/request_recorder.h"

namespace qf {
namespace {

constexpr uint32_t STRIKER_BISCUIT = 1001;  // 100, for strikers
constexpr uint32_t STRIKER_FEAST = 1011;    // 500, for strikers
constexpr uint32_t TUNA_TREAT = 1021;       // 100, for any class

// Open hands the window callbacks that write to the lists below, so each test sees just its own
// effects and animations.
class CatUpLevelTest : public testing::Test {
protected:
    /// The player owns only these stacks, in this order.
    void Own(const std::vector<std::pair<uint32_t, uint32_t>>& stacks) {
        // Removing a slot moves the later stacks up, so taking slot 0 repeatedly empties the
        // inventory.
        while (!user.GetItemData().empty()) {
            user.RemoveItemSlot(0);
        }
        // The position in the list becomes the slot, which is how expected values such as {2, 1,
        // 1} point back to the stacks given.
        for (uint32_t slot = 0; slot < stacks.size(); ++slot) {
            user.UpdateItemData(slot, Utility::GetItemEntryById(stacks[slot].first), stacks[slot].second);
        }
    }

    // Returns the first cat of the class. Throwing stops a test whose stage has no such cat,
    // instead of letting it continue with a wrong slot.
    uint32_t SlotOfClass(CatClass wanted) const {
        for (const UserData::CatData& cat : user.GetCatData()) {
            if (Utility::GetCatClassFromArchetype(static_cast<Archetype>(cat.cat.archetype)) == wanted) {
                return cat.Slot;
            }
        }
        throw std::runtime_error("no such cat");
    }

    Handle<UICatUpLevel> Open(uint32_t slot) {
        const Handle<UICatUpLevel> window = stage.Open<UICatUpLevel>("CatUpLevel");
        window->Setup({.catSlot = slot,
                       .playLevelUpFx = [this] { effects.push_back("level"); },
                       .playExpUpFx = [this] { effects.push_back("exp"); },
                       .SetAnimation = [this](const ModelAnimParam& anim) { animations.push_back(anim); }});
        // Drops whatever opening the window sent, so that Previewed sees just the requests caused
        // by the test.
        requests.Take();
        return window;
    }

    /// The item slots of the last preview request.
    std::vector<uint32_t> Previewed() {
        // Take also empties the recorder, so each call covers the time since the previous one, and
        // the newest request counts. For three units the request reads id, cat slot, 3, 2, 1, 1,
        // and the last three are returned.
        const std::vector<test::RequestRecorder::Request> sent = requests.Take();
        EXPECT_FALSE(sent.empty());
        EXPECT_EQ(sent.back().front(), wire::request::CatUpLevelPreview::KIND.id);
        // The id, the cat's slot, the array's length, then one byte a unit.
        return sent.empty() ? std::vector<uint32_t>{}
                            : std::vector<uint32_t>(sent.back().begin() + 3, sent.back().end());
    }

    GameStage stage;
    UserData& user = stage.game.userData;
    test::RequestRecorder requests;
    std::vector<std::string> effects;
    std::vector<ModelAnimParam> animations;
};

TEST_F(CatUpLevelTest, AutoFillTakesTheBiggestClassSnacksThatStillFit) {
    Own({{TUNA_TREAT, 5}, {STRIKER_BISCUIT, 3}, {STRIKER_FEAST, 2}});
    const Handle<UICatUpLevel> window = Open(SlotOfClass(CatClass::ST));
    // One feast makes 500 and a second would pass 700, so two biscuits fill the remaining 200. The
    // treats are worth as much as biscuits but are left alone while class snacks fit.
    window->AutoFillMat(700);
    EXPECT_EQ(window->ChosenUnits(), (std::vector<uint32_t>{2, 1, 1}));
    EXPECT_EQ(Previewed(), (std::vector<uint32_t>{2, 1, 1}));
    EXPECT_FALSE(stage.Find("Plate/Hint"));

    // A new fill replaces the old choice. With nothing chosen a preview request still goes out,
    // carrying an empty list.
    window->AutoFillMat(0);
    EXPECT_TRUE(window->ChosenUnits().empty());
    EXPECT_TRUE(Previewed().empty());
    EXPECT_TRUE(stage.Find("Plate/Hint"));
    EXPECT_FALSE(stage.Find("FeedButton")->GetComponent<ButtonManager>()->IsInteractable());
}

TEST_F(CatUpLevelTest, ChoosingAndPuttingBackASnackMovesOneUnit) {
    Own({{TUNA_TREAT, 1}, {STRIKER_BISCUIT, 2}});
    const Handle<UICatUpLevel> window = Open(SlotOfClass(CatClass::GK));
    EXPECT_EQ(stage.FindAll("Pantry/SnackSlot").size(), 2U);
    EXPECT_EQ(stage.TextOf("Pantry/SnackSlot#0/Exp"), "+100");  // the treat, for any class, comes first
    // The biscuit is worth 100 to a striker, but a goalkeeper gets 15 percent of it.
    EXPECT_EQ(stage.TextOf("Pantry/SnackSlot#1/Exp"), "+15");
    stage.Click("Pantry/SnackSlot#0");
    EXPECT_EQ(Previewed(), std::vector<uint32_t>{0});
    // The treat's stack held one unit, so choosing it removes the whole stack from the pantry.
    EXPECT_EQ(stage.FindAll("Pantry/SnackSlot").size(), 1U);
    stage.Picture("chosen");

    stage.Click("Plate/Chosen/SnackSlot");
    EXPECT_TRUE(Previewed().empty());
    EXPECT_EQ(stage.FindAll("Pantry/SnackSlot").size(), 2U);
    EXPECT_TRUE(window->ChosenUnits().empty());
}

TEST_F(CatUpLevelTest, APreviewShowsTheServersLevelAndAClearShowsTheCatAgain) {
    Own({{TUNA_TREAT, 3}});
    const uint32_t slot = SlotOfClass(CatClass::GK);
    const wire::Cat cat = user.GetCatData().at(slot).cat;
    const Handle<UICatUpLevel> window = Open(slot);
    stage.Click("Pantry/SnackSlot");
    // Plays the server's reply two levels up. The second reply names an unknown cat and must leave
    // the first on show.
    window->CatUpLevelPreview(static_cast<uint32_t>(cat.id), cat.level + 2, 10, 500, cat.stats);
    window->CatUpLevelPreview(999'999, 40, 0, 1, cat.stats);  // not one of the player's cats
    EXPECT_EQ(stage.TextOf("Next/Level"), "Lv. " + std::to_string(cat.level + 2));
    EXPECT_EQ(Previewed(), std::vector<uint32_t>{0});
    stage.Click("ClearButton");
    EXPECT_EQ(stage.TextOf("Next/Level"), "Lv. " + std::to_string(cat.level));
    // Previewed emptied the recorder just before the click, so this shows that clearing sends no
    // request, unlike putting back the last snack.
    EXPECT_TRUE(requests.Take().empty());
}

TEST_F(CatUpLevelTest, TheResultCheersAndPlaysTheEffectOfWhatChanged) {
    Own({{TUNA_TREAT, 3}});
    const uint32_t slot = SlotOfClass(CatClass::GK);
    const Handle<UICatUpLevel> window = Open(slot);
    const wire::Cat cat = user.GetCatData().at(slot).cat;
    // Same level with more experience plays the experience effect; the later result, one level up,
    // plays the level effect instead.
    window->CatUpLevelResult(static_cast<uint32_t>(cat.id), cat.level, cat.exp + 50);
    // The player's data has the new level before the second result arrives, and the window must
    // still notice the gain.
    user.EditCat(slot).cat.level += 1;
    stage.StepSeconds(3);
    window->CatUpLevelResult(static_cast<uint32_t>(cat.id), cat.level + 1, 0);
    EXPECT_EQ(effects, (std::vector<std::string>{"exp", "level"}));
    EXPECT_EQ(animations.back().anim, "Happy");
    // Six seconds after the first result the cat still cheers, so the second result has started
    // the cheer anew. It ends between 3 and 4.5 seconds after that.
    stage.StepSeconds(3);
    EXPECT_EQ(animations.back().anim, "Happy");
    stage.StepSeconds(1.5F);
    EXPECT_EQ(animations.back().type, CharacterAnimatorSelector::Type::IDLE);
}

TEST_F(CatUpLevelTest, ASnackForAnotherClassIsPenalised) {
    // Despite the name, the function returns the experience that remains: all 100 for the matching
    // class, and 75 of the feast's 500 for another. CheckExpPenalty tells whether a cut applies.
    EXPECT_EQ(UICatUpLevel::CalculateExpPenalty(STRIKER_BISCUIT, Archetype::POACHER), 100U);
    EXPECT_TRUE(UICatUpLevel::CheckExpPenalty(STRIKER_BISCUIT, Archetype::SHOT_STOPPER));
    EXPECT_EQ(UICatUpLevel::CalculateExpPenalty(STRIKER_FEAST, Archetype::SHOT_STOPPER), 75U);
    EXPECT_FALSE(UICatUpLevel::CheckExpPenalty(TUNA_TREAT, Archetype::SHOT_STOPPER));
}

// A plain test, because the language is given when a stage is built and the fixture's stage uses
// the default. The pictures are its result.
TEST(CatUpLevelLook, InThaiAndJapanese) {
    for (const Language language : {Language::th, Language::ja}) {
        GameStage stage(language);
        const Handle<UICatUpLevel> window = stage.Open<UICatUpLevel>("CatUpLevel");
        window->Setup({.catSlot = 0});
        stage.StepSeconds(0.5F);
        stage.Picture(language == Language::th ? "thai" : "japanese");
    }
}

}  // namespace
}  // namespace qf
