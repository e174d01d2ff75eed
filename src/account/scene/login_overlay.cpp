#include "account/scene/login_overlay.h"

#include "engine/canvas/text.h"
#include "services/build_info.h"
#include "ui/kit/localization/language_state.h"
#include "ui/kit/selection/page_selecter.h"

namespace qf {

QF_COMPONENT(LoginOverlay);
QF_COMPONENT(TextGameVersion);

void TextGameVersion::OnCreated() {
    if (const Handle<Text> label = GetComponent<Text>()) {
        label->SetText(std::string("v") + BuildInfo::VERSION);
    }
}

void LoginOverlay::Describe(Fields& fields) {
    fields("buttonSound", buttonSound);
    fields("buttonSupport", buttonSupport);
    fields("buttonLanguage", buttonLanguage);
    fields("soundState", soundState);
    fields("languageState", languageState);
}

void LoginOverlay::Setup(const Param& param) {
    buttonSupport->AddListener(param.OnSupport);
    buttonLanguage->AddListener(param.OnSelectLanguage);
    buttonSound->AddListener([this, onMuteSound = param.OnMuteSound] {
        ShowMuteState(!MuteState);
        CallIfSet(onMuteSound, MuteState);
    });
    languageState->SetLanguage(static_cast<int>(param.CurrentLanguage));
    ShowMuteState(param.MuteState);
}

void LoginOverlay::ShowMuteState(bool mute) {
    MuteState = mute;
    soundState->SetSelectPage(mute ? 1 : 0);
}

}  // namespace qf
