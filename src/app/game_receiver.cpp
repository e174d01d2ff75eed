/*
 * Connects the events of the network receiver to the methods of Game, so that a decoded server
 * message ends up in the handler for it. SetupReceiver fetches the receiver from network, lets the
 * packet trace hook in first, and then makes one Route call per event. Route binds the handler to
 * this Game, and the event's own arguments become the handler's parameters. A handler that is not
 * listed here is not reached through the receiver, though other methods may still call it
 * directly.
 */
#include "app/game.h"
#include "devtools/trace/packet_debug.h"

namespace qf {

// The bound callable holds a plain pointer to this Game, which therefore has to stay alive for as
// long as the event can fire. Handler is deduced from the method's address, so a method with
// overloads cannot be passed by its bare name.
template <class Handler, class... Args>
void Game::Route(Event<Args...>& event, Handler handler) {
    event.Add(this, std::bind_front(handler, this));
}

// Needs network to exist already. Each event is routed once and to a handler of its own, so the
// order of the Route calls among themselves does not matter.
void Game::SetupReceiver() {
    DelegateReceiver& receiver = network->GetReceiver();
    // The trace prints each reply before any handler has run.
    PacketDebug::Hook(receiver);
    Route(receiver.OnNewUserData, &Game::NewUserData);
    Route(receiver.OnForwardToFrontend, &Game::ForwardToFrontend);
    Route(receiver.OnDialogCode, &Game::OnRecvDialogCode);
    Route(receiver.OnError, &Game::OnRecvError);
    Route(receiver.OnErrorLogin, &Game::OnRecvErrorLogin);
    Route(receiver.OnReconnect, &Game::OnRecvReconnect);
    Route(receiver.OnUserData, &Game::OnRecvUserData);
    // The names differ here: entering the game scene runs the lobby handler, which resumes the
    // tutorial and closes the blocking screen.
    Route(receiver.OnEnterSceneGame, &Game::OnRecvSceneLobby);
    Route(receiver.OnUpdateInventoryItem, &Game::OnRecvUpdateInventoryItem);
    Route(receiver.OnRemoveInventoryItem, &Game::OnRecvRemoveInventoryItem);
    Route(receiver.OnUpdateInventoryUnique, &Game::OnRecvUpdateInventoryUnique);
    Route(receiver.OnUpdateInventoryEquipment, &Game::OnRecvUpdateInventoryEquipment);
    Route(receiver.OnRemoveInventoryEquipment, &Game::OnRecvRemoveInventoryEquipment);
    Route(receiver.OnUpdateInventoryCat, &Game::OnRecvUpdateInventoryCat);
    Route(receiver.OnRemoveInventoryCat, &Game::OnRecvRemoveInventoryCat);
    // Login calls this same handler for each currency key, so a change made there affects both
    // paths.
    Route(receiver.OnUpdateUserCurrency, &Game::OnRecvUpdateUserCurrency);
    Route(receiver.OnUpdateUserOutfit, &Game::OnRecvUpdateUserOutfit);
    Route(receiver.OnUpdateTicketSingleRegenTime, &Game::OnRecvUpdateTicketSingleRegenTime);
    Route(receiver.OnUpdateRegenTicketSingleMax, &Game::OnRecvUpdateRegenTicketSingleMax);
    Route(receiver.OnUpdateTicketMultiRegenTime, &Game::OnRecvUpdateTicketMultiRegenTime);
    Route(receiver.OnUpdateRegenTicketMultiMax, &Game::OnRecvUpdateRegenTicketMultiMax);
    Route(receiver.OnStart1stHalf, &Game::OnRecvStart1stHalf);
    Route(receiver.OnManageTeam, &Game::OnRecvManageTeam);
    Route(receiver.OnStart2ndHalf, &Game::OnRecvStart2ndHalf);
    Route(receiver.OnUpdateMap, &Game::OnUpdateMap);
    Route(receiver.OnUpdateTeam, &Game::OnRecvUpdateTeamPreset);
    Route(receiver.OnUpdateCatName, &Game::OnRecvUpdateCatName);
    Route(receiver.OnUpdateCatEnergy, &Game::OnRecvUpdateCatEnergy);
    Route(receiver.OnSetting, &Game::OnRecvSetting);
    Route(receiver.OnStartArena1stHalf, &Game::OnStartArena1stHalf);
    Route(receiver.OnStartArena2ndHalf, &Game::OnStartArena2ndHalf);
    Route(receiver.OnManageArenaTeam, &Game::OnManageArenaTeam);
    Route(receiver.OnEndGameGiveup, &Game::OnEndGameGiveup);
    Route(receiver.OnEndGameArenaGiveup, &Game::OnEndGameArenaGiveup);
    Route(receiver.OnBindAccountData, &Game::OnRecvBindAccountData);
    Route(receiver.OnMissionProgressUpdate, &Game::OnRecvMissionProgressUpdate);
    Route(receiver.OnMissionProgressRewardUpdate, &Game::OnRecvMissionProgressRewardUpdate);
    // Shared with login too, which passes the daily and the weekly set through it.
    Route(receiver.OnNewMission, &Game::OnRecvNewMission);
    Route(receiver.OnShopResult, &Game::OnShopResult);
    Route(receiver.OnShopUpdateAttribute, &Game::OnShopUpdateAttribute);
    Route(receiver.OnInboxUnread, &Game::OnRecvInboxUnread);
    Route(receiver.OnEnableFeature, &Game::OnRecvEnableFeature);
    Route(receiver.OnDisableFeature, &Game::OnRecvDisableFeature);
    // Replaces the default badge that the login handler sets.
    Route(receiver.OnUpdateUserBadge, &Game::OnRecvUpdateUserBadge);
    Route(receiver.OnSetHome, &Game::OnRecvHomeData);
    Route(receiver.OnUpdateHome, &Game::OnRecvUpdateHomedata);
    Route(receiver.OnUpdateInventoryFurniture, &Game::OnRecvUpdateInventoryFurniture);
    Route(receiver.OnRemoveInventoryFurniture, &Game::OnRecvRemoveInventoryFurniture);
    Route(receiver.OnTutorial, &Game::OnRecvTutorial);
    Route(receiver.OnTutorialClientData, &Game::OnRecvClientTutorial);
    Route(receiver.OnUnlockedMap, &Game::OnRecvUnlockedMap);
    Route(receiver.OnGachaActiveList, &Game::OnRecvGachaActiveList);
    Route(receiver.OnHomeGen, &Game::OnRecvHomeGenData);
    Route(receiver.OnUpdateHomeGenPoint, &Game::OnRecvUpdateHomeGenPoint);
    Route(receiver.OnUpdateHomeGenPointPerRound, &Game::OnRecvUpdateHomeGenPointPerRound);
    Route(receiver.OnUpdateHomeGenValue, &Game::OnRecvUpdateHomeGenValue);
    Route(receiver.OnUpdateHomeGenTime, &Game::OnRecvUpdateHomeGenTime);
    Route(receiver.OnDeleteAccountComplete, &Game::OnRecvDeleteAccountComplete);
}

}  // namespace qf
