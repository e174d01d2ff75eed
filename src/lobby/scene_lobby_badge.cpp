/*
 * Opens the badge editor with the player's current badge and guards the way out of it. Once the
 * window has loaded, the header's back button gets an action of its own, which closes the editor
 * at once or, when a change is unsaved, asks first. Closing then takes that action off the header
 * and brings back the main menu.
 */
#include "characters/badge_editor/badge_editor.h"
#include "core/state/services.h"
#include "core/state/window_controller.h"
#include "lobby/scene_lobby.h"
#include "ui/game/dialog_builder.h"

namespace qf {

void SceneLobby::CreateBadgeEditorView() {
    const auto onLoaded = [this](const Handle<BadgeEditor>& window) {
        header->SetHeaderTitle(UIHeader::HeaderPage::Both, "badge_editor_title");
        header->ShowCurrency({});
        const UserData& player = Utility::CurrentUserData();
        const wire::UserBadge badge = player.GetBadge();
        // Colours 1 to 4 follow the order of the parts: background, foreground, header, footer.
        window->Setup({.background = badge.background,
                       .foreground = badge.foreground,
                       .header = badge.header,
                       .footer = badge.footer,
                       .color1 = badge.background_color,
                       .color2 = badge.foreground_color,
                       .color3 = badge.header_color,
                       .color4 = badge.footer_color,
                       .uniqueList = player.GetUniqueData(),
                       .resourceLoader = &Utility::CurrentResourceLoader(),
                       .database = &Utility::CurrentDatabase(),
                       .isEditorMode = false});
        // Going back with a change that was not saved asks first, as the change would be lost. Once the
        // editor has gone, back closes whatever window stands in its place.
        header->SetBackAction(Guard([window] {
            if (!window || !window->HasUnsavedChange()) {
                WindowController::DoClose();
                return;
            }
            // Only confirming has an action, and it closes directly, without asking again; staying
            // leaves the editor and its change as they are.
            Utility::CurrentDialogBuilder().CreateConfirmDialog({.Title = "badge_leave_title",
                                                                 .Content = "badge_leave_desc",
                                                                 .Confirm = "badge_leave",
                                                                 .Close = "badge_stay",
                                                                 .OnConfirm = WindowController::DoClose});
        }));
        PlayClientTutorial("tutorial_badge");
    };
    // Without the clearing, the header would keep the badge editor's check for the windows opened
    // after it.
    WindowController::CreateUI<BadgeEditor>(UIBadgeEditor, this, onLoaded, [this] {
        header->ClearBackAction();
        CreateMainMenu();
    });
}

}  // namespace qf
