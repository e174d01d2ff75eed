/*
 * Checks the window that fuses five pieces of equipment of one rank into the next. A test opens it
 * with given stacks, fills the ring by preselection or direct calls, and reads the price, the
 * preview and the line about what the player owns. Five units from one stack have a known result,
 * while units from several stacks make a chaos fusion with a hidden one. The parameterised test
 * repeats the steps in three languages.
 */
#include <gtest/gtest.h>

#include "cats/fusion/equipment_fusion.h"
#include "tests/support/game_stage/game_stage.h"

namespace qf {
namespace {

// The language is a constructor argument because the stage needs it when built; FusionIn passes
// its parameter through here.
class FusionTest : public testing::Test {
protected:
    explicit FusionTest(Language language = Language::en) : stage(language) {}

    // `preselected` is an index into `stacks`; with nullopt the ring starts empty.
    Handle<UIFusion> Open(std::vector<UserData::EquipmentData> stacks, std::optional<uint32_t> preselected) {
        const Handle<UIFusion> window = stage.Open<UIFusion>("Fusion");
        window->Setup({.equipmentData = std::move(stacks), .prefixSelectedIndex = preselected});
        return window;
    }

    static UserData::EquipmentData Stack(uint32_t id, uint32_t slot, uint32_t quantity, uint32_t rank) {
        return {Utility::CurrentDatabase().MapIdToEquipmentEntry(id), slot, quantity, rank};
    }

