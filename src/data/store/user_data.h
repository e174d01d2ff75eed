// The client's copy of the player's account: the server's pushes write it, and screens read and watch it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/store/mission_data.h"
#include "data/store/slots.h"
#include "data/tables/database.h"
#include "engine/base/event.h"
#include "net/wire/records.h"
#include "ui/feedback/sound_volume_helper.h"
#include "ui/observable/pub_sub.h"

namespace qf {

enum class UserSettingType { MUSIC_MUTE, MUSIC_VOLUME, SOUND_MUTE, SOUND_VOLUME, VIBRATE, LANG, SPEED };

enum class BindAccounts { Facebook, Line, Apple, HarvoID, Google };

/// Any push may change a list, so a lookup gives a copy of the entry, and nobody keeps a reference into a
/// list beyond the current call. Subscriptions end with their owner.
class UserData : public Lifetime {
public:
    using ItemData = store::ItemData;
    using UniqueData = store::UniqueData;
    using EquipmentData = store::EquipmentData;
    using CatData = store::CatData;
    using ItemFurnitureData = store::ItemFurnitureData;
    using PresetTeamData = store::PresetTeamData;
    using MissionData = store::MissionData;
    /// By MissionType; null until the account has arrived.
    using Missions = std::array<std::shared_ptr<MissionData>, 2>;
    /// By BindAccounts.
    using BindFlags = std::array<bool, 5>;
    template <class T>
    using Subscriber = Vusk::Subscriber<T>;

    // Profile. Subscribers to a value hear it at once, and then each change.

    void SetUserId(int value) { userId.SetValue(value); }
    int GetUserId() const { return userId.GetValue(); }
    void SetDisplayName(std::string value) { displayName.SetValue(std::move(value)); }
    std::string GetDisplayName() const { return displayName.GetValue(); }
    void SetBadge(const wire::UserBadge& value) { badge = value; }
    wire::UserBadge GetBadge() const { return badge; }

    void SetOutfitId(uint32_t value) { outfitId.SetValue(value); }
    uint32_t GetOutfitId() const { return outfitId.GetValue(); }
    void SubscribeOutfitId(const Owner& owner, Subscriber<uint32_t> subscriber);
    void UnsubscribeOutfitId(const Owner& owner) { outfitId.Unsubscribe(owner); }

    void SetInboxUnread(int value) { inboxUnreadCount.SetValue(value); }
    int GetInboxUnread() const { return inboxUnreadCount.GetValue(); }
    void SubscribeInboxUnread(const Owner& owner, Subscriber<int> subscriber);
    void UnsubscribeInboxUnread(const Owner& owner) { inboxUnreadCount.Unsubscribe(owner); }

    void SetOnLogout(Action action) { onLogout = std::move(action); }
    void InvokeOnLogout() const { CallIfSet(onLogout); }

    // Currencies

    void SetCurrency(CurrencyType type, uint32_t value);
    uint32_t GetCurrency(CurrencyType type) const;
    bool IsEnoughCurrency(CurrencyType type, uint64_t amount) const { return GetCurrency(type) >= amount; }
    void SubscribeCurrency(CurrencyType type, const Owner& owner, Subscriber<uint32_t> subscriber);
    void UnsubscribeCurrency(CurrencyType type, const Owner& owner);

    void SetCurrencyLimit(CurrencyType type, uint32_t value);
    uint32_t GetCurrencyLimit(CurrencyType type) const;
    void SubscribeCurrencyLimit(CurrencyType type, const Owner& owner, Subscriber<uint32_t> subscriber);
    void UnsubscribeCurrencyLimit(CurrencyType type, const Owner& owner);

    // These two channels fire only when invoked, as the header does for the tickets. None has neither.

    void SubscribeOnCurrencyUpdate(CurrencyType type, const Owner& owner, Subscriber<int> listener);
    void UnsubscribeOnCurrencyUpdate(CurrencyType type, const Owner& owner);
    void InvokeOnCurrencyUpdate(CurrencyType type, int value) const;
    void SubscribeOnMaxCurrencyUpdate(CurrencyType type, const Owner& owner, Subscriber<int> listener);
    void UnsubscribeOnMaxCurrencyUpdate(CurrencyType type, const Owner& owner);
    void InvokeOnMaxCurrencyUpdate(CurrencyType type, int value) const;

