/// One event for each kind of reply; it outlives every connection.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "net/wire/records.h"

namespace qf {

/// The arguments of `OnX` are the fields of `wire::reply::X`, in order, and are borrowed for the call.
/// A reply names no request: to wait for an answer, `AddOnce` to its event and then send.
struct DelegateReceiver {
    DelegateReceiver();
    ~DelegateReceiver();

    // Login, account and connection.
    Event<const std::string&, const std::string&, uint32_t> OnError;
    Event<uint32_t, const std::string&> OnNewUserData;
    // Carries no arguments, so a handler learns only that the reply came; the version sent with a
    // token login is `GameNetwork::PROTOCOL_VERSION`.
    Event<> OnInvalidProtocolVersion;
    Event<const std::string&, const std::string&> OnErrorLogin;
    Event<const std::string&> OnDialogCode;
    // Has the same two string types as `OnErrorLogin` and `OnFirebaseEvent`, so a handler added to
    // the wrong one of the three still compiles.
    Event<const std::string&, const std::string&> OnDialog;
    Event<uint32_t, uint32_t, uint32_t> OnDialogInventoryFull;
    Event<> OnReconnect;
    // The token can go straight to `GameNetwork::ConnectToFrontend`, which copies it into the
    // pending result, so the borrowed reference need not outlast the handler. That call also drops
    // the connector that is current.
    Event<const std::string&, const wire::AccessToken&> OnForwardToFrontend;
    Event<> OnOpenBindAccountDialog;
    Event<const std::vector<uint32_t>&> OnBindAccountData;
    Event<const std::string&> OnBindAccountComplete;
    Event<> OnDeleteAccountComplete;
    // `GameConnector` renews its last receive time before it dispatches a packet, so a handler for
    // a ping or pong need not do it.
    Event<> OnPing;
    Event<> OnPong;
    Event<const std::string&> OnAnnounceCode;
    Event<const std::string&> OnAnnounce;
    // The same single argument comes with `OnLeaderboardRewardResult`, `OnShopResult`,
    // `OnMissionReward`, `OnHomeGenResult` and `OnEndGameSweep`; only the event that fired tells
    // these results apart.
    Event<const wire::RewardResult&> OnBatch;
    Event<const std::string&, const std::string&> OnFirebaseEvent;
    Event<const std::string&, const std::vector<wire::FireBaseParamData>&> OnFirebaseEventCustom;

    // Player data, team, inventory, gacha, leaderboard and cats.
    Event<uint32_t, const wire::UserInfo&, const std::vector<uint32_t>&, const wire::Inventory&, uint32_t,
          const wire::UserBadge&, const std::vector<wire::Team>&, const wire::GameMission&,
          const wire::GameMission&, const std::vector<wire::ShopPromotion>&>
        OnUserData;
    Event<uint32_t> OnUpdateUserLevel;
    Event<uint32_t> OnUpdateUserExp;
    Event<uint32_t> OnUpdateUserOutfit;
    Event<uint32_t, uint32_t> OnUpdateUserCurrency;
    Event<uint32_t, const wire::Team&> OnUpdateTeam;
    Event<const wire::UserBadge&> OnUpdateUserBadge;
    Event<> OnEnterSceneGame;
    // An update brings three numbers but `OnRemoveInventoryItem` just one, so a handler for the
    // removal must find everything else in what it has stored itself.
    Event<uint32_t, uint32_t, uint32_t> OnUpdateInventoryItem;
    Event<uint32_t> OnRemoveInventoryItem;
    Event<uint32_t, uint32_t, uint32_t, uint32_t> OnUpdateInventoryEquipment;
    Event<uint32_t> OnRemoveInventoryEquipment;
    // Brings a whole `wire::Cat`, while `OnUpdateCatEnergy` and `OnUpdateCatName` bring one value
    // beside their first number, so those two can only amend a cat that is already stored.
    Event<uint32_t, const wire::Cat&> OnUpdateInventoryCat;
    Event<uint32_t> OnRemoveInventoryCat;
    Event<uint32_t, uint32_t> OnUpdateCatEnergy;
    Event<uint32_t, const std::string&> OnUpdateCatName;
    // The first number has 64 bits, unlike in the other inventory events; a handler that takes it
    // as `uint32_t` compiles but loses the upper half.
    Event<uint64_t, uint32_t> OnUpdateInventoryUnique;
    Event<uint32_t, uint32_t, uint32_t> OnUpdateInventoryFurniture;
    Event<uint32_t> OnRemoveInventoryFurniture;
    Event<uint32_t, uint32_t, uint32_t> OnEquipmentFusionResult;
    Event<const std::vector<wire::GachaResultData>&> OnGachaResult;
    Event<const std::vector<wire::GachaActive>&> OnGachaActiveList;
    Event<uint32_t> OnUpdateTicketSingleRegenTime;
    Event<uint32_t> OnUpdateTicketMultiRegenTime;
    Event<uint32_t> OnUpdateRegenTicketSingleMax;
    Event<uint32_t> OnUpdateRegenTicketMultiMax;
    Event<uint32_t, uint32_t> OnUpdateCatEnergyRegenTime;
    Event<uint32_t, const std::vector<wire::PlayerInfo>&, uint32_t> OnLeaderboardResult;
    Event<uint32_t, uint32_t, const std::string&> OnLeaderboardRewardData;
    Event<const wire::RewardResult&> OnLeaderboardRewardResult;