    GameStage stage;
};

TEST_F(FusionTest, APreselectedStackFillsAsManySlotsAsItHolds) {
    const Handle<UIFusion> window = Open({Stack(3, 0, 2, 14)}, 0);
    // The map goes from stack to units used. Both units of the stack are in and three places stay
    // empty, so the price already shows but the button is off.
    EXPECT_EQ(window->GetSelectedSlotAmount(), (std::map<uint32_t, uint32_t>{{0, 2}}));
    EXPECT_EQ(stage.TextOf("Cost/Amount"), "10,500");
    EXPECT_TRUE(stage.Find("Warning"));
    EXPECT_FALSE(stage.Find("FuseButton")->GetComponent<ButtonManager>()->IsInteractable());

    stage.Click(stage.FindAll("Ring/Materials/EquipmentSlot").at(1));  // a filled slot empties at once
    EXPECT_EQ(window->GetSelectedSlotAmount(), (std::map<uint32_t, uint32_t>{{0, 1}}));
    EXPECT_FALSE(stage.Find("EquipmentSelectionWindow"));
}

TEST_F(FusionTest, FiveOfOneStackPreviewTheNextRankAndMixturesAreASurprise) {
    // Seven units are on hand, but the ring takes five of them.
    const Handle<UIFusion> window = Open({Stack(3, 0, 7, 15), Stack(3, 1, 1, 15)}, 0);
    EXPECT_EQ(stage.TextOf("Cost/Amount"), "0");  // no price is set from rank 16 on
    EXPECT_EQ(stage.TextOf("Preview/Name"), LocalizedTextCenter::GetText(Stack(3, 0, 1, 1).Equipment.Name()));
    EXPECT_TRUE(stage.Find("FuseButton")->GetComponent<ButtonManager>()->IsInteractable());
    EXPECT_FALSE(window->GetIsChaosFusion());
    EXPECT_EQ(stage.TextOf("Ring/Owned"), LocalizedTextCenter::GetText("fusion_owned_ready"));
    stage.Picture("five");

    // Puts a unit of the second stack into the last place, over the one already there. Both stacks
    // hold the same equipment at the same rank, yet drawing on two of them makes the mixture.
    window->OnSelectEquipment(4, 1);
    window->DoPreviewResult();
    EXPECT_TRUE(window->GetIsChaosFusion());
    EXPECT_EQ(stage.TextOf("Preview/Name"), "????");
    EXPECT_TRUE(stage.Find("ChaosWarning"));

    window->ClearAllSlots();
    EXPECT_TRUE(stage.Find("Instruction"));
    // Nothing is placed any more, so the line counts the owned units again: 7 + 1 = 8.
    EXPECT_EQ(stage.TextOf("Ring/Owned"), LocalizedTextCenter::GetText("fusion_owned_enough", {"8"}));
    EXPECT_EQ(stage.TextOf("Cost/Amount"), "0");
    EXPECT_EQ(window->GetCurrentFusionRank(), std::nullopt);
}

TEST_F(FusionTest, TheEmptyWindowSaysWhatThePlayerHasToPutIn) {
    struct Case {
        std::vector<UserData::EquipmentData> stacks;
        std::string says;
    };
    // The short line names all units and then the largest number of one rank. In the third case 2
    // + 1 + 2 make 5, of which 3 have rank 1. Different equipment of one rank counts together, so
    // 4 + 1 in the last case is enough.
    const std::vector<Case> cases{
        {{}, LocalizedTextCenter::GetText("fusion_owned_none")},
        {{Stack(3, 3, 1, 20)},
         LocalizedTextCenter::GetText("fusion_owned_none")},  // the top rank can't go in
        {{Stack(3, 0, 2, 1), Stack(4, 1, 1, 1), Stack(5, 2, 2, 2)},
         LocalizedTextCenter::GetText("fusion_owned_short", {"5", "3"})},
        {{Stack(3, 0, 4, 2), Stack(4, 1, 1, 2)}, LocalizedTextCenter::GetText("fusion_owned_enough", {"5"})},
    };
    for (const Case& shown : cases) {
        const Handle<UIFusion> window = Open(shown.stacks, std::nullopt);
        EXPECT_EQ(stage.TextOf("Ring/Owned"), shown.says);
        EXPECT_TRUE(stage.Shows(stage.TextOf("Unknown/Hint")));
        stage.Picture("empty");
        // New data must change the line in the window that is already open.
        window->UpdateEquipmentData({Stack(3, 0, 5, 3)});
        EXPECT_EQ(stage.TextOf("Ring/Owned"), LocalizedTextCenter::GetText("fusion_owned_enough", {"5"}));
        // Without this the next round's lookups could find the old window.
        window->DestroyNode();
        stage.StepSeconds(0.2F);
    }
}

class FusionIn : public FusionTest, public testing::WithParamInterface<Language> {
protected:
    FusionIn() : FusionTest(GetParam()) {}
};

TEST_P(FusionIn, EachStepSaysWhatComesNext) {
    const Handle<UIFusion> window = Open({Stack(3, 0, 7, 2), Stack(4, 1, 2, 2)}, std::nullopt);
    EXPECT_EQ(stage.TextOf("Ring/Owned"), LocalizedTextCenter::GetText("fusion_owned_enough", {"9"}));
    stage.Picture("empty");

    for (uint32_t slot = 0; slot < 3; ++slot) {
        window->OnSelectEquipment(slot, 0);
    }
    window->DoPreviewResult();
    // With three places filled the line still says 9, the 7 + 2 owned, so placed units are not
    // deducted.
    EXPECT_EQ(stage.TextOf("Ring/Owned"), LocalizedTextCenter::GetText("fusion_owned_enough", {"9"}));
    EXPECT_TRUE(stage.Find("Warning"));
    stage.Picture("three-in");

    window->OnSelectEquipment(3, 0);
    window->OnSelectEquipment(4, 0);
    window->DoPreviewResult();
    EXPECT_EQ(stage.TextOf("Ring/Owned"), LocalizedTextCenter::GetText("fusion_owned_ready"));
    stage.Picture("full");

    window->ClearSlot(4);  // taking one out asks for it again
    EXPECT_EQ(stage.TextOf("Ring/Owned"), LocalizedTextCenter::GetText("fusion_owned_enough", {"9"}));

    window->DestroyNode();
    stage.StepSeconds(0.2F);
    // Three units of rank 2 and one of rank 3 make four in all, with three as the largest group.
    Open({Stack(3, 0, 3, 2), Stack(4, 1, 1, 3)}, std::nullopt);
    EXPECT_EQ(stage.TextOf("Ring/Owned"), LocalizedTextCenter::GetText("fusion_owned_short", {"4", "3"}));
    stage.Picture("short");
}

// The lambda supplies the end of each test's name; googletest requires these to be unique.
INSTANTIATE_TEST_SUITE_P(, FusionIn, testing::Values(Language::en, Language::th, Language::ja),
                         [](const auto& run) { return std::string(EnumName(run.param)); });

}  // namespace
}  // namespace qf
