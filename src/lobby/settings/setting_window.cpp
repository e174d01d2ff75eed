/*
 * Fills the settings window from a Param and sends the player's changes back through the functions
 * in it. ParamOf reads the stored values and binds the setters to the same user data; the button
 * actions are left for the caller to add before Setup. A control that is absent is skipped, so a
 * template may leave parts out. The mute and vibration toggles are on when the sound or vibration
 * is off, and their backgrounds show the opposite state.
 */
#include "lobby/settings/setting_window.h"

#include "data/store/user_data.h"
#include "platform/sdk/device.h"
#include "platform/sdk/sdks.h"
#include "services/build_info.h"
#include "ui/kit/localization/language_state.h"

namespace qf {

QF_COMPONENT(UISetting);

namespace {

// The stored volume runs to 100 and the slider to 1: a volume of 50 puts the slider at 0.5, and
// moving it to 0.25 stores 25.
constexpr float FULL_VOLUME = 100;

void Bind(const Handle<ButtonManager>& button, const Action& action) {
    if (button) {
        button->AddListener(action);
    }
}

void ShowIf(const Handle<Node>& part, bool isShown) {
    if (part) {
        part->SetActive(isShown);
    }
}

// The text is set even when the line is hidden, so showing the label later needs no further setup.
void ShowLine(const Handle<Text>& label, std::string line, bool isShown) {
    if (label) {
        label->SetPlainText(std::move(line));
        label->SetActive(isShown);
    }
}

}  // namespace

// The setters outlive this call, so they hold a handle to the user data instead of the reference
// passed in.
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
        // Stored before IsVibrate is asked, because that call reads the setting back; in the other
        // order the device would answer to the old value.
        user->SetVibrate(vibrate);
        if (user->IsVibrate()) {
            sdk::Current().GetDevice().Vibrate();
        }
    };
    return param;
}

void UISetting::Describe(Fields& fields) {
    fields("musicToggle", musicToggle);
    fields("musicToggleBG", musicToggleBG);
    fields("musicSlider", musicSlider);
    fields("soundToggle", soundToggle);
    fields("soundToggleBG", soundToggleBG);
    fields("soundSlider", soundSlider);
    fields("vibrateGroup", vibrateGroup);
    fields("vibrateToggle1", vibrateToggle1);
    fields("vibrateToggleBG1", vibrateToggleBG1);
    fields("vibrateToggle2", vibrateToggle2);
    fields("vibrateToggleBG2", vibrateToggleBG2);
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
    SetupVolume(musicToggle, musicToggleBG, musicSlider, param.MusicMute, param.MusicVolume,
                param.SetMusicMute, param.SetMusicVolume);
    SetupVolume(soundToggle, soundToggleBG, soundSlider, param.SoundMute, param.SoundVolume,
                param.SetSoundMute, param.SetSoundVolume);
    SetupVibrate(param.Vibrate, param.SetVibrate);
    SetupButtons(param);
    // HideButton hides the user ID, the version and the group of buttons together. The volume and
    // vibration controls stay.
    ShowLine(userID, "User ID " + param.UserID, !param.HideButton);
    ShowLine(gameVersion, "Version " + param.GameVersion, !param.HideButton);
    ShowIf(buttonParent, !param.HideButton);
    ShowIf(vibrateGroup, true);
}

// isMuted true sets the toggle on and hides its background; a later switch to on calls setMute
// with 1, and to off with 0.
void UISetting::SetupVolume(const Handle<Toggle>& toggle, const Handle<Node>& toggleBG,
                            const Handle<Slider>& slider, bool isMuted, float volume,
                            std::function<void(int)> setMute, std::function<void(float)> setVolume) {
    if (toggle) {
        // Showing the stored state is not a change by the player, so listeners are not told.
        toggle->SetIsOnWithoutNotify(isMuted);
        ShowIf(toggleBG, !isMuted);
        toggle->onValueChanged.Add(this, [toggleBG, setMute](bool isOn) {
            ShowIf(toggleBG, !isOn);
            CallIfSet(setMute, isOn ? 1 : 0);
        });
    }
    if (slider) {
        // Heard by what the template shows beside the slider; the window listens only from here on.
        slider->SetValue(volume / FULL_VOLUME);
        slider->onValueChanged.Add(this,
                                   [setVolume](float share) { CallIfSet(setVolume, share * FULL_VOLUME); });
    }
}

// Two toggles stand for one setting, and only the first one's listener calls setVibrate. Switching
// the second on calls SetIsOn on the first, whose listener then updates the second silently and
// stores 0, so one press stores the value once.
void UISetting::SetupVibrate(bool isVibrate, std::function<void(int)> setVibrate) {
    // Both toggles read "vibration off".
    for (const auto& [toggle, toggleBG] :
         {std::pair{vibrateToggle1, vibrateToggleBG1}, {vibrateToggle2, vibrateToggleBG2}}) {
        if (toggle) {
            toggle->SetIsOnWithoutNotify(!isVibrate);
            ShowIf(toggleBG, isVibrate);
        }
    }
    if (vibrateToggle1) {
        vibrateToggle1->onValueChanged.Add(this, [this, setVibrate](bool isOn) {
            ShowIf(vibrateToggleBG1, !isOn);
            if (vibrateToggle2) {
                // Must stay silent: a notification here would run the second toggle's listener,
                // which sets the first one again.
                vibrateToggle2->SetIsOnWithoutNotify(isOn);
                ShowIf(vibrateToggleBG2, !isOn);
            }
            CallIfSet(setVibrate, isOn ? 0 : 1);
        });
    }
    if (vibrateToggle2) {
        vibrateToggle2->onValueChanged.Add(this, [this](bool isOn) {
            ShowIf(vibrateToggleBG2, !isOn);
            if (vibrateToggle1) {
                // Notifies on purpose, since the first toggle's listener is what stores the
                // setting.
                vibrateToggle1->SetIsOn(isOn);
                ShowIf(vibrateToggleBG1, !vibrateToggle1->IsOn());
            }
        });
    }
}

void UISetting::SetupButtons(const Param& param) {
    Bind(language, param.OnLanguage);
    // The language state sits on the language button itself, so without the button there is
    // nothing to set.
    if (const auto state = language ? language->GetComponent<LanguageState>() : nullptr) {
        state->SetLanguage(static_cast<int>(param.CurrentLanguage));
    }
    Bind(news, param.OnNews);
    Bind(policy, param.OnPolicy);
    Bind(contact, param.OnContact);
    Bind(bindAccount, param.OnBindAccount);
    Bind(logout, param.OnLogout);
    Bind(giveup, param.OnGiveup);
    if (deleteAccount) {
        // Replaces the earlier listener where Bind adds one, so a repeated Setup leaves a single
        // delete action on the button.
        deleteAccount->AddAndReplaceListener(param.OnDeleteAccount);
    }
}

}  // namespace qf
