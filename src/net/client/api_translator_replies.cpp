/*
 * Turns an incoming packet into an event on a DelegateReceiver. DispatchPacket reads the 16-bit id
 * at the front, looks it up in DISPATCH_MAP and calls the reader stored there with the same
 * PacketReader. Each reader is an instantiation of Recv, which pairs a reply type with the
 * receiver member that announces it. A new reply needs a Recv constant and a map row here, besides
 * its wire struct and its receiver member. The table is not changed after construction, so nothing
 * is remembered here from one packet to the next.
 */
#include <unordered_map>

#include "net/client/api_translator.h"
#include "net/client/delegate_receiver.h"
#include "net/wire/codec.h"
#include "net/wire/replies.h"

namespace qf::ApiTranslator {
namespace {

namespace reply = wire::reply;

using ReplyReader = void (*)(DelegateReceiver& receiver, PacketReader& reader);

/// Every field is read before the event is raised, so no handler sees part of a reply.
template <class Reply, auto EVENT>
void Recv(DelegateReceiver& receiver, PacketReader& reader) {
    // DispatchPacket has already consumed the id, so the first value read here is the first one of
    // the payload. The message lives only until this function returns, so a handler must not keep
    // a reference into it.
    const Reply message = wire::Read<Reply>(reader);
    // Describe hands the fields to the lambda as one parameter pack and ValueOf is applied to
    // each, so a reply with three fields raises its event with three arguments, in the order
    // Describe lists them. EVENT points to a data member, which is why it is bound with
    // receiver.*EVENT before the call. A field list that InvokeOrThrow cannot accept fails to
    // compile, but two swapped fields of the same type are not noticed.
    Reply::Describe(
        message, [&](const auto&... fields) { (receiver.*EVENT).InvokeOrThrow(wire::ValueOf(fields)...); });
}

// Storing the instantiation as a ReplyReader gives replies with different fields one common
// function type, and that lets them share a map. The two template arguments are the only link
// between a reply and its event. The compiler does not compare their names, so a reply paired with
// the wrong event still compiles when the field types fit.
constexpr ReplyReader RecvError = Recv<reply::Error, &DelegateReceiver::OnError>;
constexpr ReplyReader RecvNewUserData = Recv<reply::NewUserData, &DelegateReceiver::OnNewUserData>;
// Delivered like any other reply: the reader does not close the connection or stop later packets,
// so reacting to a version mismatch is up to the handler.
constexpr ReplyReader RecvInvalidProtocolVersion =
    Recv<reply::InvalidProtocolVersion, &DelegateReceiver::OnInvalidProtocolVersion>;
// Has its own id and event, so a handler bound only to OnError is not called for a failed login
// reported this way.
constexpr ReplyReader RecvErrorLogin = Recv<reply::ErrorLogin, &DelegateReceiver::OnErrorLogin>;
constexpr ReplyReader RecvDialogCode = Recv<reply::DialogCode, &DelegateReceiver::OnDialogCode>;
constexpr ReplyReader RecvDialog = Recv<reply::Dialog, &DelegateReceiver::OnDialog>;
// The three dialog replies are unrelated types to this code. Binding OnDialog does not cover
// OnDialogCode or OnDialogInventoryFull.
constexpr ReplyReader RecvDialogInventoryFull =
    Recv<reply::DialogInventoryFull, &DelegateReceiver::OnDialogInventoryFull>;
// Only raises the event. No connection is touched in this reader, so reconnecting is the handler's
// work.
constexpr ReplyReader RecvReconnect = Recv<reply::Reconnect, &DelegateReceiver::OnReconnect>;
constexpr ReplyReader RecvForwardToFrontend =
    Recv<reply::ForwardToFrontend, &DelegateReceiver::OnForwardToFrontend>;
constexpr ReplyReader RecvOpenBindAccountDialog =
    Recv<reply::OpenBindAccountDialog, &DelegateReceiver::OnOpenBindAccountDialog>;
constexpr ReplyReader RecvBindAccountData =
    Recv<reply::BindAccountData, &DelegateReceiver::OnBindAccountData>;
constexpr ReplyReader RecvBindAccountComplete =
    Recv<reply::BindAccountComplete, &DelegateReceiver::OnBindAccountComplete>;
// No request is remembered on this side, so completion replies such as this one are not matched to
// the call that asked for them. A handler that needs the link has to keep it itself.
constexpr ReplyReader RecvDeleteAccountComplete =
    Recv<reply::DeleteAccountComplete, &DelegateReceiver::OnDeleteAccountComplete>;
// Raises OnPing and sends nothing back. If an answer is wanted, the handler has to build it, for
// example with CreatePong, and send it.
constexpr ReplyReader RecvPing = Recv<reply::Ping, &DelegateReceiver::OnPing>;
constexpr ReplyReader RecvPong = Recv<reply::Pong, &DelegateReceiver::OnPong>;
constexpr ReplyReader RecvAnnounceCode = Recv<reply::AnnounceCode, &DelegateReceiver::OnAnnounceCode>;
constexpr ReplyReader RecvAnnounce = Recv<reply::Announce, &DelegateReceiver::OnAnnounce>;
// Gets no special treatment: its fields go to OnBatch like those of any other reply, and this
// reader does not pass anything back through DispatchPacket. Unpacking the contents is left to the
// handler.
constexpr ReplyReader RecvBatch = Recv<reply::Batch, &DelegateReceiver::OnBatch>;
constexpr ReplyReader RecvFirebaseEvent = Recv<reply::FirebaseEvent, &DelegateReceiver::OnFirebaseEvent>;
constexpr ReplyReader RecvFirebaseEventCustom =
    Recv<reply::FirebaseEventCustom, &DelegateReceiver::OnFirebaseEventCustom>;
// The full user data and the narrower updates that follow are separate events. Nothing here merges
// an update into earlier data, so the handlers own that state and must apply packets in the order
// they are dispatched.
constexpr ReplyReader RecvUserData = Recv<reply::UserData, &DelegateReceiver::OnUserData>;
constexpr ReplyReader RecvUpdateUserLevel =
    Recv<reply::UpdateUserLevel, &DelegateReceiver::OnUpdateUserLevel>;
constexpr ReplyReader RecvUpdateUserExp = Recv<reply::UpdateUserExp, &DelegateReceiver::OnUpdateUserExp>;
constexpr ReplyReader RecvUpdateUserOutfit =
    Recv<reply::UpdateUserOutfit, &DelegateReceiver::OnUpdateUserOutfit>;
constexpr ReplyReader RecvUpdateUserCurrency =
    Recv<reply::UpdateUserCurrency, &DelegateReceiver::OnUpdateUserCurrency>;
constexpr ReplyReader RecvUpdateTeam = Recv<reply::UpdateTeam, &DelegateReceiver::OnUpdateTeam>;
constexpr ReplyReader RecvUpdateUserBadge =
    Recv<reply::UpdateUserBadge, &DelegateReceiver::OnUpdateUserBadge>;
constexpr ReplyReader RecvEnterSceneGame = Recv<reply::EnterSceneGame, &DelegateReceiver::OnEnterSceneGame>;
constexpr ReplyReader RecvUpdateInventoryItem =
    Recv<reply::UpdateInventoryItem, &DelegateReceiver::OnUpdateInventoryItem>;
constexpr ReplyReader RecvRemoveInventoryItem =
    Recv<reply::RemoveInventoryItem, &DelegateReceiver::OnRemoveInventoryItem>;
constexpr ReplyReader RecvUpdateInventoryEquipment =
    Recv<reply::UpdateInventoryEquipment, &DelegateReceiver::OnUpdateInventoryEquipment>;
constexpr ReplyReader RecvRemoveInventoryEquipment =
    Recv<reply::RemoveInventoryEquipment, &DelegateReceiver::OnRemoveInventoryEquipment>;
constexpr ReplyReader RecvUpdateInventoryCat =
    Recv<reply::UpdateInventoryCat, &DelegateReceiver::OnUpdateInventoryCat>;
constexpr ReplyReader RecvRemoveInventoryCat =
    Recv<reply::RemoveInventoryCat, &DelegateReceiver::OnRemoveInventoryCat>;
constexpr ReplyReader RecvUpdateCatEnergy =
    Recv<reply::UpdateCatEnergy, &DelegateReceiver::OnUpdateCatEnergy>;
constexpr ReplyReader RecvUpdateCatName = Recv<reply::UpdateCatName, &DelegateReceiver::OnUpdateCatName>;
// Items, equipment, cats and furniture each have an update and a remove reply, while this kind has
// only an update. Code that mirrors the inventory should not wait for a remove event for it.
constexpr ReplyReader RecvUpdateInventoryUnique =
    Recv<reply::UpdateInventoryUnique, &DelegateReceiver::OnUpdateInventoryUnique>;
constexpr ReplyReader RecvUpdateInventoryFurniture =
    Recv<reply::UpdateInventoryFurniture, &DelegateReceiver::OnUpdateInventoryFurniture>;
constexpr ReplyReader RecvRemoveInventoryFurniture =
    Recv<reply::RemoveInventoryFurniture, &DelegateReceiver::OnRemoveInventoryFurniture>;
constexpr ReplyReader RecvEquipmentFusionResult =
    Recv<reply::EquipmentFusionResult, &DelegateReceiver::OnEquipmentFusionResult>;
constexpr ReplyReader RecvGachaResult = Recv<reply::GachaResult, &DelegateReceiver::OnGachaResult>;
constexpr ReplyReader RecvGachaActiveList =
    Recv<reply::GachaActiveList, &DelegateReceiver::OnGachaActiveList>;
// The regeneration replies come in single and multi pairs, and the time and maximum names put
// their words in a different order. Check both template arguments when copying a line: a single
// reply bound to a multi event compiles if the field types agree.
constexpr ReplyReader RecvUpdateTicketSingleRegenTime =
    Recv<reply::UpdateTicketSingleRegenTime, &DelegateReceiver::OnUpdateTicketSingleRegenTime>;
constexpr ReplyReader RecvUpdateTicketMultiRegenTime =
    Recv<reply::UpdateTicketMultiRegenTime, &DelegateReceiver::OnUpdateTicketMultiRegenTime>;
constexpr ReplyReader RecvUpdateRegenTicketSingleMax =
    Recv<reply::UpdateRegenTicketSingleMax, &DelegateReceiver::OnUpdateRegenTicketSingleMax>;
constexpr ReplyReader RecvUpdateRegenTicketMultiMax =
    Recv<reply::UpdateRegenTicketMultiMax, &DelegateReceiver::OnUpdateRegenTicketMultiMax>;
constexpr ReplyReader RecvUpdateCatEnergyRegenTime =
    Recv<reply::UpdateCatEnergyRegenTime, &DelegateReceiver::OnUpdateCatEnergyRegenTime>;
constexpr ReplyReader RecvLeaderboardResult =
    Recv<reply::LeaderboardResult, &DelegateReceiver::OnLeaderboardResult>;
constexpr ReplyReader RecvLeaderboardRewardData =
    Recv<reply::LeaderboardRewardData, &DelegateReceiver::OnLeaderboardRewardData>;
constexpr ReplyReader RecvLeaderboardRewardResult =
    Recv<reply::LeaderboardRewardResult, &DelegateReceiver::OnLeaderboardRewardResult>;
constexpr ReplyReader RecvSetting = Recv<reply::Setting, &DelegateReceiver::OnSetting>;
// Shop, ShopIAP and ShopPromotion raise separate events, so a view that shows all three has to
// bind all three.
constexpr ReplyReader RecvShop = Recv<reply::Shop, &DelegateReceiver::OnShop>;
constexpr ReplyReader RecvShopIAP = Recv<reply::ShopIAP, &DelegateReceiver::OnShopIAP>;
constexpr ReplyReader RecvShopResult = Recv<reply::ShopResult, &DelegateReceiver::OnShopResult>;
constexpr ReplyReader RecvShopUpdateAttribute =
    Recv<reply::ShopUpdateAttribute, &DelegateReceiver::OnShopUpdateAttribute>;
constexpr ReplyReader RecvShopPromotion = Recv<reply::ShopPromotion, &DelegateReceiver::OnShopPromotion>;
constexpr ReplyReader RecvInboxUnread = Recv<reply::InboxUnread, &DelegateReceiver::OnInboxUnread>;
constexpr ReplyReader RecvInboxContent = Recv<reply::InboxContent, &DelegateReceiver::OnInboxContent>;
constexpr ReplyReader RecvMissionProgressUpdate =
    Recv<reply::MissionProgressUpdate, &DelegateReceiver::OnMissionProgressUpdate>;
constexpr ReplyReader RecvMissionProgressRewardUpdate =
    Recv<reply::MissionProgressRewardUpdate, &DelegateReceiver::OnMissionProgressRewardUpdate>;
constexpr ReplyReader RecvNewMission = Recv<reply::NewMission, &DelegateReceiver::OnNewMission>;
constexpr ReplyReader RecvMissionReward = Recv<reply::MissionReward, &DelegateReceiver::OnMissionReward>;
// Switching a feature on and off uses two reply types instead of one with a flag. A handler that
// binds only one of the events would see the feature change in one direction only.
constexpr ReplyReader RecvEnableFeature = Recv<reply::EnableFeature, &DelegateReceiver::OnEnableFeature>;
constexpr ReplyReader RecvDisableFeature = Recv<reply::DisableFeature, &DelegateReceiver::OnDisableFeature>;
constexpr ReplyReader RecvTutorial = Recv<reply::Tutorial, &DelegateReceiver::OnTutorial>;
constexpr ReplyReader RecvSetHome = Recv<reply::SetHome, &DelegateReceiver::OnSetHome>;
constexpr ReplyReader RecvUpdateHome = Recv<reply::UpdateHome, &DelegateReceiver::OnUpdateHome>;
constexpr ReplyReader RecvHomeGen = Recv<reply::HomeGen, &DelegateReceiver::OnHomeGen>;
// The point, point per round, value and time updates each raise their own event. No combined event
// follows, so a handler that computes from several of them must cope with having received only
// some.
constexpr ReplyReader RecvUpdateHomeGenPoint =
    Recv<reply::UpdateHomeGenPoint, &DelegateReceiver::OnUpdateHomeGenPoint>;
constexpr ReplyReader RecvUpdateHomeGenPointPerRound =
    Recv<reply::UpdateHomeGenPointPerRound, &DelegateReceiver::OnUpdateHomeGenPointPerRound>;
constexpr ReplyReader RecvUpdateHomeGenValue =
    Recv<reply::UpdateHomeGenValue, &DelegateReceiver::OnUpdateHomeGenValue>;
constexpr ReplyReader RecvUpdateHomeGenTime =
    Recv<reply::UpdateHomeGenTime, &DelegateReceiver::OnUpdateHomeGenTime>;
constexpr ReplyReader RecvHomeGenResult = Recv<reply::HomeGenResult, &DelegateReceiver::OnHomeGenResult>;
constexpr ReplyReader RecvCatUpRankResult =
    Recv<reply::CatUpRankResult, &DelegateReceiver::OnCatUpRankResult>;
constexpr ReplyReader RecvCatAscensionResult =
    Recv<reply::CatAscensionResult, &DelegateReceiver::OnCatAscensionResult>;
constexpr ReplyReader RecvCatUpLevelResult =
    Recv<reply::CatUpLevelResult, &DelegateReceiver::OnCatUpLevelResult>;
// The preview has its own type and event, so it never reaches a handler of OnCatUpLevelResult.
// Keep the two apart, or a preview could be shown as a level up that has happened.
constexpr ReplyReader RecvCatUpLevelPreviewResult =
    Recv<reply::CatUpLevelPreviewResult, &DelegateReceiver::OnCatUpLevelPreviewResult>;
constexpr ReplyReader RecvExpToMax = Recv<reply::ExpToMax, &DelegateReceiver::OnExpToMax>;
constexpr ReplyReader RecvTutorialClientData =
    Recv<reply::TutorialClientData, &DelegateReceiver::OnTutorialClientData>;
// The replies about halves, team management and the end of a game are dispatched independently. No
// check is made that a first half came before a second, so a handler that depends on the order
// must track it.
constexpr ReplyReader RecvStart1stHalf = Recv<reply::Start1stHalf, &DelegateReceiver::OnStart1stHalf>;
constexpr ReplyReader RecvManageTeam = Recv<reply::ManageTeam, &DelegateReceiver::OnManageTeam>;
constexpr ReplyReader RecvStart2ndHalf = Recv<reply::Start2ndHalf, &DelegateReceiver::OnStart2ndHalf>;
constexpr ReplyReader RecvEndGame = Recv<reply::EndGame, &DelegateReceiver::OnEndGame>;
constexpr ReplyReader RecvUpdateMap = Recv<reply::UpdateMap, &DelegateReceiver::OnUpdateMap>;
constexpr ReplyReader RecvEndGameSweep = Recv<reply::EndGameSweep, &DelegateReceiver::OnEndGameSweep>;
constexpr ReplyReader RecvEndGameGiveup = Recv<reply::EndGameGiveup, &DelegateReceiver::OnEndGameGiveup>;
constexpr ReplyReader RecvUnlockedMap = Recv<reply::UnlockedMap, &DelegateReceiver::OnUnlockedMap>;
constexpr ReplyReader RecvMultiPlayerMatchList =
    Recv<reply::MultiPlayerMatchList, &DelegateReceiver::OnMultiPlayerMatchList>;
// The arena replies repeat the half and team steps under their own ids. The handlers of
// OnStart1stHalf and OnManageTeam are not run for them, so shared behaviour has to be bound to
// both sets of events.
constexpr ReplyReader RecvStartArena1stHalf =
    Recv<reply::StartArena1stHalf, &DelegateReceiver::OnStartArena1stHalf>;
constexpr ReplyReader RecvManageArenaTeam =
    Recv<reply::ManageArenaTeam, &DelegateReceiver::OnManageArenaTeam>;
constexpr ReplyReader RecvStartArena2ndHalf =
    Recv<reply::StartArena2ndHalf, &DelegateReceiver::OnStartArena2ndHalf>;
constexpr ReplyReader RecvEndGameArena = Recv<reply::EndGameArena, &DelegateReceiver::OnEndGameArena>;
constexpr ReplyReader RecvArenaHistoryData =
    Recv<reply::ArenaHistoryData, &DelegateReceiver::OnArenaHistoryData>;
constexpr ReplyReader RecvPlayArena = Recv<reply::PlayArena, &DelegateReceiver::OnPlayArena>;
constexpr ReplyReader RecvEndGameArenaGiveup =
    Recv<reply::EndGameArenaGiveup, &DelegateReceiver::OnEndGameArenaGiveup>;
constexpr ReplyReader RecvDebug = Recv<reply::Debug, &DelegateReceiver::OnDebug>;
// Separate from both OnDebug and OnError, so binding either of those does not catch this reply.
constexpr ReplyReader RecvDebugError = Recv<reply::DebugError, &DelegateReceiver::OnDebugError>;

// Maps each reply id to its reader. Row order has no effect on lookup, but ids must be unique:
// with two equal keys only one row is kept, with no compile error, and the other reply would no
// longer reach its reader. The id and the reader in a row must name the same reply, because all
// readers share one type and a mix-up would decode the payload as the wrong struct. The map is
// filled during static initialization, so DispatchPacket must not be called from the constructor
// of a global in another source file.
const std::unordered_map<uint32_t, ReplyReader> DISPATCH_MAP = {
    {reply::Error::KIND.id, RecvError},
    {reply::NewUserData::KIND.id, RecvNewUserData},
    {reply::InvalidProtocolVersion::KIND.id, RecvInvalidProtocolVersion},
    {reply::ErrorLogin::KIND.id, RecvErrorLogin},
    {reply::DialogCode::KIND.id, RecvDialogCode},
    {reply::Dialog::KIND.id, RecvDialog},
    {reply::DialogInventoryFull::KIND.id, RecvDialogInventoryFull},
    {reply::Reconnect::KIND.id, RecvReconnect},
    {reply::ForwardToFrontend::KIND.id, RecvForwardToFrontend},
    {reply::OpenBindAccountDialog::KIND.id, RecvOpenBindAccountDialog},
    {reply::BindAccountData::KIND.id, RecvBindAccountData},
    {reply::BindAccountComplete::KIND.id, RecvBindAccountComplete},
    {reply::DeleteAccountComplete::KIND.id, RecvDeleteAccountComplete},
    {reply::Ping::KIND.id, RecvPing},
    {reply::Pong::KIND.id, RecvPong},
    {reply::AnnounceCode::KIND.id, RecvAnnounceCode},
    {reply::Announce::KIND.id, RecvAnnounce},
    {reply::Batch::KIND.id, RecvBatch},
    {reply::FirebaseEvent::KIND.id, RecvFirebaseEvent},
    {reply::FirebaseEventCustom::KIND.id, RecvFirebaseEventCustom},
    {reply::UserData::KIND.id, RecvUserData},
    {reply::UpdateUserLevel::KIND.id, RecvUpdateUserLevel},
    {reply::UpdateUserExp::KIND.id, RecvUpdateUserExp},
    {reply::UpdateUserOutfit::KIND.id, RecvUpdateUserOutfit},
    {reply::UpdateUserCurrency::KIND.id, RecvUpdateUserCurrency},
    {reply::UpdateTeam::KIND.id, RecvUpdateTeam},
    {reply::UpdateUserBadge::KIND.id, RecvUpdateUserBadge},
    {reply::EnterSceneGame::KIND.id, RecvEnterSceneGame},
    {reply::UpdateInventoryItem::KIND.id, RecvUpdateInventoryItem},
    {reply::RemoveInventoryItem::KIND.id, RecvRemoveInventoryItem},
    {reply::UpdateInventoryEquipment::KIND.id, RecvUpdateInventoryEquipment},
    {reply::RemoveInventoryEquipment::KIND.id, RecvRemoveInventoryEquipment},
    {reply::UpdateInventoryCat::KIND.id, RecvUpdateInventoryCat},
    {reply::RemoveInventoryCat::KIND.id, RecvRemoveInventoryCat},
    {reply::UpdateCatEnergy::KIND.id, RecvUpdateCatEnergy},
    {reply::UpdateCatName::KIND.id, RecvUpdateCatName},
    {reply::UpdateInventoryUnique::KIND.id, RecvUpdateInventoryUnique},
    {reply::UpdateInventoryFurniture::KIND.id, RecvUpdateInventoryFurniture},
    {reply::RemoveInventoryFurniture::KIND.id, RecvRemoveInventoryFurniture},
    {reply::EquipmentFusionResult::KIND.id, RecvEquipmentFusionResult},
    {reply::GachaResult::KIND.id, RecvGachaResult},
    {reply::GachaActiveList::KIND.id, RecvGachaActiveList},
    {reply::UpdateTicketSingleRegenTime::KIND.id, RecvUpdateTicketSingleRegenTime},
    {reply::UpdateTicketMultiRegenTime::KIND.id, RecvUpdateTicketMultiRegenTime},
    {reply::UpdateRegenTicketSingleMax::KIND.id, RecvUpdateRegenTicketSingleMax},
    {reply::UpdateRegenTicketMultiMax::KIND.id, RecvUpdateRegenTicketMultiMax},
    {reply::UpdateCatEnergyRegenTime::KIND.id, RecvUpdateCatEnergyRegenTime},
    {reply::LeaderboardResult::KIND.id, RecvLeaderboardResult},
    {reply::LeaderboardRewardData::KIND.id, RecvLeaderboardRewardData},
    {reply::LeaderboardRewardResult::KIND.id, RecvLeaderboardRewardResult},
    {reply::Setting::KIND.id, RecvSetting},
    {reply::Shop::KIND.id, RecvShop},
    {reply::ShopIAP::KIND.id, RecvShopIAP},
    {reply::ShopResult::KIND.id, RecvShopResult},
    {reply::ShopUpdateAttribute::KIND.id, RecvShopUpdateAttribute},
    {reply::ShopPromotion::KIND.id, RecvShopPromotion},
    {reply::InboxUnread::KIND.id, RecvInboxUnread},
    {reply::InboxContent::KIND.id, RecvInboxContent},
    {reply::MissionProgressUpdate::KIND.id, RecvMissionProgressUpdate},
    {reply::MissionProgressRewardUpdate::KIND.id, RecvMissionProgressRewardUpdate},
    {reply::NewMission::KIND.id, RecvNewMission},
    {reply::MissionReward::KIND.id, RecvMissionReward},
    {reply::EnableFeature::KIND.id, RecvEnableFeature},
    {reply::DisableFeature::KIND.id, RecvDisableFeature},
    {reply::Tutorial::KIND.id, RecvTutorial},
    {reply::SetHome::KIND.id, RecvSetHome},
    {reply::UpdateHome::KIND.id, RecvUpdateHome},
    {reply::HomeGen::KIND.id, RecvHomeGen},
    {reply::UpdateHomeGenPoint::KIND.id, RecvUpdateHomeGenPoint},
    {reply::UpdateHomeGenPointPerRound::KIND.id, RecvUpdateHomeGenPointPerRound},
    {reply::UpdateHomeGenValue::KIND.id, RecvUpdateHomeGenValue},
    {reply::UpdateHomeGenTime::KIND.id, RecvUpdateHomeGenTime},
    {reply::HomeGenResult::KIND.id, RecvHomeGenResult},
    {reply::CatUpRankResult::KIND.id, RecvCatUpRankResult},
    {reply::CatAscensionResult::KIND.id, RecvCatAscensionResult},
    {reply::CatUpLevelResult::KIND.id, RecvCatUpLevelResult},
    {reply::CatUpLevelPreviewResult::KIND.id, RecvCatUpLevelPreviewResult},
    {reply::ExpToMax::KIND.id, RecvExpToMax},
    {reply::TutorialClientData::KIND.id, RecvTutorialClientData},
    {reply::Start1stHalf::KIND.id, RecvStart1stHalf},
    {reply::ManageTeam::KIND.id, RecvManageTeam},
    {reply::Start2ndHalf::KIND.id, RecvStart2ndHalf},
    {reply::EndGame::KIND.id, RecvEndGame},
    {reply::UpdateMap::KIND.id, RecvUpdateMap},
    {reply::EndGameSweep::KIND.id, RecvEndGameSweep},
    {reply::EndGameGiveup::KIND.id, RecvEndGameGiveup},
    {reply::UnlockedMap::KIND.id, RecvUnlockedMap},
    {reply::MultiPlayerMatchList::KIND.id, RecvMultiPlayerMatchList},
    {reply::StartArena1stHalf::KIND.id, RecvStartArena1stHalf},
    {reply::ManageArenaTeam::KIND.id, RecvManageArenaTeam},
    {reply::StartArena2ndHalf::KIND.id, RecvStartArena2ndHalf},
    {reply::EndGameArena::KIND.id, RecvEndGameArena},
    {reply::ArenaHistoryData::KIND.id, RecvArenaHistoryData},
    {reply::PlayArena::KIND.id, RecvPlayArena},
    {reply::EndGameArenaGiveup::KIND.id, RecvEndGameArenaGiveup},
    {reply::Debug::KIND.id, RecvDebug},
    {reply::DebugError::KIND.id, RecvDebugError},
};

}  // namespace

// Handles one packet per call. Nothing is caught here, so an exception from reading the fields or
// from InvokeOrThrow reaches the caller. The packet may then be partly consumed, so it cannot
// simply be dispatched again with the same reader.
void DispatchPacket(DelegateReceiver& receiver, PacketReader& packet) {
    // Reading the id also moves the reader past it, so the packet must stand at its id on entry.
    // The 16-bit value is widened to the map's 32-bit key: an id of 300 looks up key 300, and a
    // row with a key above 65535 could never match.
    const auto found = DISPATCH_MAP.find(packet.ReadUint16());
    // An id without a row is ignored: no event is raised, no exception is thrown, and the rest of
    // the packet stays unread. A forgotten map row therefore shows up as an event that never
    // comes.
    if (found != DISPATCH_MAP.end()) {
        // The same reader is passed on, now standing at the payload. For example, if the id equals
        // reply::Pong::KIND.id, the stored pointer is RecvPong, which reads a reply::Pong and
        // raises OnPong.
        found->second(receiver, packet);
    }
}

}  // namespace qf::ApiTranslator
