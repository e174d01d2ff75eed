/// The buttons in the corner of the login scene: sound, help and language.
#pragma once

#include <functional>

#include "data/tables/enums.h"
#include "ui/kit/buttons/button_manager.h"

namespace qf {

class LanguageState;
class PageSelecter;

class LoginOverlay : public Component {
public:
    struct Param {
        bool MuteState = false;
        Language CurrentLanguage{};
        Action OnSupport{};
        std::function<void(bool mute)> OnMuteSound;
        Action OnSelectLanguage;
    };

    void Describe(Fields& fields) override;
    void Setup(const Param& param);

private:
    void ShowMuteState(bool mute);

    Handle<ButtonManager> buttonSound;
    Handle<ButtonManager> buttonSupport;
    Handle<ButtonManager> buttonLanguage;
    Handle<PageSelecter> soundState;
    Handle<LanguageState> languageState;
    bool MuteState = false;
};

/// Shows "v" and the application's version on its node's text.
class TextGameVersion : public Component {
protected:
    void OnCreated() override;
};

}  // namespace qf
