/// The lobby's main menu with the tutorial overlay over it, made by the creators that the game gives it.
#pragma once

#include <string>

#include "tests/lobby/flows/lobby_stage.h"
#include "tutorial/overlay/tutorial_ui_controller.h"

namespace qf {

class OverlayStage : public LobbyStage {
public:
    using LobbyStage::LobbyStage;

    /// Enters the main menu past the first-start dialogs, and sets the overlay up.
    void OpenMainMenu() {
        Enter(SceneLobby::OpenedUI::MAIN);
        if (Find("PolicyDialog(Clone)")) {
            Click("PolicyDialog(Clone)/Confirm");
            Settle();
        }
        overlay.Setup(Creator("Tutorial/Image"), Creator("Tutorial/Block"),
                      Creator("Tutorial/DialogWithPointer"), Creator("Tutorial/DialogWithPointer"));
    }

    TutorialUIController overlay;

private:
    TutorialUIController::Creator Creator(std::string key) {
        return [this, key](TutorialUIController::Consumer take) {
            game.resourceLoader.LoadAndNewUI(key, Owner::Forever(),
                                             [take](Handle<Node> made) { take(made); });
        };
    }
};

}  // namespace qf
