/*
 * Opens the language dialog and gives it a callback that turns the chosen number into a language,
 * shows a loading overlay and passes the change to the database loader, which gets a callback that
 * closes the overlay.
 */
#include "core/state/ui_factory.h"

#include "data/loading/database_loader.h"
#include "data/store/user_data.h"
#include "ui/kit/dialogs/select_language_dialog.h"
#include "ui/kit/dialogs/stand_in.h"
#include "ui/kit/overlays/loading.h"

namespace qf {

void UIFactory::NewSelectLanguageDialog(Handle<Node> covered) {
    const auto change = Guard([this](int number) {
        const auto language = static_cast<Language>(number);
        const Handle<UILoading> loading = UILoading::Show();
        database.ChangeLanguage(language, user.GetLanguage(),
                                Guarded(loading, [loading] { loading->Close(); }));
        // The call above takes the user's previous language, so storing the new one first would
        // pass the same language twice.
        user.SetLanguage(language);
    });
    LoadUI<UISelectLanguageDialog>(GetDialogPath("SelectLanguage"), this,
                                   [change, covered](const Handle<UISelectLanguageDialog>& dialog) {
                                       dialog->Setup(change);
                                       if (covered) {
                                           StandIn(dialog->GetNode(), *covered);
                                       }
                                   });
}

}  // namespace qf
