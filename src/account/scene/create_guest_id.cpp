#include "account/scene/create_guest_id.h"

namespace qf {

QF_COMPONENT(UICreateGuestID);

void UICreateGuestID::Describe(Fields& fields) {
    fields("username", username);
    fields("password", password);
    fields("screenShot", screenShot);
    fields("startGame", startGame);
}

void UICreateGuestID::Setup(const Param& param) {
    username->SetPlayerText(param.Username);
    password->SetPlayerText(param.Password);
    screenShot->AddListener(param.OnScreenshot);
    startGame->AddListener(param.OnStartGame);
}

}  // namespace qf
