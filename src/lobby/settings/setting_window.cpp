#include "lobby/settings/setting_window.h"

#include "data/store/user_data.h"
#include "platform/sdk/device.h"
#include "platform/sdk/sdks.h"
#include "services/build_info.h"
#include "ui/kit/localization/language_state.h"

namespace qf {

QF_COMPONENT(UISetting);

namespace {

constexpr float FULL_VOLUME = 100;

void Bind(const Handle<ButtonManager>& button, const Action& action) {
    if (button) {
        button->AddListener(action);
    }
}

void ShowLine(const Handle<Text>& label, std::string line, bool isShown) {
    if (label) {
        label->SetPlainText(std::move(line));
        label->SetActive(isShown);
    }
}

}  // namespace

UISetting::Param UISetting::ParamOf(UserData& userData) {
    const Handle<UserData> user = userData;
    Param param;
    param.MusicVolume = user->GetMusicVolume();
    param.MusicMute = user->GetMusicMute();
    param.SoundVolume = user->GetSoundVolume();
    param.SoundMute = user->GetSoundMute();
    param.Vibrate = user->GetVibrate() != 0;
    param.CurrentLanguage = user->GetLanguage();
    param.UserID = std::to_string(user->GetUserId());
    param.GameVersion = BuildInfo::VERSION;
    param.SetMusicVolume = [user](float volume) { user->SetMusicVolume(volume); };
    param.SetMusicMute = [user](int mute) { user->SetMusicMute(mute); };
    param.SetSoundVolume = [user](float volume) { user->SetSoundVolume(volume); };
    param.SetSoundMute = [user](int mute) { user->SetSoundMute(mute); };
    // The player whose setting changed decides; in the demo house that is not the account's player.
    param.SetVibrate = [user](int vibrate) {
        user->SetVibrate(vibrate);
        if (user->IsVibrate()) {
            sdk::Current().GetDevice().Vibrate();
        }
    };
    return param;
}

void UISetting::VolumeControl::Describe(Fields& fields) {
    fields("mute", mute);
    fields("slider", slider);
}

void UISetting::Describe(Fields& fields) {
    fields("music", music);
    fields("sound", sound);
    fields("vibrateToggle", vibrateToggle);
    fields("language", language);
    fields("news", news);
    fields("policy", policy);
    fields("contact", contact);
    fields("bindAccount", bindAccount);
    fields("logout", logout);
    fields("giveup", giveup);
    fields("deleteAccount", deleteAccount);
    fields("buttonParent", buttonParent);
    fields("userID", userID);
    fields("gameVersion", gameVersion);
}

void UISetting::Setup(const Param& param) {
    SetupVolume(music, param.MusicMute, param.MusicVolume, param.SetMusicMute, param.SetMusicVolume);
    SetupVolume(sound, param.SoundMute, param.SoundVolume, param.SetSoundMute, param.SetSoundVolume);
    vibrateToggle->SetIsOnWithoutNotify(param.Vibrate);
    vibrateToggle->onValueChanged.Add(this,
                                      [set = param.SetVibrate](bool isOn) { CallIfSet(set, isOn ? 1 : 0); });
    SetupButtons(param);
    ShowLine(userID, "User ID " + param.UserID, !param.HideButton);
    ShowLine(gameVersion, "Version " + param.GameVersion, !param.HideButton);
}

void UISetting::SetupVolume(const VolumeControl& control, bool isMuted, float volume,
                            std::function<void(int)> setMute, std::function<void(float)> setVolume) {
    control.mute->SetIsOnWithoutNotify(isMuted);
    control.mute->onValueChanged.Add(this, [setMute](bool isOn) { CallIfSet(setMute, isOn ? 1 : 0); });
    control.slider->SetValueWithoutNotify(volume / FULL_VOLUME);
    control.slider->onValueChanged.Add(
        this, [setVolume](float share) { CallIfSet(setVolume, share * FULL_VOLUME); });
}

void UISetting::SetupButtons(const Param& param) {
    Bind(language, param.OnLanguage);
    if (const auto state = language ? language->GetComponent<LanguageState>() : nullptr) {
        state->SetLanguage(static_cast<int>(param.CurrentLanguage));
    }
    Bind(news, param.OnNews);
    Bind(policy, param.OnPolicy);
    Bind(contact, param.OnContact);
    Bind(bindAccount, param.OnBindAccount);
    Bind(logout, param.OnLogout);
    Bind(giveup, param.OnGiveup);
    Bind(deleteAccount, param.OnDeleteAccount);
    buttonParent->SetActive(!param.HideButton);
}

}  // namespace qf
