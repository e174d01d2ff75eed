/// A stage that enters the lobby scene with the sample account.
#pragma once

#include "engine/io/prefs.h"
#include "lobby/header/header_controller.h"
#include "lobby/scene_lobby.h"
#include "shop/purchases/remote_shop_iap.h"
#include "tests/support/game_stage/game_stage.h"

namespace qf {

class LobbyStage : public GameStage {
public:
    explicit LobbyStage(Language language = Language::en) : GameStage(language) {
        Utility::Services services = Utility::CurrentServices();
        services.remoteShopIap = &shopIap;
        Utility::Setup(std::move(services));
        // The sample player agreed to the terms when logging in.
        Prefs::SetInt("accept_policy", 1);
    }

    Handle<SceneLobby> Enter(SceneLobby::OpenedUI window,
                             std::optional<std::vector<MatchSuggestType>> suggestions = {}) {
        SceneLobby::LoadScene({.Receiver = &game.receiver,
                               .GameTimer = &game.gameTimer,
                               .HeaderController = &headers,
                               .RemoteIap = &shopIap,
                               .SuggestTypes = std::move(suggestions)},
                              window);
        const Handle<SceneLobby> lobby = WaitFor<SceneLobby>();
        Settle();
        return lobby;
    }

    /// Lets loads, fades and pop-ins finish.
    void Settle() { StepSeconds(1.5F); }

    /// Presses start in the open set-up window when the tickets are too few: whether the start button is the
    /// player's again once the shortfall dialog has closed.
    bool StartIsGivenBackAfterTheShortfall() {
        Click("BtnStartMatch");
        WaitFor("InsufficientCurrencyDialog");
        Settle();
        const Handle<BlockingButton> start = Find("BtnStartMatch")->GetComponent<BlockingButton>();
        const bool heldWhileAsking = !start->IsInteractable();
        Click("InsufficientCurrencyDialog/CloseButton");
        Settle();
        return heldWhileAsking && start->IsInteractable();
    }

private:
    HeaderController headers{game.userData, game.gameTimer, game.resourceLoader};
    /// A store that nothing has been set up to sell.
    Vusk::IAP::Remote store;
    RemoteShopIap shopIap{game.database, game.dialogBuilder, game.receiver, store};
};

}  // namespace qf
