/*
 * Gives the base controller the lobby's action table during construction.
 */
#include "tutorial/lobby/tutorial_controller_scene_lobby.h"

namespace qf {

TutorialControllerSceneLobby::TutorialControllerSceneLobby() {
    SetupAction(NewLobbyActionTable(names));
}

}  // namespace qf