    // Inventory. An update replaces the slot or appends; a removal renumbers the rest, and throws for a slot
    // that does not exist. The writer raises the list's event afterwards.

    /// Replaces all five lists, without an event.
    void SetInventory(const wire::Inventory& inventory, const Database& database);

    const std::vector<ItemData>& GetItemData() const { return itemData; }
    void UpdateItemData(uint32_t slot, Database::ItemEntry entry, uint32_t quantity);
    void RemoveItemSlot(uint32_t slot);
    uint32_t GetItemQuantityById(uint32_t id) const;

    const std::vector<UniqueData>& GetUniqueData() const { return uniqueData; }
    /// An unknown unique still takes its place in the list, so that the later slots stay right.
    static Database::UniqueEntry KnownOrPlaceholder(uint32_t uniqueId, const Database& database);
    /// Inserts; the entries behind it keep their slot numbers.
    void UpdateUniqueData(uint32_t slot, const Database::UniqueEntry& entry);

    const std::vector<EquipmentData>& GetEquiupmentData() const { return equipmentData; }
    void UpdateEquipmentData(uint32_t slot, Database::EquipmentEntry entry, uint32_t quantity, uint32_t rank);
    void RemoveEquipmentSlot(uint32_t slot);

    const std::vector<ItemFurnitureData>& GetFurnitureData() const { return furnitureData; }
    void UpdateFurnitureData(uint32_t slot, uint32_t id, uint32_t quantity);
    void RemoveFurnitureSlot(uint32_t slot);

    // Cats and teams

    const std::vector<CatData>& GetCatData() const { return catData; }
    /// Raises both cat events itself.
    void UpdateCatData(wire::Cat cat, uint32_t slot);
    void RemoveCatSlot(uint32_t slot);
    /// The stored cat, for a push of its name or energy. Throws for a slot that does not exist.
    CatData& EditCat(uint32_t slot) { return catData.at(slot); }
    std::optional<CatData> GetCatDataSlot(uint32_t slot) const;
    std::optional<CatData> GetCatDataById(uint64_t id) const;
    std::optional<CatData> GetCatData(uint64_t id) const { return GetCatDataById(id); }
    /// Full for a slot without a cat.
    uint32_t GetCatSlotEnergy(uint32_t slot) const;
    /// -1 for an unknown id.
    int GetCatSlotById(uint64_t id) const;

    void SetPresetTeamData(std::vector<PresetTeamData> teams) { presetTeamData = std::move(teams); }
    /// Ignores a slot that does not exist.
    void UpdatePresetTeamData(int slot, PresetTeamData team);
    std::optional<PresetTeamData> GetPresetTeamData(int slot) const;
    /// In the first preset.
    bool IsCatInTeam(uint64_t catId) const;

    // House

    const std::vector<wire::HomeData>& GetHomeData() const { return homeDatas; }
    void SetHomeData(int activeHome, std::vector<wire::HomeData> homes);
    /// Replaces a room, or appends a new one and makes it the current one.
    void UpdateHomeData(int idx, wire::HomeData home);
    wire::HomeData GetCurrentHomeData() const;
    int GetCurrentHomeIndex() const { return currentRoomIdx; }
    /// Tells the server, and raises both room events.
    void SetCurrentCatRoomIdx(int idx);

    /// Also drops every subscriber of a generator.
    void SetupHomeGenData(const std::vector<wire::HomeGenData>& records);
    std::vector<wire::HomeGenData> GetHomeGenDataList() const;
    void SubscribeHomeGenData(uint32_t id, const Owner& owner, Subscriber<wire::HomeGenData> onUpdate);
    void UnsubscribeHomeGenData(uint32_t id, const Owner& owner);
    void UpdateHomeGenPoint(uint32_t id, uint32_t point, uint32_t receivedReward);
    void UpdateHomeGenPointPerRound(uint32_t id, uint32_t pointPerRound);
    void UpdateHomeGenValue(uint32_t id, uint32_t value);
    void UpdateHomeGenTime(uint32_t id, uint64_t remain);

    // Missions and promotions

