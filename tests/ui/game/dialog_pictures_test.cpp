/*
 * Opens the game's dialogs and overlays on a full GameStage, takes a picture of each and leaves
 * the dialogs through their own buttons. The DialogPictures tests run once for each language
 * listed at the end, while the currency dialog has a separate test in English that compares
 * wording and callbacks. Dialogs are shown one after another, each closed before the next is
 * opened.
 */
#include <gtest/gtest.h>

#include "tests/support/game_stage/game_stage.h"
#include "ui/game/scene_loading.h"
#include "ui/game/slot_script.h"
#include "ui/game/template_widgets.h"
#include "ui/kit/overlays/announce.h"
#include "ui/kit/overlays/loading.h"

namespace qf {

namespace {

/// A picture fails the test when it shows a key that the language has no text for.
class DialogPictures : public testing::TestWithParam<Language> {
protected:
    // The button serves both as the sign that the dialog is open and as the way out. Waiting until
    // it is gone matters because several dialogs use the same button name, and the next call could
    // otherwise find the old one.
    void PictureAndClose(std::string_view name, std::string_view button) {
        stage.WaitFor(button);
        Picture(name);
        stage.Click(button);
        stage.WaitUntilGone(button);
    }

    void Picture(std::string_view name) {
        // Lets 0.7 seconds pass, so the picture does not show the first frame after a change.
        stage.StepSeconds(0.7F);
        stage.Picture(name);
    }

    // The test parameter is set before the fixture is constructed, so it can be read in a member
    // initializer.
    GameStage stage{GetParam()};
};

TEST_P(DialogPictures, EveryDialogHasItsTextsAndAWayOut) {
    const DialogBuilder& dialogs = stage.game.dialogBuilder;
    dialogs.CreateNoticeDialog("notice", "insufficient_item_energy");
    PictureAndClose("notice", "CloseButton");
    dialogs.MessageDialog("error_401");
    PictureAndClose("message", "Confirm");
    dialogs.CreateFetalErrorDialog("error_0");
    PictureAndClose("fatal", "Confirm");
    // Title, content and buttons are given as text keys, but the argument is text that has already
    // been looked up.
    dialogs.CreateConfirmDialog({.Title = "notice",
                                 .Content = "insufficient_currency",
                                 .Confirm = "confirm",
                                 .Close = "cancel",
                                 .args = {stage.game.database.GetText("gold")}});
    PictureAndClose("confirm", "Cancel");
    // Both callbacks are empty here, and closing the dialog must cope with that.
    dialogs.CreateInsufficientCurrenyDialog(CurrencyType::Gold, {}, {});
    PictureAndClose("insufficient", "CloseButton");
    stage.game.uiFactory.NewSelectLanguageDialog();
    PictureAndClose("language", "CloseButton");
    Utility::CreateCatChartInfoDialog();
    PictureAndClose("radar", "CloseButton");

    const Handle<SlotScript> slot = stage.Show("Kit/Slot")->GetComponent<SlotScript>();
    slot->SetImage(Assets::Get<Sprite>("ui/loading/ball"));
    slot->SetHoldToViewDetailById(SlotType::Equipment, 1, 8);
    stage.HoldAt({640, 360}, 1);
    // The slot goes while its detail dialog is still open, so the dialog has to be closable
    // without it.
    slot->Destroy();
    PictureAndClose("detail", "CloseButton");
}

TEST_P(DialogPictures, EveryOverlayHasItsTexts) {
    stage.Show("Kit/Window");
    Instantiate("Prefabs/Announce")->GetComponent<UIAnnounce>()->AddAnnounce("insufficient_item_energy");
    const Handle<UILoading> waiting = UILoading::Show();
    Picture("waiting");
    // Closed before the blocking screen is shown, so each picture holds one of the two.
    waiting->Close();
    UIBlockingScreen::Show();
    Picture("blocked");
    UIBlockingScreen::Close();

    SceneLoading::LoadScene({}, LoadingTasks{});
    stage.WaitFor<SceneLoading>();
    Picture("loading");
}

TEST(InsufficientCurrencyDialog, NamesTheCurrencyOrSaysWhatItIsGivenAndItsShopButtonLeadsToTheShop) {
    GameStage stage{Language::en};
    const DialogBuilder& dialogs = stage.game.dialogBuilder;
    struct Case {
        CurrencyType currency;
        std::string overrideContent;
        std::string shown;
    };
    // The currency's name is put into the sentence, and a value without a name leaves a gap: 9
    // gives "You don't have enough .". A non-empty override is itself a text key and replaces the
    // whole sentence, so Silver is not mentioned in the last case.
    for (const Case& c :
         {Case{CurrencyType::Gold, "", "You don't have enough Gold."},
          Case{CurrencyType::Fusion, "", "You don't have enough Fusion Cells."},
          Case{static_cast<CurrencyType>(9), "", "You don't have enough ."},
          Case{CurrencyType::Silver, "insufficient_item_energy", "You have no energy items."}}) {
        SCOPED_TRACE(c.shown);
        int shop = 0;
        int closed = 0;
        dialogs.CreateInsufficientCurrenyDialog(
            c.currency, [&] { ++shop; }, [&] { ++closed; }, c.overrideContent);
        stage.WaitFor("InsufficientCurrencyDialog/Shop");
        EXPECT_EQ(stage.TextOf("InsufficientCurrencyDialog/Content"), c.shown);
        stage.Click("InsufficientCurrencyDialog/Shop");
        stage.WaitUntilGone("InsufficientCurrencyDialog");
        EXPECT_EQ(shop, 1);
        // The shop button also closes the dialog, but it must not count as a cancel: one click
        // gives shop 1 and closed 0.
        EXPECT_EQ(closed, 0);
    }
    int closed = 0;
    dialogs.CreateInsufficientCurrenyDialog(CurrencyType::Gold, {}, [&] { ++closed; });
    stage.WaitFor("InsufficientCurrencyDialog/CloseButton");
    stage.Click("InsufficientCurrencyDialog/CloseButton");
    stage.WaitUntilGone("InsufficientCurrencyDialog");
    EXPECT_EQ(closed, 1);
}

INSTANTIATE_TEST_SUITE_P(Languages, DialogPictures,
                         testing::Values(Language::en, Language::th, Language::ja));

}  // namespace

}  // namespace qf
