/*
 * Handlers here put what the server sends about the player into userData, then start the timers
 * and wake the listeners that depend on it. The login message fills identity, currencies,
 * inventory, teams and missions, in an order where later steps read what earlier ones stored.
 * Smaller messages change single parts, and some go through the same handlers that login calls. A
 * message that names a missing team, room or mission set ends in Fail before it changes the stored
 * data. Short currency lists, overlong account lists and faulty teams at login are logged, and the
 * rest is still applied.
 */
#include "app/game.h"
#include "core/state/analytics.h"
#include "core/state/window_controller.h"
#include "data/tables/const_tables.h"
#include "engine/io/prefs.h"
#include "lobby/rewards/reward_view.h"
#include "net/client/connecting.h"
#include "net/client/network_helper.h"
#include "net/wire/currency_key.h"
#include "services/collectors/activity_collector.h"
#include "services/collectors/exception_collector.h"
#include "services/device/vibrate_manager.h"
#include "services/firebase/firebase_at.h"
#include "services/push/firebase_notification.h"
#include "shop/promotion/promotion_window.h"
#include "shop/window/shop_window.h"
#include "ui/kit/overlays/loading.h"

namespace qf {
namespace {

// A server key says two things at once: which currency is meant, and whether the number is the
// amount held or its limit. The flag defaults to false, so only the ticket cases with a MAX key
// have to set it.
struct ServerCurrency {
    CurrencyType type;
    bool isLimit = false;
};

ServerCurrency ToServerCurrency(wire::CurrencyKey key) {
    using enum wire::CurrencyKey;
    // A ticket and its maximum share a case and differ only in the flag: TOCKET_MULTI_MAX gives
    // Ticket_Multi with isLimit true, TOCKET_MULTI the same type with false. Each key below
    // CURRENCY_KEY_COUNT needs a case, because login walks through all of them and the default
    // branch fails.
    switch (key) {
        case GOLD:
            return {CurrencyType::Gold};
        case SILVER:
            return {CurrencyType::Silver};
        case TICKET_SINGLE:
        case TICKET_SINGLE_MAX:
            return {.type = CurrencyType::Ticket_Single, .isLimit = key == TICKET_SINGLE_MAX};
        case TOCKET_MULTI:
        case TOCKET_MULTI_MAX:
            return {.type = CurrencyType::Ticket_Multi, .isLimit = key == TOCKET_MULTI_MAX};
        case TICKET_SWEEP:
            return {CurrencyType::Ticket_Sweep};
        case FUSION:
            return {CurrencyType::Fusion};
        default:
            Fail("unknow currency");
    }
}

/// Throws for a slot that the player does not have.
UserData::PresetTeamData ToPresetTeam(const wire::Team& team, const UserData& player) {
    // Teams arrive as inventory slots but are stored as ids, so the inventory has to be in place
    // before a team is converted.
    const auto uniqueId = [&](uint32_t slot) { return player.GetUniqueData().at(slot).Unique.Id; };
    // Numbers from DEFAULT_ITEM_SLOT upwards mean a built-in formation, not an inventory slot, and
    // are stored unchanged.
    const bool isBuiltIn = team.formation_slot >= Qen::Const::DEFAULT_ITEM_SLOT;

    UserData::PresetTeamData preset;
    preset.Formation = isBuiltIn ? team.formation_slot : uniqueId(team.formation_slot);
    for (const uint32_t slot : team.instruction_slot) {
        preset.Instructions.push_back(uniqueId(slot));
    }
    // DEFAULT_SLOT marks a place without a cat. It is copied rather than skipped, so each cat
    // keeps its position in the team.
    for (const uint32_t slot : team.cats_slot) {
        preset.Players.push_back(slot == Qen::Const::DEFAULT_SLOT ? slot
                                                                  : player.GetCatData().at(slot).cat.id);
    }
    return preset;
}

/// A team that is faulty is logged and left empty, so that the later ones keep their places.
std::vector<UserData::PresetTeamData> ToPresetTeams(const std::vector<wire::Team>& teams,
                                                    const UserData& player) {
    const UserData::PresetTeamData emptyTeam{
        .Formation = Qen::Const::DEFAULT_FORMATION_SLOT,
        .Instructions = {},
        .Players = std::vector<uint64_t>(Qen::Const::MAX_PLAYER, Qen::Const::DEFAULT_SLOT)};
    // With three teams of which the middle one is faulty, there are still three entries: index 1
    // stays emptyTeam and index 2 is still the third team.
    std::vector<UserData::PresetTeamData> presets(teams.size(), emptyTeam);
    for (std::size_t index = 0; index < teams.size(); ++index) {
        // The entry is assigned only once ToPresetTeam has returned, so a throw halfway leaves no
        // partly filled team.
        RunLogged([&] { presets[index] = ToPresetTeam(teams[index], player); });
    }
    return presets;
}

}  // namespace

// Takes in the whole account at login. The user id is set early because CheckTrackDailyLogin
// builds its key from it.
void Game::OnRecvUserData(uint32_t userId, const wire::UserInfo& info, const std::vector<uint32_t>& currency,
                          const wire::Inventory& inventory, uint32_t outfit, const wire::UserBadge& /*badge*/,
                          const std::vector<wire::Team>& teams, const wire::GameMission& daily,
                          const wire::GameMission& weekly,
                          const std::vector<wire::ShopPromotion>& promotions) {
    Log::Info("===> UserData {}", userId);
    Morle::Connecting::CloseDelay();
    loginController->DoSaveCurrentUserLogin();
    SetGameUserAndServerId(userId);

    userData.SetUserId(static_cast<int>(userId));
    userData.SetDisplayName(info.display_name);
    userData.SetOnLogout([this] { SendToLogin(); });
    // The player's own badge comes in a push of its own.
    userData.SetBadge(Qen::Const::DEFAULT_PLAYER_BADGE);
    if (currency.size() < wire::CURRENCY_KEY_COUNT) {
        Log::Error("the account has only {} currencies", currency.size());
    }
    // Runs over the known keys, not the values received, so that no currency keeps an older
    // amount: with 5 values, keys 0 to 4 take them and the keys from 5 on are set to 0. Surplus
    // values are ignored.
    for (uint32_t key = 0; key < wire::CURRENCY_KEY_COUNT; ++key) {
        OnRecvUpdateUserCurrency(key, key < currency.size() ? currency[key] : 0);
    }
    userData.SetOutfitId(outfit);
    // Has to come before the teams, whose slots are looked up in this inventory; the other way
    // round they would be resolved against whatever was stored before.
    userData.SetInventory(inventory, database);
    userData.SetPresetTeamData(ToPresetTeams(teams, userData));
    // Login reuses the handler of the separate mission message, so this also starts the countdowns
    // and informs the mission listeners.
    OnRecvNewMission(static_cast<uint32_t>(MissionType::DAILY), daily);
    OnRecvNewMission(static_cast<uint32_t>(MissionType::WEEKLY), weekly);

    // Reached only when the account data above has been stored without an exception leaving this
    // method.
    network->SetEnableReconnect();
    CheckTrackDailyLogin();
    userData.SetDailyPromotion(promotions);
}

// Builds one label, such as user@42 for id 42, so that the player goes by the same name in
// exception reports, Firebase, purchases and push messages.
void Game::SetGameUserAndServerId(uint32_t userId) {
    const std::string user = fmt::format("user@{}", userId);
    Log::Info("Login info GameUser: {} ServerId: {}", user, loginController->GetServerChannel());
    Vusk::ExceptionCollector::SetUsername(user);
    // Without a current login the activity collector is given no name, while the other services
    // still get theirs.
    if (const std::optional<UserLogin> login = loginController->GetCurrentUserLogin()) {
        Vusk::ActivityCollector::SetUsername(fmt::format("{}@{}", login->type, login->username));
    }
    Utility::SendActivity("login_complete");
    Vusk::FirebaseAT::SetUserId(user);
    iap.SetGameUserAndServerId(user, loginController->GetServerChannel());
    Vusk::FirebaseNotification::RemoteNotifyLogin(user);
}

void Game::CheckTrackDailyLogin() {
    const DateTime now = Time::LocalNow();
    // Year, month and day form one number. The padding keeps days apart: month 1 day 11 ends in
    // 0111 and month 11 day 1 in 1101, while without it both would end in 111.
    const int today = std::stoi(fmt::format("{}{:02}{:02}", now.year, now.month, now.day));
    // The id is part of the key, so two accounts on one device are each counted once a day.
    const std::string key = fmt::format("{}_daily_login", userData.GetUserId());
    if (Prefs::GetInt(key) != today) {
        Prefs::SetInt(key, today);
        Utility::SendFirebaseLog("daily_login_complete");
    }
}

// Login calls this too, once per key. An unknown key fails in ToServerCurrency before an amount or
// a limit is touched.
void Game::OnRecvUpdateUserCurrency(uint32_t key, uint32_t value) {
    const auto [type, isLimit] = ToServerCurrency(wire::CurrencyKey{key});
    if (isLimit) {
        userData.SetCurrencyLimit(type, value);
    } else {
        userData.SetCurrency(type, value);
    }
}

void Game::OnRecvUpdateUserOutfit(uint32_t id) {
    userData.SetOutfitId(id);
    UIBlockingScreen::Close();
}

void Game::OnRecvUpdateUserBadge(const wire::UserBadge& badge) {
    userData.SetBadge(badge);
}

void Game::OnRecvUpdateTicketSingleRegenTime(uint32_t time) {
    gameTimer->SetSinglePlayerTicketTimer(time);
}

void Game::OnRecvUpdateRegenTicketSingleMax(uint32_t time) {
    gameTimer->SetSinglePlayerTicketTimeMax(static_cast<int32_t>(time));
}

void Game::OnRecvUpdateTicketMultiRegenTime(uint32_t time) {
    gameTimer->SetMultiPlayerTicketTimer(time);
}

void Game::OnRecvUpdateRegenTicketMultiMax(uint32_t time) {
    gameTimer->SetMultiPlayerTicketTimeMax(static_cast<int32_t>(time));
}

void Game::OnRecvUpdateTeamPreset(uint32_t slot, const wire::Team& team) {
    // This message can only change a preset that exists; it cannot add one.
    if (!userData.GetPresetTeamData(static_cast<int>(slot))) {
        Fail("there is no team {}", slot);
    }
    // The team is converted before the update is called, so a slot that the player lacks throws
    // while the stored preset is still intact. Unlike at login, the exception is not caught here.
    userData.UpdatePresetTeamData(static_cast<int>(slot), ToPresetTeam(team, userData));
}

// The guest mark is the first operand of the condition below, so the first settings message uses
// it up even when the languages turn out to be equal.
void Game::OnRecvSetting(const wire::UserSetting& setting) {
    const Language chosen = userData.GetLanguage();
    // Only while the account still speaks the language that every new account starts with: any other one
    // was chosen for it since, on another phone that logged in with the guest's id, and that choice stands.
    const bool keepsChosenLanguage = TakeNewGuestsFirstSetting() &&
                                     setting.lang == static_cast<uint32_t>(Qen::Const::DEFAULT_LANGUAGE) &&
                                     setting.lang != static_cast<uint32_t>(chosen);
    wire::UserSetting applied = setting;
    if (keepsChosenLanguage) {
        applied.lang = static_cast<uint32_t>(chosen);
    }
    // Takes the new language and the one in use, so it runs while userData still holds the old
    // one, before SetupSetting.
    databaseLoader.ChangeLanguage(static_cast<Language>(applied.lang), userData.GetLanguage());
    userData.SetupSetting(applied);
    if (keepsChosenLanguage) {
        userData.SetLanguage(chosen);
        userData.SaveSetting();
    }
    VibrateManager::Vibrate();
}

// Returns true at most once for a stored mark, because reading the mark also removes it.
bool Game::TakeNewGuestsFirstSetting() {
    const std::string key = loginController->LoginKey(NEW_GUEST);
    if (!Prefs::HasKey(key)) {
        return false;
    }
    // The mark holds a user id as text. One written for guest 41 does not count for user 42, yet
    // it is deleted all the same, so it cannot affect a later login.
    const bool isThatGuest = Prefs::GetString(key) == std::to_string(userData.GetUserId());
    Prefs::DeleteKey(key);
    return isThatGuest;
}

void Game::OnRecvBindAccountData(const std::vector<uint32_t>& flags) {
    const std::size_t known = userData.GetAllBindAccount().size();
    if (flags.size() > known) {
        Log::Error("{} kinds of account can be bound, not {}", known, flags.size());
    }
    // Only the part that both sides know is written: with 3 known kinds, 5 flags set those 3, and
    // 2 flags leave the third as it was.
    for (std::size_t index = 0; index < std::min(known, flags.size()); ++index) {
        userData.SetBindAccount(index, flags[index] != 0);
    }
    userData.InvokeOnBindAccount();
}

void Game::OnShopResult(const wire::RewardResult& result) {
    // The result is copied into the callback, so it does not depend on the message still being
    // alive when the popup is set up.
    UIReward::Create(*resourceLoader, this,
                     [this, result](const Handle<UIReward>& popup) { popup->Setup(database, result); });
}

void Game::OnShopUpdateAttribute(const wire::ShopAttribute& attribute) {
    // The shop window takes precedence over the promotion window. With neither open the update is
    // dropped, as nothing is stored here.
    if (const Handle<UIShop> shop = WindowController::GetCurrentUI<UIShop>()) {
        shop->UpdateItemAttribute(attribute);
    } else if (const Handle<UIPromotion> promotion = WindowController::GetCurrentUI<UIPromotion>()) {
        promotion->UpdateItemAttribute(attribute);
    }
}

void Game::OnRecvGachaActiveList(const std::vector<wire::GachaActive>& gachaActives) {
    // Stored before the reload is announced, so that listeners read the new list.
    gameState.SetGachaActiveDict(gachaActives);
    gameTimer->SetGachaTimer(gachaActives, NetworkHelper::SendGachaReload);
    gameState.InvokeOnReloadGacha();
}

void Game::OnRecvInboxUnread(uint32_t unread) {
    userData.SetInboxUnread(static_cast<int>(unread));
}

void Game::OnRecvNewMission(uint32_t type, const wire::GameMission& mission) {
    // Looked up first, so that a type without a timer key cannot replace any mission data.
    const char* timerKey = GameTimer::missionKey.at(type);
    UserData::MissionData::Details details;
    for (const wire::MissionData& entry : mission.data) {
        details.TryAdd(entry.mission_id, {entry.mission_id, entry.progress, entry.progress_max});
    }
    userData.SetMissionData(static_cast<int>(type), {std::move(details), mission.point, mission.point_max,
                                                     mission.received_reward, mission.duration});

    // The duration has 64 bits but the countdown takes an int: 86400 passes unchanged, while
    // 3000000000 becomes 2147483647 instead of turning negative in the cast. The mission data
    // above keeps the full value.
    const auto seconds =
        static_cast<int>(std::min<uint64_t>(mission.duration, std::numeric_limits<int>::max()));
    gameTimer->GetMissionCountdownTimer().StartCountdown(
        timerKey, seconds, [type] { NetworkHelper::SendMissionTimeTrigger(type); });
    PublishMissions();
}

void Game::OnRecvMissionProgressUpdate(uint32_t type, const std::string& id, uint32_t progress) {
    // An id that is not in the set is ignored and nothing is published; a set that has not arrived
    // yet fails in MissionsOf.
    if (auto* mission = MissionsOf(type).Missions.Find(id)) {
        mission->Progress = progress;
        PublishMissions();
    }
}

void Game::OnRecvMissionProgressRewardUpdate(uint32_t type, uint32_t point, uint32_t receivedReward) {
    UserData::MissionData& missions = MissionsOf(type);
    missions.Point = point;
    missions.ReceivedReward = receivedReward;
    PublishMissions();
}

// Returns the stored set itself, not a copy. Callers edit userData in place and have to call
// PublishMissions themselves afterwards.
UserData::MissionData& Game::MissionsOf(uint32_t type) {
    const auto& missions = userData.GetMissionData().at(type);
    if (!missions) {
        Fail("missions of type {} changed before they had arrived", type);
    }
    return *missions;
}

void Game::PublishMissions() {
    userData.InvokeOnUpdateMission();
    userData.CalculateMissionNotification(database);
}

// An empty list is refused as well, since even slot 0 is then out of range.
void Game::OnRecvHomeData(uint32_t activeSlot, const std::vector<wire::HomeData>& homes) {
    // The lobby shows the current room, so it has to be one of them.
    if (activeSlot >= homes.size()) {
        Fail("the current room {} is not among {} rooms", activeSlot, homes.size());
    }
    userData.SetHomeData(static_cast<int>(activeSlot), homes);
}

// With 3 rooms, indexes 0 to 2 replace a room, 3 adds one and 4 fails, so no gap can arise in the
// list.
void Game::OnRecvUpdateHomedata(uint32_t index, const wire::HomeData& home) {
    // A new room comes right after the others, and becomes the current one.
    if (index > userData.GetHomeData().size()) {
        Fail("there is no room {} after {} rooms", index, userData.GetHomeData().size());
    }
    userData.UpdateHomeData(static_cast<int>(index), home);
    userData.InvokeOnUpdateHomeData();
}

void Game::OnRecvHomeGenData(const std::vector<wire::HomeGenData>& generators) {
    userData.SetupHomeGenData(generators);
    gameTimer->SetGenerateItemTimer(generators, NetworkHelper::SendHomeGenTimeTrigger);
}

void Game::OnRecvUpdateHomeGenPoint(uint32_t id, uint32_t point, uint32_t receivedReward) {
    userData.UpdateHomeGenPoint(id, point, receivedReward);
}

void Game::OnRecvUpdateHomeGenPointPerRound(uint32_t id, uint32_t pointPerRound) {
    userData.UpdateHomeGenPointPerRound(id, pointPerRound);
}

void Game::OnRecvUpdateHomeGenValue(uint32_t id, uint32_t value) {
    userData.UpdateHomeGenValue(id, value);
}

// The remaining time lives both in userData and in a running timer, and the two have to change
// together.
void Game::OnRecvUpdateHomeGenTime(uint32_t id, uint64_t remain) {
    userData.UpdateHomeGenTime(id, remain);
    gameTimer->UpdateGenerateItemTimer(id, remain, NetworkHelper::SendHomeGenTimeTrigger);
}

}  // namespace qf