    void SetMissionData(int type, MissionData data);
    const Missions& GetMissionData() const { return missionData; }
    /// Publishes how many reward tiers are reached but not claimed.
    void CalculateMissionNotification(const Database& database);
    void SubscribeMissionNoti(const Owner& owner, Subscriber<int> subscriber);
    void UnsubscribeMissionNoti(const Owner& owner) { missionNotification.Unsubscribe(owner); }

    void SetDailyPromotion(std::vector<wire::ShopPromotion> promotions);
    const std::vector<wire::ShopPromotion>& GetDailyPromotion() const { return dailyPromotions; }
    void ClearPromotions();

    // Settings. A setter takes effect at once and marks its setting for the next SaveSetting.

    /// Applies the server's values; nothing is marked afterwards.
    void SetupSetting(const wire::UserSetting& setting);
    void SetMusicMute(int value);
    void SetSoundMute(int value);
    void SetMusicVolume(float value);
    void SetSoundVolume(float value);
    void SetVibrate(int value);
    void SetGameSpeed(int value);
    void SetLanguage(Language language);
    /// Marks nothing.
    void SetMasterMute(bool mute) { soundVolumeHelper.SetMasterMute(mute); }

    SoundVolumeHelper& GetSoundVolumeHelper() { return soundVolumeHelper; }
    bool GetMasterMute() const { return soundVolumeHelper.MasterMute(); }
    bool GetMusicMute() const { return soundVolumeHelper.MusicMute(); }
    bool GetSoundMute() const { return soundVolumeHelper.SoundMute(); }
    float GetMusicVolume() const { return soundVolumeHelper.MusicVolume(); }
    float GetSoundVolume() const { return soundVolumeHelper.SoundVolume(); }
    int GetVibrate() const { return vibrate; }
    bool IsVibrate() const { return vibrate == 1; }
    int GetGameSpeed() const { return gameSpeed; }
    Language GetLanguage() const { return LanguageConfig; }

    void AddSettingChanged(UserSettingType type);
    uint32_t GetSettingValueFromUserSettingType(UserSettingType type) const;
    void SaveSetting();

    void SetBindAccount(std::size_t index, bool value) { bindAccount.at(index) = value; }
    const BindFlags& GetAllBindAccount() const { return bindAccount; }
    bool BoundAccount() const;

    // Events. Nothing is replayed to a new listener; a list's event carries the stored list.

    void SubscribeOnUpdateItem(const Owner& owner, Subscriber<std::vector<ItemData>> listener);
    void UnsubscribeOnUpdateItem(const Owner& owner) { OnUpdateItem.Remove(owner); }
    void InvokeOnUpdateItem() const { OnUpdateItem.Invoke(itemData); }

    void SubscribeOnUpdateUnique(const Owner& owner, Subscriber<std::vector<UniqueData>> listener);
    void UnsubscribeOnUpdateUnique(const Owner& owner) { OnUpdateUnique.Remove(owner); }
    void InvokeOnUpdateUnique() const { OnUpdateUnique.Invoke(uniqueData); }

    void SubscribeOnUpdateEquipment(const Owner& owner, Subscriber<std::vector<EquipmentData>> listener);
    void UnsubscribeOnUpdateEquipment(const Owner& owner) { OnUpdateEquipment.Remove(owner); }
    void InvokeOnUpdateEquipment() const { OnUpdateEquipment.Invoke(equipmentData); }

    void SubscribeOnUpdateCat(const Owner& owner, Subscriber<std::vector<CatData>> listener);
    void UnsubscribeOnUpdateCat(const Owner& owner) { OnUpdateCat.Remove(owner); }
    void InvokeOnUpdateCat() const { OnUpdateCat.Invoke(catData); }

    void SubscribeOnUpdateIndividualCat(const Owner& owner, Subscriber<CatData> listener);
    void UnsubscribeOnUpdateIndividualCat(const Owner& owner) { OnUpdateIndividualCat.Remove(owner); }
    void InvokeOnUpdateIndividualCat(CatData cat) const { OnUpdateIndividualCat.Invoke(cat); }

    void SubscribeOnUpdateFurniture(const Owner& owner, Subscriber<std::vector<ItemFurnitureData>> listener);
    void UnsubscribeOnUpdateFurniture(const Owner& owner) { OnUpdateFurniture.Remove(owner); }
    void InvokeOnUpdateFurniture() const { OnUpdateFurniture.Invoke(furnitureData); }

