/// A stage that enters the lobby scene with the sample account.
#pragma once

#include "lobby/header/header_controller.h"
#include "lobby/scene_lobby.h"
#include "tests/support/game_stage/game_stage.h"

namespace qf {

class LobbyStage : public GameStage {
public:
    using GameStage::GameStage;

    Handle<SceneLobby> Enter(SceneLobby::OpenedUI window,
                             std::optional<std::vector<MatchSuggestType>> suggestions = {}) {
        SceneLobby::LoadScene({.Receiver = &game.receiver,
                               .GameTimer = &game.gameTimer,
                               .HeaderController = &headers,
                               .SuggestTypes = std::move(suggestions)},
                              window);
        const Handle<SceneLobby> lobby = WaitFor<SceneLobby>();
        Settle();
        return lobby;
    }

    /// Lets loads, fades and pop-ins finish.
    void Settle() { StepSeconds(1.5F); }

private:
    HeaderController headers{game.userData, game.gameTimer, game.resourceLoader};
};

}  // namespace qf
