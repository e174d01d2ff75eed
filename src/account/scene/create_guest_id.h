/// Shows a new guest's id and password, this once.
#pragma once

#include <string>

#include "ui/kit/buttons/button_manager.h"
#include "ui/kit/localization/localized_text.h"

namespace qf {

class UICreateGuestID : public Component {
public:
    static constexpr const char* PATH = "CreateGuestId";

    struct Param {
        std::string Username;
        std::string Password;
        Action OnScreenshot;
        Action OnStartGame;
    };

    void Describe(Fields& fields) override;
    void Setup(const Param& param);

private:
    Handle<LocalizedTextBase> username;
    Handle<LocalizedTextBase> password;
    Handle<ButtonManager> screenShot;
    Handle<ButtonManager> startGame;
};

}  // namespace qf
