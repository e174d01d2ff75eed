#include "app/game.h"
#include "devtools/trace/packet_debug.h"

namespace qf {

template <class Handler, class... Args>
void Game::Route(Event<Args...>& event, Handler handler) {
    event.Add(this, std::bind_front(handler, this));
}

void Game::SetupReceiver() {
    DelegateReceiver& receiver = network->GetReceiver();
    PacketDebug::Hook(receiver);
    RouteLogin(receiver);
    RoutePlayer(receiver);
    RouteInventory(receiver);
    RouteHome(receiver);
    RouteProgress(receiver);
    RouteMatch(receiver);
}

void Game::RouteLogin(DelegateReceiver& receiver) {
    Route(receiver.OnNewUserData, &Game::NewUserData);
    Route(receiver.OnForwardToFrontend, &Game::ForwardToFrontend);
    Route(receiver.OnDialogCode, &Game::OnRecvDialogCode);
    Route(receiver.OnError, &Game::OnRecvError);
    Route(receiver.OnErrorLogin, &Game::OnRecvErrorLogin);
    Route(receiver.OnReconnect, &Game::OnRecvReconnect);
    Route(receiver.OnDeleteAccountComplete, &Game::OnRecvDeleteAccountComplete);
    Route(receiver.OnEnterSceneGame, &Game::OnRecvSceneLobby);
}

void Game::RoutePlayer(DelegateReceiver& receiver) {
    Route(receiver.OnUserData, &Game::OnRecvUserData);
    Route(receiver.OnUpdateUserCurrency, &Game::OnRecvUpdateUserCurrency);
    Route(receiver.OnUpdateUserOutfit, &Game::OnRecvUpdateUserOutfit);
    Route(receiver.OnSetting, &Game::OnRecvSetting);
    Route(receiver.OnBindAccountData, &Game::OnRecvBindAccountData);
    Route(receiver.OnGachaActiveList, &Game::OnRecvGachaActiveList);
    Route(receiver.OnUpdateTeam, &Game::OnRecvUpdateTeamPreset);
    Route(receiver.OnShopResult, &Game::OnShopResult);
    Route(receiver.OnShopUpdateAttribute, &Game::OnShopUpdateAttribute);
    receiver.OnUpdateUserBadge.Add(this, std::bind_front(&UserData::SetBadge, &userData));
    receiver.OnInboxUnread.Add(this, std::bind_front(&UserData::SetInboxUnread, &userData));

    receiver.OnUpdateTicketSingleRegenTime.Add(
        this, [this](uint32_t time) { gameTimer->singlePlayerTicketTimer.SetTimer(time); });
    receiver.OnUpdateTicketMultiRegenTime.Add(
        this, [this](uint32_t time) { gameTimer->multiPlayerTicketTimer.SetTimer(time); });
    receiver.OnUpdateRegenTicketSingleMax.Add(
        this, [this](int time) { gameTimer->singlePlayerTicketTimer.timeMax.SetValue(time); });
    receiver.OnUpdateRegenTicketMultiMax.Add(
        this, [this](int time) { gameTimer->multiPlayerTicketTimer.timeMax.SetValue(time); });
}

void Game::RouteInventory(DelegateReceiver& receiver) {
    Route(receiver.OnUpdateInventoryItem, &Game::OnRecvUpdateInventoryItem);
    Route(receiver.OnRemoveInventoryItem, &Game::OnRecvRemoveInventoryItem);
    Route(receiver.OnUpdateInventoryUnique, &Game::OnRecvUpdateInventoryUnique);
    Route(receiver.OnUpdateInventoryEquipment, &Game::OnRecvUpdateInventoryEquipment);
    Route(receiver.OnRemoveInventoryEquipment, &Game::OnRecvRemoveInventoryEquipment);
    Route(receiver.OnUpdateInventoryFurniture, &Game::OnRecvUpdateInventoryFurniture);
    Route(receiver.OnRemoveInventoryFurniture, &Game::OnRecvRemoveInventoryFurniture);
    Route(receiver.OnUpdateInventoryCat, &Game::OnRecvUpdateInventoryCat);
    Route(receiver.OnRemoveInventoryCat, &Game::OnRecvRemoveInventoryCat);
    Route(receiver.OnUpdateCatEnergy, &Game::OnRecvUpdateCatEnergy);
    Route(receiver.OnUpdateCatName, &Game::OnRecvUpdateCatName);
}

void Game::RouteHome(DelegateReceiver& receiver) {
    Route(receiver.OnSetHome, &Game::OnRecvHomeData);
    Route(receiver.OnUpdateHome, &Game::OnRecvUpdateHomedata);
    Route(receiver.OnHomeGen, &Game::OnRecvHomeGenData);
    Route(receiver.OnUpdateHomeGenTime, &Game::OnRecvUpdateHomeGenTime);
    receiver.OnUpdateHomeGenPoint.Add(this, std::bind_front(&UserData::UpdateHomeGenPoint, &userData));
    receiver.OnUpdateHomeGenPointPerRound.Add(
        this, std::bind_front(&UserData::UpdateHomeGenPointPerRound, &userData));
    receiver.OnUpdateHomeGenValue.Add(this, std::bind_front(&UserData::UpdateHomeGenValue, &userData));
}

void Game::RouteProgress(DelegateReceiver& receiver) {
    Route(receiver.OnUpdateMap, &Game::OnUpdateMap);
    Route(receiver.OnNewMission, &Game::OnRecvNewMission);
    Route(receiver.OnMissionProgressUpdate, &Game::OnRecvMissionProgressUpdate);
    Route(receiver.OnMissionProgressRewardUpdate, &Game::OnRecvMissionProgressRewardUpdate);
    receiver.OnUnlockedMap.Add(this, std::bind_front(&GameState::SetUnlockedMap, &gameState));
    Route(receiver.OnTutorial, &Game::OnRecvTutorial);
    Route(receiver.OnTutorialClientData, &Game::OnRecvClientTutorial);

    const auto switchFeature = [this](bool active, uint32_t feature) {
        gameState.SetActiveFeature(static_cast<ActiveFeature>(feature), active);
    };
    receiver.OnEnableFeature.Add(this, std::bind_front(switchFeature, true));
    receiver.OnDisableFeature.Add(this, std::bind_front(switchFeature, false));
}

void Game::RouteMatch(DelegateReceiver& receiver) {
    receiver.OnStart1stHalf.Add(this, [this](uint32_t stage, const auto&... half) {
        StartFirstHalf(EnterStoryStage(stage), half...);
    });
    receiver.OnManageTeam.Add(this, [this](uint32_t stage, const auto&... teams) {
        ManageTeam(PlayMode::Story, StoryTitle(stage), teams...);
    });
    receiver.OnStart2ndHalf.Add(this, [this](uint32_t stage, const auto&... half) {
        StartSecondHalf(EnterStoryStage(stage), half...);
    });
    receiver.OnEndGameGiveup.Add(this, [this] { EndGameGiveup(PlayMode::Story); });

    using Badge = wire::UserBadge;
    receiver.OnStartArena1stHalf.Add(this,
                                     [this](const std::string& name, const Badge&, const auto&... half) {
                                         StartFirstHalf(ArenaFixture(name), half...);
                                     });
    receiver.OnManageArenaTeam.Add(this, [this](const std::string& name, const Badge&, const auto&... teams) {
        ManageTeam(PlayMode::Arena, PlayerString(name), teams...);
    });
    receiver.OnStartArena2ndHalf.Add(this,
                                     [this](const std::string& name, const Badge&, const auto&... half) {
                                         StartSecondHalf(ArenaFixture(name), half...);
                                     });
    receiver.OnEndGameArenaGiveup.Add(this, [this] { EndGameGiveup(PlayMode::Arena); });
}

}  // namespace qf
