/// The three windows in which a player chooses how to log in.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/kit/buttons/button_manager.h"

namespace qf {

class TextField;

// The Apple, Line and Google buttons show only when their flag is set; the other two have no flag.
class UILoginSelection : public Component {
public:
    struct Param {
        // False hides the button, so a provider left out of the initializer is not offered.
        bool SupportApple = false;
        bool SupportLine = false;
        bool SupportGoogle = false;
        Action OnAppleLogin{};
        Action OnLineLogin{};
        Action OnHarvoIDLogin{};
        Action OnGoogleLogin{};
        Action OnOtherWatLogin{};
    };

    void Describe(Fields& fields) override;
    void Setup(const Param& param);

private:
    Handle<ButtonManager> appleButton;
    Handle<ButtonManager> lineButton;
    Handle<ButtonManager> harvoIDButton;
    Handle<ButtonManager> googleButton;
    Handle<ButtonManager> otherWayLogin;
};

class UIOtherWayLogin : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(Action onLoginGuest, Action onCreateGuestID, Action onBack);

private:
    Handle<ButtonManager> loginGuest;
    Handle<ButtonManager> createGuestID;
    Handle<ButtonManager> back;
};

class UILoginGuest : public Component {
public:
    struct Param {
        // One press of the login button leads to at most one of the three warnings and OnLogin.
        Action OnWarnEmptyUserName;
        Action OnWarnNoIntUserName;
        Action OnWarnPassword;
        // Receives the id already parsed to a number and a password that is not empty; whether
        // they belong to an account is not checked here.
        std::function<void(uint32_t userId, const std::string& password)> OnLogin;
        Action OnBack;
    };

    void Describe(Fields& fields) override;
    void Setup(const Param& param);

private:
    void Submit(const Param& param) const;

    Handle<TextField> username;
    Handle<TextField> password;
    Handle<ButtonManager> login;
    Handle<ButtonManager> back;
};

}  // namespace qf
