#include "core/state/ui_factory.h"

#include "data/loading/database_loader.h"
#include "data/store/user_data.h"
#include "engine/canvas/canvas_group.h"
#include "ui/kit/dialogs/dialog.h"
#include "ui/kit/dialogs/select_language_dialog.h"
#include "ui/kit/overlays/loading.h"

namespace qf {

void UIFactory::NewSelectLanguageDialog(Handle<Node> covered) {
    const auto change = Guard([this](int number) {
        const auto language = static_cast<Language>(number);
        const Handle<UILoading> loading = UILoading::Show();
        database.ChangeLanguage(language, user.GetLanguage(),
                                Guarded(loading, [loading] { loading->Close(); }));
        user.SetLanguage(language);
    });
    LoadUI<UISelectLanguageDialog>(
        GetDialogPath("SelectLanguage"), this,
        [change, covered](const Handle<UISelectLanguageDialog>& dialog) {
            dialog->Setup(change);
            // Faded out rather than switched off, so that it follows the new language meanwhile.
            if (const Handle<UIDialog> frame = covered ? dialog->GetComponent<UIDialog>() : nullptr) {
                const Handle<CanvasGroup> group = covered->GetOrAddComponent<CanvasGroup>();
                group->alpha = 0;
                group->interactable = false;
                frame->AddCleanupEvent([group] {
                    if (group) {
                        group->alpha = 1;
                        group->interactable = true;
                    }
                });
            }
        });
}

}  // namespace qf
