/// The settings window. Its template decides which buttons it has, and it only reports through its actions.
#pragma once

#include <string>

#include "data/tables/enums.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "engine/canvas/toggle.h"
#include "ui/kit/buttons/button_manager.h"
#include "ui/kit/dialogs/dialog.h"

namespace qf {

class UserData;

class UISetting : public CloseUIEvent {
public:
    /// Volumes run from 0 to 100; the flags of the setters are 0 or 1.
    struct Param {
        float MusicVolume = 0;
        bool MusicMute = false;
        float SoundVolume = 0;
        bool SoundMute = false;
        bool Vibrate = false;
        /// Hides the buttons, the user id and the version.
        bool HideButton = false;
        Language CurrentLanguage{};
        std::string UserID;
        std::string GameVersion;
        std::function<void(float)> SetMusicVolume;
        std::function<void(int)> SetMusicMute;
        std::function<void(float)> SetSoundVolume;
        std::function<void(int)> SetSoundMute;
        std::function<void(int)> SetVibrate;
        Action OnLanguage;
        Action OnNews;
        Action OnPolicy;
        Action OnContact;
        Action OnBindAccount;
        Action OnLogout;
        Action OnGiveup;
        Action OnDeleteAccount;
    };

    /// The player's values, with setters that write them back. The buttons are left to the caller.
    static Param ParamOf(UserData& userData);

    void Describe(Fields& fields) override;
    void Setup(const Param& param);

private:
    void SetupVolume(const Handle<Toggle>& toggle, const Handle<Node>& toggleBG, const Handle<Slider>& slider,
                     bool isMuted, float volume, std::function<void(int)> setMute,
                     std::function<void(float)> setVolume);
    void SetupVibrate(bool isVibrate, std::function<void(int)> setVibrate);
    void SetupButtons(const Param& param);

    /// A mute toggle is on while muted; its background shows while it is off. The sliders run from 0 to 1.
    Handle<Toggle> musicToggle;
    Handle<Node> musicToggleBG;
    Handle<Slider> musicSlider;
    Handle<Toggle> soundToggle;
    Handle<Node> soundToggleBG;
    Handle<Slider> soundSlider;
    Handle<Node> vibrateGroup;
    /// Two faces of one control, both on while vibration is off.
    Handle<Toggle> vibrateToggle1;
    Handle<Node> vibrateToggleBG1;
    Handle<Toggle> vibrateToggle2;
    Handle<Node> vibrateToggleBG2;
    Handle<ButtonManager> language;
    Handle<ButtonManager> news;
    Handle<ButtonManager> policy;
    Handle<ButtonManager> contact;
    Handle<ButtonManager> bindAccount;
    Handle<ButtonManager> logout;
    Handle<ButtonManager> giveup;
    Handle<ButtonManager> deleteAccount;
    Handle<Node> buttonParent;
    Handle<Text> userID;
    Handle<Text> gameVersion;
};

}  // namespace qf