    // Settings, shop, inbox, missions, features and tutorial.
    Event<const wire::UserSetting&> OnSetting;
    // `OnShopPromotion` has exactly these four argument types. One handler can serve both, but it
    // cannot tell from its arguments which of the two events called it.
    Event<const std::vector<wire::ShopNormalData>&, const std::vector<wire::ShopIAPData>&,
          const std::vector<wire::ShopAttribute>&, uint32_t>
        OnShop;
    Event<const std::string&> OnShopIAP;
    Event<const wire::RewardResult&> OnShopResult;
    // Brings one attribute where `OnShop` brings a list. To apply it to that list, a listener must
    // have copied the list while `OnShop` was running, since the reference ends with the call.
    Event<const wire::ShopAttribute&> OnShopUpdateAttribute;
    Event<const std::vector<wire::ShopNormalData>&, const std::vector<wire::ShopIAPData>&,
          const std::vector<wire::ShopAttribute>&, uint32_t>
        OnShopPromotion;
    Event<uint32_t> OnInboxUnread;
    Event<uint32_t, const std::vector<wire::InboxEntry>&> OnInboxContent;
    Event<uint32_t, const std::string&, uint32_t> OnMissionProgressUpdate;
    Event<uint32_t, uint32_t, uint32_t> OnMissionProgressRewardUpdate;
    Event<uint32_t, const wire::GameMission&> OnNewMission;
    Event<const wire::RewardResult&> OnMissionReward;
    Event<uint32_t> OnEnableFeature;
    Event<uint32_t> OnDisableFeature;
    Event<const std::string&, uint32_t> OnTutorial;
    Event<const std::vector<std::string>&> OnTutorialClientData;

    // Homes, home generators and cat growth.
    Event<uint32_t, const std::vector<wire::HomeData>&> OnSetHome;
    Event<uint32_t, const wire::HomeData&> OnUpdateHome;
    Event<const std::vector<wire::HomeGenData>&> OnHomeGen;
    Event<uint32_t, uint32_t, uint32_t> OnUpdateHomeGenPoint;
    Event<uint32_t, uint32_t> OnUpdateHomeGenPointPerRound;
    Event<uint32_t, uint32_t> OnUpdateHomeGenValue;
    // The second number has 64 bits here, while the point, per-round and value updates above use
    // 32 bits throughout.
    Event<uint32_t, uint64_t> OnUpdateHomeGenTime;
    Event<const wire::RewardResult&> OnHomeGenResult;
    Event<uint32_t, uint32_t> OnCatUpRankResult;
    Event<uint32_t, uint32_t> OnCatAscensionResult;
    Event<uint32_t, uint32_t, uint32_t> OnCatUpLevelResult;
    Event<uint32_t, uint32_t, uint32_t, uint32_t, const std::vector<uint32_t>&> OnCatUpLevelPreviewResult;
    Event<uint32_t> OnExpToMax;

    // Story map, matches, arena and developer commands.
    Event<uint32_t, const wire::InGameTeam&, const wire::InGameTeam&, uint32_t, const std::vector<uint32_t>&,
          uint32_t>
        OnStart1stHalf;
    // Of the nine arguments, the second, fifth, sixth and ninth are number lists of one type, and
    // the first, fourth, seventh and eighth are plain numbers. The compiler cannot catch two of a
    // kind being swapped, so check a handler against the field order of the wire record.
    Event<uint32_t, const std::vector<uint32_t>&, const wire::InGameTeam&, uint32_t,
          const std::vector<uint32_t>&, const std::vector<uint32_t>&, uint32_t, uint32_t,
          const std::vector<uint32_t>&>
        OnManageTeam;
    // Starts with the same six argument types as `OnStart1stHalf` and adds two numbers and a
    // string, so code that sets up a half can be shared up to the sixth.
    Event<uint32_t, const wire::InGameTeam&, const wire::InGameTeam&, uint32_t, const std::vector<uint32_t>&,
          uint32_t, uint32_t, uint32_t, const std::string&>
        OnStart2ndHalf;
    Event<uint32_t, uint32_t, uint32_t, const wire::RewardResult&, const std::string&> OnEndGame;
    Event<const std::string&, uint32_t> OnUpdateMap;
    Event<const wire::RewardResult&> OnEndGameSweep;
    Event<> OnEndGameGiveup;
    Event<const std::vector<std::string>&> OnUnlockedMap;
    Event<uint32_t, uint32_t, const std::vector<wire::PlayerInfoArena>&> OnMultiPlayerMatchList;
    // A string and a badge stand where `OnStart1stHalf` has its first number; the five argument
    // types after them are the same.
    Event<const std::string&, const wire::UserBadge&, const wire::InGameTeam&, const wire::InGameTeam&,
          uint32_t, const std::vector<uint32_t>&, uint32_t>
        OnStartArena1stHalf;
    // From the third argument on, the types match those of `OnManageTeam` from its second, so its
    // list arguments can be confused in the same way.
    Event<const std::string&, const wire::UserBadge&, const std::vector<uint32_t>&, const wire::InGameTeam&,
          uint32_t, const std::vector<uint32_t>&, const std::vector<uint32_t>&, uint32_t, uint32_t,
          const std::vector<uint32_t>&>
        OnManageArenaTeam;
    Event<const std::string&, const wire::UserBadge&, const wire::InGameTeam&, const wire::InGameTeam&,
          uint32_t, const std::vector<uint32_t>&, uint32_t, uint32_t, uint32_t, const std::string&>
        OnStartArena2ndHalf;
    Event<const std::string&, const wire::UserBadge&, uint32_t, uint32_t, const wire::RewardResult&,
          const std::string&>
        OnEndGameArena;
    Event<const std::vector<wire::ArenaHistory>&> OnArenaHistoryData;
    Event<const wire::InGameTeam&> OnPlayArena;
    Event<> OnEndGameArenaGiveup;
    Event<const std::string&> OnDebug;
    Event<const std::string&> OnDebugError;
};

}  // namespace qf
