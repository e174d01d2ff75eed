/// The tutorial's action table for the lobby and all it opens: its windows, the cat house, the cat detail
/// and the demo match.
#pragma once

#include "tutorial/controller/tutorial_controller.h"
#include "tutorial/lobby/lobby_action_table.h"

namespace qf {

class TutorialControllerSceneLobby : public TutorialController {
public:
    /// Builds the table once; its steps serve every run of their action.
    TutorialControllerSceneLobby();

    const LobbyTutorialNames& Names() const { return names; }

private:
    LobbyTutorialNames names;
};

}  // namespace qf