    void SubscribeOnUpdateMission(const Owner& owner, Subscriber<Missions> listener);
    void UnsubscribeOnUpdateMission(const Owner& owner) { OnUpdateMission.Remove(owner); }
    void InvokeOnUpdateMission() const { OnUpdateMission.Invoke(missionData); }

    void SubscribeOnUpdateHomeData(const Owner& owner, Subscriber<std::vector<wire::HomeData>> listener);
    void UnsubscribeOnUpdateHomeData(const Owner& owner) { OnUpdateHomeData.Remove(owner); }
    void InvokeOnUpdateHomeData() const { OnUpdateHomeData.Invoke(homeDatas); }

    void SubscribeOnUpdateCatRoomIdx(const Owner& owner, Subscriber<int> listener);
    void UnsubscribeOnUpdateCatRoomIdx(const Owner& owner) { OnUpdateCatRoomIdx.Remove(owner); }
    void InvokeOnUpdateCatRoomIdx(int idx) const { OnUpdateCatRoomIdx.Invoke(idx); }

    void SubscribeOnUpdateCurrentRoomData(const Owner& owner, Subscriber<wire::HomeData> listener);
    void UnsubscribeOnUpdateCurrentRoomData(const Owner& owner) { OnUpdateCurrentRoomData.Remove(owner); }
    void InvokeOnUpdateCurrentRoomData(wire::HomeData home) const { OnUpdateCurrentRoomData.Invoke(home); }

    void SubscribeOnBindAccount(const Owner& owner, Subscriber<BindFlags> listener);
    void UnsubscribeOnBindAccount(const Owner& owner) { onBindAccount.Remove(owner); }
    void InvokeOnBindAccount() const { onBindAccount.Invoke(bindAccount); }

private:
    static constexpr std::size_t CURRENCIES = static_cast<std::size_t>(CurrencyType::None);

    void ChangeHomeGen(uint32_t id, const std::function<void(wire::HomeGenData&)>& change);

    Vusk::PubSubValue<int> userId;
    Vusk::PubSubValue<std::string> displayName;
    Vusk::PubSubValue<uint32_t> outfitId;
    Vusk::PubSubValue<int> inboxUnreadCount;
    Vusk::PubSubValue<int> missionNotification;
    wire::UserBadge badge;
    Action onLogout;

    // None has cells too, so that a price in an unknown currency reads as 0.
    std::array<Vusk::PubSubValue<uint32_t>, CURRENCIES + 1> currencies;
    std::array<Vusk::PubSubValue<uint32_t>, CURRENCIES + 1> currencyLimits;
    std::array<Event<const int&>, CURRENCIES> onCurrencyUpdate;
    std::array<Event<const int&>, CURRENCIES> onMaxCurrencyUpdate;

    std::vector<ItemData> itemData;
    std::vector<UniqueData> uniqueData;
    std::vector<EquipmentData> equipmentData;
    std::vector<CatData> catData;
    std::vector<ItemFurnitureData> furnitureData;
    std::vector<PresetTeamData> presetTeamData;

    std::vector<wire::HomeData> homeDatas;
    int currentRoomIdx = 0;
    Vusk::PubSubDictionary<uint32_t, wire::HomeGenData> homeGenData;

    Missions missionData;
    std::vector<wire::ShopPromotion> dailyPromotions;

    SoundVolumeHelper soundVolumeHelper;
    int vibrate = 0;
    int gameSpeed = 0;
    Language LanguageConfig = Language::th;
    std::vector<UserSettingType> settingChangedList;
    BindFlags bindAccount{};

    Event<const std::vector<ItemData>&> OnUpdateItem;
    Event<const std::vector<UniqueData>&> OnUpdateUnique;
    Event<const std::vector<EquipmentData>&> OnUpdateEquipment;
    Event<const std::vector<CatData>&> OnUpdateCat;
    Event<const CatData&> OnUpdateIndividualCat;
    Event<const std::vector<ItemFurnitureData>&> OnUpdateFurniture;
    Event<const Missions&> OnUpdateMission;
    Event<const std::vector<wire::HomeData>&> OnUpdateHomeData;
    Event<const int&> OnUpdateCatRoomIdx;
    Event<const wire::HomeData&> OnUpdateCurrentRoomData;
    Event<const BindFlags&> onBindAccount;
};

}  // namespace qf
