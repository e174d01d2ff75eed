/*
 * Checks the two inventory dialogs in the running game. For the discard dialog, the quantity field
 * is tested first through its validator, then through its buttons, and at last by the bytes that
 * reach the server. For the full-inventory dialog, the text is worked out from flags alone, and
 * one dialog is then opened to see its buttons.
 */
#include <gtest/gtest.h>

#include "core/loading/main_canvas.h"
#include "inventory/discard_dialog.h"
#include "inventory/inventory_full_dialog.h"
#include "net/wire/requests.h"
#include "tests/support/game_stage/game_stage.h"
#include "tests/support/request_recorder.h"

namespace qf {
namespace {

class DiscardDialogTest : public testing::Test {
protected:
    Handle<TextField> Open(uint32_t owned) {
        const Handle<Node> dialog = Utility::MoveUIToMainCanvas(Instantiate("Prefabs/Dialogs/DiscardDialog"));
        dialog->GetComponent<UIDiscardDialog>()->Setup(
            {.type = SlotType::Equipment, .slot = 4, .quantity = owned});
        // One frame passes before the field is looked up, so the dialog has had a chance to run.
        stage.Step();
        return stage.Find("QuantityField")->GetComponent<TextField>();
    }

    GameStage stage;
    test::RequestRecorder requests;
};

TEST_F(DiscardDialogTest, ADigitIsCheckedWhereItIsTyped) {
    const Handle<TextField> field = Open(60);
    EXPECT_EQ(field->GetText(), "60");
    // In front of a 5 a 7 makes 75, more than is owned, although 57 would not be.
    EXPECT_EQ(field->validator(U"5", 0, U'7'), 0U);
    EXPECT_FALSE(stage.TextOf("Limit").empty());
    // Behind the 5 the same digit makes 57, which is within the 60 owned. It is let through, and
    // the message about the limit goes away.
    EXPECT_EQ(field->validator(U"5", 1, U'7'), U'7');
    EXPECT_TRUE(stage.TextOf("Limit").empty());
    EXPECT_EQ(field->validator(U"5", 1, U'x'), 0U);
}

TEST_F(DiscardDialogTest, TheButtonsKeepToTheStackAndTheDiscardSendsWhatIsShown) {
    const Handle<TextField> field = Open(1200);
    EXPECT_EQ(field->GetText(), "1200");
    stage.Click("Plus");
    // The field starts at the whole stack, so Plus has nowhere to go, and three presses of Minus
    // lead to 1197.
    EXPECT_EQ(field->GetText(), "1200");
    for (int press = 0; press < 3; ++press) {
        stage.Click("Minus");
    }
    EXPECT_EQ(field->GetText(), "1197");
    stage.Picture("discard");
    stage.Click("DiscardButton");
    const auto sent = requests.Take();
    ASSERT_EQ(sent.size(), 1U);
    // The id, the slot, then the quantity in two bytes, low first.
    EXPECT_EQ(sent[0], (test::RequestRecorder::Request{wire::request::RemoveInventoryEquipment::KIND.id, 4,
                                                       1197 % 256, 1197 / 256}));
    stage.Step();
    EXPECT_FALSE(stage.Find("DiscardDialog"));
}

TEST(InventoryFullDialog, TheTextAndButtonsFollowTheFullLists) {
    using Param = UIInventoryFullDialog::Param;
    EXPECT_EQ(UIInventoryFullDialog::GetContentFromParam({.IsCatFull = true, .IsEquipmentFull = true}),
              "cat_and_equipment_inventory_full");
    EXPECT_EQ(UIInventoryFullDialog::GetContentFromParam({.IsCatFull = true}), "cat_inventory_full");
    EXPECT_EQ(UIInventoryFullDialog::GetContentFromParam({.IsEquipmentFull = true}),
              "equipment_inventory_full");
    EXPECT_EQ(UIInventoryFullDialog::GetContentFromParam(Param{}), "inventory_full");

    GameStage stage;
    int closed = 0;
    CreateInventoryFullDialog(stage.game.dialogBuilder, {.OnClose = [&] { ++closed; }});
    stage.WaitFor("InventoryFullDialog");
    // With neither list marked as full there is no place to send the player to, so both buttons
    // are absent.
    EXPECT_FALSE(stage.Find("ToInventory") || stage.Find("ToMyCats"));
    stage.Picture("items-full");
    stage.Click("CloseButton");
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace qf
