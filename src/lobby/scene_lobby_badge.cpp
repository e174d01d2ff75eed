#include "characters/badge_editor/badge_editor.h"
#include "core/state/services.h"
#include "core/state/window_controller.h"
#include "lobby/scene_lobby.h"

namespace qf {

void SceneLobby::CreateBadgeEditorView() {
    const auto onLoaded = [this](const Handle<BadgeEditor>& window) {
        header->SetHeaderTitle(UIHeader::HeaderPage::Both, "badge_editor_title");
        header->ShowCurrency({});
        const UserData& player = Utility::CurrentUserData();
        const wire::UserBadge badge = player.GetBadge();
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
        PlayClientTutorial("tutorial_badge");
    };
    WindowController::CreateUI<BadgeEditor>(UIBadgeEditor, this, onLoaded, [this] { CreateMainMenu(); });
}

}  // namespace qf
