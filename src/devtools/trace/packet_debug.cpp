/*
 * Writes a log line for each reply that reaches a DelegateReceiver. Hook runs five grouping
 * functions, and each of them pairs reply types with the receiver's matching events through Trace.
 * When an event fires, Trace's handler rebuilds the reply from the event's arguments and has
 * PacketTypeConvertor spell out its fields, with secret ones masked. Nothing is stored here: the
 * subscriptions live in the receiver's events. The groups touch different events, so their order
 * among themselves does not matter.
 */
#include "devtools/trace/packet_debug.h"

#include "devtools/trace/packet_type_convertor.h"
#include "engine/base/log.h"
#include "net/client/delegate_receiver.h"
#include "net/wire/replies.h"

namespace qf::PacketDebug {
namespace {

namespace reply = wire::reply;

/// The arguments are gathered into their reply again, because only that knows which are secret.
template <class Reply, class... Fields>
void Trace(Event<Fields...>& event) {
    // The subscription has no owner that could end it, and no handle is kept, so it cannot be
    // undone from here. The lambda captures nothing, so it depends on no other object's lifetime.
    // Calling Trace twice for one event would print its line twice.
    event.Add(Owner::Forever(), [](Fields... fields) {
        // Brace initialisation fills the reply's members in declaration order, so the event must
        // pass its arguments in that same order. A number 7 and a list of 1 and 2 print as "(7,
        // [1, 2])" after the reply's name, a secret field prints as the mask, and a reply without
        // fields prints empty brackets. Printing the arguments directly would lose the masking,
        // which comes from the reply's Describe.
        Log::Info("Recv{}({})", Reply::KIND.name, PacketTypeConvertor::FieldsToString(Reply{fields...}));
    });
}

// The reply type is written out, while the field types are deduced from the event. A pair whose
// types cannot build the reply fails to compile, but two replies with the same field types could
// be swapped unnoticed and would then log under each other's names. Keep both names on a line in
// step when adding one.
void HookAccount(DelegateReceiver& receiver) {
    Trace<reply::Error>(receiver.OnError);
    Trace<reply::NewUserData>(receiver.OnNewUserData);
    Trace<reply::InvalidProtocolVersion>(receiver.OnInvalidProtocolVersion);
    Trace<reply::ErrorLogin>(receiver.OnErrorLogin);
    Trace<reply::DialogCode>(receiver.OnDialogCode);
    Trace<reply::Dialog>(receiver.OnDialog);
    Trace<reply::DialogInventoryFull>(receiver.OnDialogInventoryFull);
    Trace<reply::Reconnect>(receiver.OnReconnect);
    Trace<reply::ForwardToFrontend>(receiver.OnForwardToFrontend);
    Trace<reply::OpenBindAccountDialog>(receiver.OnOpenBindAccountDialog);
    Trace<reply::BindAccountData>(receiver.OnBindAccountData);
    Trace<reply::BindAccountComplete>(receiver.OnBindAccountComplete);
    Trace<reply::DeleteAccountComplete>(receiver.OnDeleteAccountComplete);
    // Ping and Pong are traced like the other replies. The lines go to the same Log that
    // LogManager subscribes to, so once that is enabled, frequent replies use up its 100 entries
    // and push older ones out.
    Trace<reply::Ping>(receiver.OnPing);
    Trace<reply::Pong>(receiver.OnPong);
    Trace<reply::AnnounceCode>(receiver.OnAnnounceCode);
    Trace<reply::Announce>(receiver.OnAnnounce);
    Trace<reply::Batch>(receiver.OnBatch);
    Trace<reply::FirebaseEvent>(receiver.OnFirebaseEvent);
    Trace<reply::FirebaseEventCustom>(receiver.OnFirebaseEventCustom);
}

// Covers the player's own data: level, currency, inventory, tickets, gacha and leaderboard.
// Updates and removals are separate replies with separate events, so each needs its own line here.
void HookPlayer(DelegateReceiver& receiver) {
    Trace<reply::UserData>(receiver.OnUserData);
    Trace<reply::UpdateUserLevel>(receiver.OnUpdateUserLevel);
    Trace<reply::UpdateUserExp>(receiver.OnUpdateUserExp);
    Trace<reply::UpdateUserOutfit>(receiver.OnUpdateUserOutfit);
    Trace<reply::UpdateUserCurrency>(receiver.OnUpdateUserCurrency);
    Trace<reply::UpdateTeam>(receiver.OnUpdateTeam);
    Trace<reply::UpdateUserBadge>(receiver.OnUpdateUserBadge);
    Trace<reply::EnterSceneGame>(receiver.OnEnterSceneGame);
    Trace<reply::UpdateInventoryItem>(receiver.OnUpdateInventoryItem);
    Trace<reply::RemoveInventoryItem>(receiver.OnRemoveInventoryItem);
    Trace<reply::UpdateInventoryEquipment>(receiver.OnUpdateInventoryEquipment);
    Trace<reply::RemoveInventoryEquipment>(receiver.OnRemoveInventoryEquipment);
    Trace<reply::UpdateInventoryCat>(receiver.OnUpdateInventoryCat);
    Trace<reply::RemoveInventoryCat>(receiver.OnRemoveInventoryCat);
    Trace<reply::UpdateCatEnergy>(receiver.OnUpdateCatEnergy);
    Trace<reply::UpdateCatName>(receiver.OnUpdateCatName);
    Trace<reply::UpdateInventoryUnique>(receiver.OnUpdateInventoryUnique);
    Trace<reply::UpdateInventoryFurniture>(receiver.OnUpdateInventoryFurniture);
    Trace<reply::RemoveInventoryFurniture>(receiver.OnRemoveInventoryFurniture);
    Trace<reply::EquipmentFusionResult>(receiver.OnEquipmentFusionResult);
    Trace<reply::GachaResult>(receiver.OnGachaResult);
    Trace<reply::GachaActiveList>(receiver.OnGachaActiveList);
    Trace<reply::UpdateTicketSingleRegenTime>(receiver.OnUpdateTicketSingleRegenTime);
    Trace<reply::UpdateTicketMultiRegenTime>(receiver.OnUpdateTicketMultiRegenTime);
    Trace<reply::UpdateRegenTicketSingleMax>(receiver.OnUpdateRegenTicketSingleMax);
    Trace<reply::UpdateRegenTicketMultiMax>(receiver.OnUpdateRegenTicketMultiMax);
    Trace<reply::UpdateCatEnergyRegenTime>(receiver.OnUpdateCatEnergyRegenTime);
    Trace<reply::LeaderboardResult>(receiver.OnLeaderboardResult);
    Trace<reply::LeaderboardRewardData>(receiver.OnLeaderboardRewardData);
    Trace<reply::LeaderboardRewardResult>(receiver.OnLeaderboardRewardResult);
}

// A reply left out of these lists still reaches its other handlers. It just leaves no line in the
// trace, and nothing reports the gap.
void HookMeta(DelegateReceiver& receiver) {
    Trace<reply::Setting>(receiver.OnSetting);
    Trace<reply::Shop>(receiver.OnShop);
    Trace<reply::ShopIAP>(receiver.OnShopIAP);
    Trace<reply::ShopResult>(receiver.OnShopResult);
    Trace<reply::ShopUpdateAttribute>(receiver.OnShopUpdateAttribute);
    Trace<reply::ShopPromotion>(receiver.OnShopPromotion);
    Trace<reply::InboxUnread>(receiver.OnInboxUnread);
    Trace<reply::InboxContent>(receiver.OnInboxContent);
    Trace<reply::MissionProgressUpdate>(receiver.OnMissionProgressUpdate);
    Trace<reply::MissionProgressRewardUpdate>(receiver.OnMissionProgressRewardUpdate);
    Trace<reply::NewMission>(receiver.OnNewMission);
    Trace<reply::MissionReward>(receiver.OnMissionReward);
    Trace<reply::EnableFeature>(receiver.OnEnableFeature);
    Trace<reply::DisableFeature>(receiver.OnDisableFeature);
    Trace<reply::Tutorial>(receiver.OnTutorial);
    Trace<reply::TutorialClientData>(receiver.OnTutorialClientData);
}

// Home production and cat upgrades. The preview of a level-up has its own reply, so it can be told
// from the real result by name in the log.
void HookGrowth(DelegateReceiver& receiver) {
    Trace<reply::SetHome>(receiver.OnSetHome);
    Trace<reply::UpdateHome>(receiver.OnUpdateHome);
    Trace<reply::HomeGen>(receiver.OnHomeGen);
    Trace<reply::UpdateHomeGenPoint>(receiver.OnUpdateHomeGenPoint);
    Trace<reply::UpdateHomeGenPointPerRound>(receiver.OnUpdateHomeGenPointPerRound);
    Trace<reply::UpdateHomeGenValue>(receiver.OnUpdateHomeGenValue);
    Trace<reply::UpdateHomeGenTime>(receiver.OnUpdateHomeGenTime);
    Trace<reply::HomeGenResult>(receiver.OnHomeGenResult);
    Trace<reply::CatUpRankResult>(receiver.OnCatUpRankResult);
    Trace<reply::CatAscensionResult>(receiver.OnCatAscensionResult);
    Trace<reply::CatUpLevelResult>(receiver.OnCatUpLevelResult);
    Trace<reply::CatUpLevelPreviewResult>(receiver.OnCatUpLevelPreviewResult);
    Trace<reply::ExpToMax>(receiver.OnExpToMax);
}

// Match flow for the map and the arena, which use separate replies for the same stages, such as
// Start1stHalf and StartArena1stHalf. The two debug replies are hooked here as well.
void HookMatch(DelegateReceiver& receiver) {
    Trace<reply::Start1stHalf>(receiver.OnStart1stHalf);
    Trace<reply::ManageTeam>(receiver.OnManageTeam);
    Trace<reply::Start2ndHalf>(receiver.OnStart2ndHalf);
    Trace<reply::EndGame>(receiver.OnEndGame);
    Trace<reply::UpdateMap>(receiver.OnUpdateMap);
    Trace<reply::EndGameSweep>(receiver.OnEndGameSweep);
    Trace<reply::EndGameGiveup>(receiver.OnEndGameGiveup);
    Trace<reply::UnlockedMap>(receiver.OnUnlockedMap);
    Trace<reply::MultiPlayerMatchList>(receiver.OnMultiPlayerMatchList);
    Trace<reply::StartArena1stHalf>(receiver.OnStartArena1stHalf);
    Trace<reply::ManageArenaTeam>(receiver.OnManageArenaTeam);
    Trace<reply::StartArena2ndHalf>(receiver.OnStartArena2ndHalf);
    Trace<reply::EndGameArena>(receiver.OnEndGameArena);
    Trace<reply::ArenaHistoryData>(receiver.OnArenaHistoryData);
    Trace<reply::PlayArena>(receiver.OnPlayArena);
    Trace<reply::EndGameArenaGiveup>(receiver.OnEndGameArenaGiveup);
    Trace<reply::Debug>(receiver.OnDebug);
    Trace<reply::DebugError>(receiver.OnDebugError);
}

}  // namespace

// Meant to run once per receiver: a second call would subscribe everything again and double the
// lines. The receiver is taken by reference because the handlers are added to its own events. A
// new group must be called from here to take effect.
void Hook(DelegateReceiver& receiver) {
    HookAccount(receiver);
    HookPlayer(receiver);
    HookMeta(receiver);
    HookGrowth(receiver);
    HookMatch(receiver);
}

}  // namespace qf::PacketDebug
