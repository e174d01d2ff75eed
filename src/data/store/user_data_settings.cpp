// The store's settings and bound accounts.
#include <algorithm>
#include <utility>

#include "data/store/user_data.h"
#include "net/client/network_helper.h"
#include "ui/feedback/vibration_setting.h"

namespace qf {
namespace {

// Caps the volume at 255 and drops the fraction, so 300 gives 255 and 79.9 gives 79. The volume
// must not be negative, since the cast has no defined result for one.
uint32_t VolumeByte(float volume) {
    return static_cast<uint32_t>(std::min<float>(volume, UINT8_MAX));
}

}  // namespace

void UserData::SetupSetting(const wire::UserSetting& setting) {
    SetMusicMute(static_cast<int>(setting.music_mute));
    SetSoundMute(static_cast<int>(setting.sound_mute));
    SetMusicVolume(static_cast<float>(setting.music_volume));
    SetSoundVolume(static_cast<float>(setting.sound_volume));
    SetVibrate(static_cast<int>(setting.vibrate));
    // A speed of 0 becomes 1. The maximum is taken while the value is still unsigned.
    SetGameSpeed(static_cast<int>(std::max(setting.speed, 1U)));
    SetLanguage(static_cast<Language>(setting.lang));
    // The lambda captures this, so it must not run once this store is gone.
    VibrationSetting::SetProvider(this, [this] { return IsVibrate(); });
    // Each setter above has marked its setting as changed. Clearing the list keeps SaveSetting
    // from sending the values just loaded back, but also drops earlier changes that were still
    // unsaved.
    settingChangedList.clear();
}

void UserData::SetMusicMute(int value) {
    soundVolumeHelper.SetMusicMute(value > 0);
    AddSettingChanged(UserSettingType::MUSIC_MUTE);
}

void UserData::SetSoundMute(int value) {
    soundVolumeHelper.SetSoundMute(value > 0);
    AddSettingChanged(UserSettingType::SOUND_MUTE);
}

void UserData::SetMusicVolume(float value) {
    soundVolumeHelper.SetMusicVolume(value);
    AddSettingChanged(UserSettingType::MUSIC_VOLUME);
}

void UserData::SetSoundVolume(float value) {
    soundVolumeHelper.SetSoundVolume(value);
    AddSettingChanged(UserSettingType::SOUND_VOLUME);
}

void UserData::SetVibrate(int value) {
    vibrate = value;
    AddSettingChanged(UserSettingType::VIBRATE);
}

void UserData::SetGameSpeed(int value) {
    gameSpeed = value;
    AddSettingChanged(UserSettingType::SPEED);
}

void UserData::SetLanguage(Language language) {
    LanguageConfig = KnownLanguage(language);
    AddSettingChanged(UserSettingType::LANG);
}

// Records which setting changed, not its value, and at most once. Moving a volume through ten
// values therefore leads to one message, with the last value.
void UserData::AddSettingChanged(UserSettingType type) {
    if (std::ranges::count(settingChangedList, type) == 0) {
        settingChangedList.push_back(type);
    }
}

uint32_t UserData::GetSettingValueFromUserSettingType(UserSettingType type) const {
    switch (type) {
        case UserSettingType::MUSIC_MUTE:
            return GetMusicMute() ? 1 : 0;
        case UserSettingType::MUSIC_VOLUME:
            return VolumeByte(GetMusicVolume());
        case UserSettingType::SOUND_MUTE:
            return GetSoundMute() ? 1 : 0;
        case UserSettingType::SOUND_VOLUME:
            return VolumeByte(GetSoundVolume());
        case UserSettingType::VIBRATE:
            // Sent as the number that SetVibrate stored, without reducing it to 0 or 1 as the
            // mutes are.
            return static_cast<uint32_t>(vibrate);
        case UserSettingType::LANG:
            return static_cast<uint32_t>(LanguageConfig);
        case UserSettingType::SPEED:
            return static_cast<uint32_t>(gameSpeed);
    }
    return 0;
}

void UserData::SaveSetting() {
    // The exchange empties the list before the first send, so a setting changed during the loop
    // waits for the next save and can't disturb the iteration. A second call with no changes in
    // between sends nothing.
    for (const UserSettingType type : std::exchange(settingChangedList, {})) {
        NetworkHelper::SendSettingV2(static_cast<uint32_t>(type), GetSettingValueFromUserSettingType(type));
    }
}

bool UserData::BoundAccount() const {
    return std::ranges::count(bindAccount, true) > 0;
}

}  // namespace qf
